/*
 * Writes the document's recovery copy at idle time once the timer has marked it due, and removes
 * it when the document is no longer modified or on Stop. Start arms the timer and subscribes to
 * idle events; OnTimer sets due_ and OnIdle consumes it. Write and Adopt track copy_, the one file
 * this object ever removes.
 */
#include "app/AutoSave.h"

#include <cstdio>

#include "app/RecoveryFolder.h"
#include "document/GmDocument.h"
#include "platform/GkInput.h"
#include "views/GvViewManager.h"

AutoSave::AutoSave(GmDocument& document, RecoveryFolder& folder) : document_(document), folder_(folder) {}

AutoSave::~AutoSave() { Stop(); }

void AutoSave::Start(GkTimerHost* timers, int seconds) {
  timers_ = timers;
  if (timers_ != nullptr && seconds > 0) timers_->SetTimer(kTimerId, static_cast<UINT>(seconds) * 1000u);
  GvViewManager::GetInstance().AddWindowReceiver(this);
  listening_ = true;
}

void AutoSave::Stop() {
  if (timers_ != nullptr) timers_->KillTimer(kTimerId);
  timers_ = nullptr;
  // HasInstance guards a stop that runs after the view manager is gone, such as from the
  // destructor.
  if (listening_ && GvViewManager::HasInstance()) GvViewManager::GetInstance().RemoveWindowReceiver(this);
  listening_ = false;
  Remove();
}

void AutoSave::OnIdle() {
  if (!document_.IsModified()) {
    Remove();  // saved, or given up for a new or opened document
    due_ = false;
    return;
  }
  // Only a due interval writes; the flag is cleared before writing, so a failed write waits for
  // the next interval.
  if (!due_) return;
  due_ = false;
  Write();
}

bool AutoSave::Write() {
  if (!folder_.IsUsable()) return false;
  const std::string copy = folder_.CopyFor(document_.GetPathName());
  if (document_.WriteRecoveryCopy(copy) != GkReplaceResult::kReplaced) return false;
  // Saved as another file since: the copy under the old name is stale.
  if (copy != copy_) Remove();
  copy_ = copy;
  return true;
}

void AutoSave::Adopt(const std::string& copy) {
  if (copy != copy_) Remove();
  copy_ = copy;
}

void AutoSave::Remove() {
  if (copy_.empty()) return;
  std::remove(copy_.c_str());
  copy_.clear();
}
