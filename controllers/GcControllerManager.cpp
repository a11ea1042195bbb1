/*
 * Owns the controller table and the selection, and switches the active controller. Menu and key
 * commands are forwarded to the active controller, and the view side's tool questions are answered
 * from it. Start must run before the manager hears the model, and Stop tears everything down
 * again. Every switch goes through SetController, which serialises switches requested from inside
 * Activate.
 */
#include "controllers/GcControllerManager.h"

#include <memory>

#include "controllers/GcController.h"
#include "controllers/GcDrawGuidanceAttribute.h"
#include "controllers/GcGraphListReceiver.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkSurface.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

// The destructor uninstalls this policy only if the view manager still has this object installed.
GcControllerManager::GcControllerManager() { GvViewManager::GetInstance().SetToolPolicy(this); }

GcControllerManager::~GcControllerManager() {
  // A manager that was never stopped must not be heard after it is gone.
  if (GmModelManager::HasInstance()) {
    // These calls cover a manager that was never stopped. Removing receivers that Stop already
    // removed is harmless here only as far as RemoveReceiver tolerates it.
    GmModelManager::GetInstance().GetDatabase().RemoveReceiver(this);
    GmModelManager::GetInstance().GetDatabase().RemoveReceiver(&selection_);
  }
  // The view manager may have gone first at exit; never bring it back.
  if (GvViewManager::HasInstance() && GvViewManager::GetInstance().GetToolPolicy() == this) {
    GvViewManager::GetInstance().SetToolPolicy(nullptr);
  }
}

void GcControllerManager::AddReceiver(GcControllerEventReceiver* receiver) { receivers_.Add(receiver); }

void GcControllerManager::RemoveReceiver(GcControllerEventReceiver* receiver) { receivers_.Remove(receiver); }

void GcControllerManager::SetController(GcController* controller) {
  // A request made while a switch is running, for example from inside Activate, is only recorded.
  // Only the last such request is kept.
  if (switching_) {
    // Switching now would deactivate a controller still inside Activate and
    // announce the wrong one as active afterwards.
    deferred_ = controller;
    hasDeferred_ = true;
    return;
  }
  switching_ = true;
  Switch(controller);
  // hasDeferred_ is cleared before each Switch, so a request made during the deferred switch is
  // caught on the next pass. Example: tool T's Activate asks for the neutral tool, so Switch(T)
  // finishes its broadcasts first and then Switch(neutral) runs.
  while (hasDeferred_) {
    hasDeferred_ = false;
    Switch(deferred_);
  }
  switching_ = false;
}

void GcControllerManager::Switch(GcController* controller) {
  // Listeners hear the outgoing controller before it is deactivated. The outgoing controller is
  // null when no tool was active.
  receivers_.Broadcast(&GcControllerEventReceiver::OnControllerChanging, active_);
  if (active_ != nullptr) {
    // pending_ is set before Deactivate so that the outgoing controller, and ToolIsPastFirstStep,
    // can see the target. Switching from no controller leaves pending_ and previous_ unchanged.
    pending_ = controller;
    active_->Deactivate();
    previous_ = active_;
  }
  active_ = controller;
  // When the same controller is selected again, it is deactivated and then activated again.
  if (active_ != nullptr) active_->Activate();
  receivers_.Broadcast(&GcControllerEventReceiver::OnControllerChanged, active_);
}

// The table builds the neutral controller on first use. If that kind has no creator, this switches
// to no active tool.
void GcControllerManager::SelectNeutral() { SetController(table_.GetController(kControllerNeutral)); }

void GcControllerManager::NotifyGuidanceChanged(GcController* controller) {
  receivers_.Broadcast(&GcControllerEventReceiver::OnGuidanceChanged, controller);
}

bool GcControllerManager::OnUpdateCommand(UINT id, GkCmdUI* cmdUI) {
  return active_ != nullptr && cmdUI != nullptr && active_->OnUpdateCommand(id, cmdUI);
}

bool GcControllerManager::OnCommand(UINT id) { return active_ != nullptr && active_->OnCommand(id); }

void GcControllerManager::OnGraphCommand(int code, GmObject* graph, int x, int y) {
  int kind = 0;
  switch (code) {
    case kEditTextCommand:
      kind = kControllerEditString;
      break;
    case kEditFormulaCommand:
      kind = kControllerEditNumericString;
      break;
    case kEditEmbeddedObjectCommand:
      kind = kControllerEditOleObject;
      break;
    case kEditAxisCommand:
      // An axis that already has function graphs opens the graph list editor; otherwise the
      // add-graph editor opens.
      kind = graph != nullptr && graph->HasFunctionGraphs() ? kControllerGraphListGraph
                                                            : kControllerGraphAddGraph;
      break;
    default:
      return;
  }
  // An editor that does not exist yet leaves the current tool in charge.
  GcController* editor = table_.GetController(kind);
  if (editor == nullptr) return;
  SetController(editor);
  if (code != kEditAxisCommand) return;
  // The cast is applied to active_ rather than to editor because a switch deferred during the
  // editor's Activate may already have replaced it.
  auto* graphList = dynamic_cast<GcGraphListReceiver*>(active_);
  GvView* view = GvViewManager::GetInstance().GetActiveView();
  if (graphList == nullptr || view == nullptr) return;
  // The surface lives only for the OnGraphListPoint call and is destroyed when this scope ends.
  const std::unique_ptr<GkSurface> surface = view->CreateClientSurface();
  graphList->OnGraphListPoint(x, y, surface.get());
}

void GcControllerManager::Start() {
  GmModelManager::GetInstance().GetDatabase().AddReceiver(&selection_);
  GmModelManager::GetInstance().GetDatabase().AddReceiver(this);
  selection_.AddReceiver(&GvViewManager::GetInstance().GetTrackerManager());
  SelectNeutral();
}

void GcControllerManager::Stop() {
  // The active controller is deactivated before the table terminates and deletes every controller.
  SetController(nullptr);
  table_.Clear();
  // The table has deleted every controller: forget them.
  pending_ = previous_ = deferred_ = nullptr;
  selection_.RemoveReceiver(&GvViewManager::GetInstance().GetTrackerManager());
  GmModelManager::GetInstance().GetDatabase().RemoveReceiver(this);
  GmModelManager::GetInstance().GetDatabase().RemoveReceiver(&selection_);
}

void GcControllerManager::OnPageRestored(const GkRect&, const GkRect&) {
  // An undo replaces every page object, so a tool holding page objects is abandoned for the
  // neutral one.
  if (active_ != nullptr && active_->RemembersPageObjects()) SelectNeutral();
}

void GcControllerManager::ResetForDocument() {
  SelectNeutral();
  selection_.Clear();
}

bool GcControllerManager::ActiveToolHandlesRightButton() { return active_ != nullptr && active_->HandlesRightButton(); }

bool GcControllerManager::ToolIsPastFirstStep() {
  // This checks pending_, not active_: the target of the running or last switch. A step value of 2
  // or more counts as past the first step.
  const auto* guidance = dynamic_cast<GcDrawGuidanceAttribute*>(pending_);
  return guidance != nullptr && guidance->GetCurrentStep() >= 2;
}

std::optional<int> GcControllerManager::ActiveToolStatusPrompt() {
  auto* guidance = dynamic_cast<GcDrawGuidanceAttribute*>(active_);
  // A controller without the guidance attribute has no prompt to show.
  if (guidance == nullptr) return std::nullopt;
  return guidance->GetStatusPromptId();
}
