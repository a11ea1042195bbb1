#include <iostream>

#include "app/PlotwiseApp.h"
#include "app/ProgramDirectory.h"
#include "app/ScriptRunner.h"
#include "app/ScriptWindow.h"
#include "formula/qt/CEQtFontMetrics.h"
#include "platform/GkFileRead.h"
#include "platform/GkMessage.h"
#include "platform/qt/GkQtPaths.h"
#include "platform/qt/GkQtProfile.h"
#include "platform/qt/GkQtTimerHost.h"
#include "resources/PlotwiseStrings.h"

int RunScriptFile(const std::string& path, const ScriptWindowMaker& makeWindow) {
  // A script is text a person wrote; anything near this size is no script.
  constexpr std::size_t kMaxScriptSize = std::size_t{64} << 20;
  GkFileBytes bytes;
  if (GkReadRegularFile(path, kMaxScriptSize, bytes) != GkReadStatus::kRead) {
    std::cerr << "plotwise: cannot read " << path << "\n";
    return 1;
  }
  const std::string script(reinterpret_cast<const char*>(bytes.Data()), bytes.Size());
  GkSetStringTable(&PlotwiseStrings());

  GkQtProfile profile;
  CEQtFontMetrics fontMetrics;
  const CEFontMetricsInstallation installed(fontMetrics);
  const ProgramFolders folders = ThisProgramFolders();
  PlotwiseApp app(profile, folders.settings, folders.data);
  // Unsaved work is kept for recovery as in the editor (during "wait").
  GkQtTimerHost timers([&app](UINT id) { app.OnTimer(id); });
  app.EnableAutoSave(GkAppLocalDataFolder() + "/autosave", &timers);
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
