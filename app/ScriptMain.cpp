#include <iostream>

#include "app/PlotwiseApp.h"
#include "app/ProgramDirectory.h"
#include "app/ScriptRunner.h"
#include "platform/GkFileRead.h"
#include "platform/GkMessage.h"
#include "platform/qt/GkHeadlessToolkit.h"
#include "platform/qt/GkQtProfile.h"
#include "resources/PlotwiseStrings.h"

int RunScriptFile(const std::string& path) {
  // A script is text a person wrote; anything near this size is no script.
  constexpr std::size_t kMaxScriptSize = std::size_t{64} << 20;
  GkFileBytes bytes;
  if (GkReadRegularFile(path, kMaxScriptSize, bytes) != GkReadStatus::kRead) {
    std::cerr << "plotwise: cannot read " << path << "\n";
    return 1;
  }
  const std::string script(reinterpret_cast<const char*>(bytes.Data()), bytes.Size());

  // No window is shown, but text still needs the toolkit's fonts.
  GkHeadlessToolkit toolkit;
  GkSetStringTable(&PlotwiseStrings());

  GkQtProfile profile;
  PlotwiseApp app(profile, ProgramDirectory());
  app.Start();
  ScriptRunner runner(app, std::cout, std::cerr);
  const int code = runner.Run(script);
  app.Exit();
  return code;
}
