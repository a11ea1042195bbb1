#pragma once
// Keeps unsaved work safe from a crash: while the document has unsaved
// changes, the page is written to this editor's copy in the recovery
// folder every interval, at the next idle time after the interval ran out
// (never in the middle of a user's action). The copy goes once the changes
// are saved or given up (a new or opened document), and at a normal exit.
// The user's own file is never touched, nor the document's modified state.

#include <string>

#include "platform/GkTypes.h"
#include "support/GkWindowEventReceiver.h"

class GkTimerHost;
class GmDocument;
class RecoveryFolder;

class AutoSave : private GkWindowEventReceiver {
 public:
  static constexpr UINT kTimerId = 1;

  AutoSave(GmDocument& document, RecoveryFolder& folder);
  ~AutoSave() override;
  AutoSave(const AutoSave&) = delete;
  AutoSave& operator=(const AutoSave&) = delete;

  /// Writes every seconds (0: never) through timers, listening for idle
  /// time from now on.
  void Start(GkTimerHost* timers, int seconds);
  /// Stops and removes the copy: the program ends normally.
  void Stop();

  /// The interval ran out: the copy is written at the next idle time.
  void OnTimer() { due_ = true; }
  /// Takes over a copy already written for the document as it is now (a
  /// recovered one), so it is replaced and removed as this editor's own.
  void Adopt(const std::string& copy);
  /// Writes the copy now; false when it could not be written.
  bool Write();
  /// The copy last written, or empty.
  const std::string& GetCopy() const { return copy_; }

 private:
  void OnIdle() override;
  void Remove();

  GmDocument& document_;
  RecoveryFolder& folder_;
  GkTimerHost* timers_ = nullptr;
  std::string copy_;
  bool due_ = false;
  bool listening_ = false;
};
