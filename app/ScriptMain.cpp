#include <fstream>
#include <iostream>
#include <iterator>

#include "app/PlotwiseApp.h"
#include "app/ProgramDirectory.h"
#include "app/ScriptRunner.h"
#include "app/ScriptWindow.h"
#include "platform/GkMessage.h"
#include "platform/qt/GkQtProfile.h"
#include "resources/PlotwiseStrings.h"

int RunScriptFile(const std::string& path, const ScriptWindowMaker& makeWindow) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "plotwise: cannot read " << path << "\n";
    return 1;
  }
  const std::string script((std::istreambuf_iterator<char>(in)), {});
  GkSetStringTable(&PlotwiseStrings());

  GkQtProfile profile;
  PlotwiseApp app(profile, ProgramDirectory());
  int code = 0;
  {
    // Made before the managers start, gone before they stop, as in the editor.
    const std::unique_ptr<ScriptWindow> window = makeWindow(app, profile);
    app.Start();
    ScriptRunner runner(app, std::cout, std::cerr);
    runner.SetWindow(window.get());
    code = runner.Run(script);
  }
  app.Exit();
  return code;
}
