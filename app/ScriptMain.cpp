#include <fstream>
#include <iostream>
#include <iterator>

#include "app/PlotwiseApp.h"
#include "app/ProgramDirectory.h"
#include "app/ScriptRunner.h"
#include "platform/GkMessage.h"
#include "platform/qt/GkHeadlessToolkit.h"
#include "platform/qt/GkQtProfile.h"
#include "resources/PlotwiseStrings.h"

int RunScriptFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "plotwise: cannot read " << path << "\n";
    return 1;
  }
  const std::string script((std::istreambuf_iterator<char>(in)), {});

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
