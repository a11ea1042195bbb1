#pragma once
// The application: start-up and exit around the managers, the settings it
// keeps (school type, application mode, default function notations, recent
// files), the document and the commands that act on it.

#include <memory>
#include <string>
#include <vector>

#include "app/AppCommandTarget.h"
#include "app/PlotwiseSettings.h"
#include "app/ProgramDirectory.h"
#include "support/GkWindowEventReceiver.h"

class AutoSave;
class GkProfile;
class GkTimerHost;
class GmDocument;
class PlotwiseUi;
class RecoveryFolder;

/// What to do with pages editors left behind: ask the user, or the answer
/// already given.
enum class RecoveryAnswer { kAsk, kYes, kNo, kDiscard };

class PlotwiseApp : public AppCommandTarget, private GkWindowEventReceiver {
 public:
  /// profile holds the per-user settings; appDirectory is where
  /// "science.int" lives, dataDirectory where the files its catalogue names
  /// are (appDirectory when empty, as for a portable program).
  PlotwiseApp(GkProfile& profile, std::string appDirectory, std::string dataDirectory = {});
  ~PlotwiseApp() override;
  PlotwiseApp(const PlotwiseApp&) = delete;
  PlotwiseApp& operator=(const PlotwiseApp&) = delete;

  void SetUi(PlotwiseUi* ui) { ui_ = ui; }
  /// Before Start: unsaved work is kept in folder for recovery, at the
  /// interval the profile gives, timed by timers (whose expiry the owner
  /// hands to OnTimer). Without this nothing is autosaved.
  void EnableAutoSave(std::string folder, GkTimerHost* timers);
  void OnTimer(UINT id);
  PlotwiseUi* GetUi() const { return ui_; }
  GkProfile& GetProfile() { return profile_; }

  /// Starts the managers (the selection tool becomes active), then reads
  /// the mode from "science.int" and the school type and function
  /// notations from the profile, and applies the school type to the page.
  void Start();
  /// Handles the files named on the command line: a ".bmp" file becomes
  /// the background picture, "/REGSERVER" asks to end at once (false), a
  /// parts file (".qgt") starts an untitled page with its figures,
  /// anything else is opened; a file that cannot be opened is reported and
  /// the program goes on with an empty page. Only the first file is taken;
  /// the user is told which others were not opened.
  bool ProcessCommandLine(const std::vector<std::string>& files);
  /// Writes the settings back and stops the managers.
  void Exit();

  GmDocument& GetDocument() { return *document_; }
  const std::string& GetAppDirectory() const { return folders_.settings; }
  const ProgramFolders& GetProgramFolders() const { return folders_; }
  const std::string& GetBackgroundPicture() const { return backgroundPicture_; }
  bool HasModeEntry() const { return settings_.mode.modeEntry; }
  const std::vector<std::string>& GetRecentFiles() const { return settings_.recentFiles.files; }

  /// Opens a file after asking about unsaved changes; false when it was
  /// not opened (cancelled or unreadable, and then said so).
  bool OpenFile(const std::string& path);
  /// Opens a file the one way the editor does once the file is chosen:
  /// read, remembered among the recent files, brought to the school type
  /// in force. Asks nothing; false when it could not be read (said so).
  bool OpenDocument(const std::string& path);
  /// Asks about unsaved changes; true when the program may end.
  bool CanExit();

  /// Offers the pages editors that no longer run left in the recovery
  /// folder: yes opens the first here and each other in an editor of its
  /// own (left for the next start without a user interface), no keeps them
  /// for the next start, discard deletes them (asking first when asking).
  /// Copies that cannot be read are reported and set aside. False when
  /// nothing was left.
  bool OfferRecovery(RecoveryAnswer answer);
  /// Opens a page left for recovery as the document it was (its file, if
  /// any, and unsaved changes) after asking about unsaved changes here; a
  /// copy that cannot be read is reported and set aside.
  bool RecoverDocument(const std::string& copy);
  /// The recovery copy of the page written now, or empty (tests, scripts).
  std::string WriteAutoSave();

  // AppCommandTarget
  bool OnAppCommand(UINT id) override;
  bool OnUpdateAppCommand(UINT id, GkCmdUI* cmdUI) override;
  int GetSchoolType() const override { return settings_.app.schoolType; }
  void SetSchoolType(int type) override;
  int GetAppMode() const override { return static_cast<int>(settings_.mode.appMode); }
  /// 2 science, anything else mathematics; kept in "science.int" at exit
  /// when the file holds a mode.
  void SetAppMode(int mode) override;

 private:
  /// Asks the user where to save; the document extension is added when the
  /// name lacks it.
  std::string ChooseSavePath();
  bool SaveAs();
  bool Save();
  void RememberRecentFile(const std::string& path);
  /// Brings the page to the school type in force (after start and opening).
  void ApplySchoolType();
  void TellUi();
  /// The window title shows whether there are unsaved changes.
  void OnIdle() override;

  GkProfile& profile_;
  ProgramFolders folders_;
  PlotwiseSettings settings_;
  std::string backgroundPicture_;
  std::unique_ptr<GmDocument> document_;
  PlotwiseUi* ui_ = nullptr;
  std::string recoveryFolder_;
  GkTimerHost* timers_ = nullptr;
  std::unique_ptr<RecoveryFolder> recovery_;
  std::unique_ptr<AutoSave> autoSave_;
  bool toldModified_ = false;
};
