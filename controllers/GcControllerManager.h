#pragma once
// The controller side: the controller table, the selection and the active
// tool. Every command from menus, keys and palettes comes here first.

#include "controllers/GcControllerEventReceiver.h"
#include "controllers/GcControllerKind.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcSelection.h"
#include "model/GmModelEventReceiver.h"
#include "platform/GkTypes.h"
#include "support/GkEventReceiverList.h"
#include "support/GkSingleton.h"
#include "views/GvToolPolicy.h"

class GcController;
class GkCmdUI;
class GmObject;

/// Codes of OnGraphCommand: which editor to open for a double-clicked figure.
enum GcGraphCommandCode : int {
  kEditTextCommand = 25,
  kEditFormulaCommand = 26,
  kEditEmbeddedObjectCommand = 27,
  kEditAxisCommand = 28,
};

/// Also answers the view side's questions about the tools (GvToolPolicy),
/// installed on the view manager for as long as the manager exists.
/// It hears the model for undo: a tool that remembered page objects gives
/// way to the selection tool.
class GcControllerManager : public GkSingleton<GcControllerManager>, private GvToolPolicy, private GmModelEventReceiver {
 public:
  GcControllerManager();
  ~GcControllerManager() override;

  GcControllerTable& GetControllerTable() { return table_; }
  GcSelection& GetSelection() { return selection_; }
  GcController* GetActiveController() const { return active_; }
  /// The kind of the active controller, or 0 (none, or not the table's).
  int GetActiveKind() const { return table_.GetKind(active_); }
  /// The target of the running or last switch away from a controller.
  GcController* GetPendingController() const { return pending_; }
  /// The controller last switched away from.
  GcController* GetPreviousController() const { return previous_; }

  void AddReceiver(GcControllerEventReceiver* receiver);
  void RemoveReceiver(GcControllerEventReceiver* receiver);

  /// Makes controller (possibly null) the active one: listeners hear the
  /// outgoing one, it is deactivated, the new one activated, listeners hear
  /// the incoming one. Selecting the active controller re-activates it.
  /// Asked during a switch (a one-shot tool returning to the selection
  /// tool from its Activate), the switch follows once the running one has
  /// told its listeners; the last such request wins.
  void SetController(GcController* controller);
  /// Switches to the selection tool.
  void SelectNeutral();
  void NotifyGuidanceChanged(GcController* controller);

  /// Forwarded to the active controller; false without one (or without a
  /// command-UI object to update).
  bool OnUpdateCommand(UINT id, GkCmdUI* cmdUI);
  bool OnCommand(UINT id);

  /// Opens the editor for a double-clicked figure (codes above).
  void OnGraphCommand(int code, GmObject* graph, int x, int y);

  /// Lets the selection (and the manager) hear the model and the selection
  /// handles hear the selection, then makes the selection tool active.
  void Start();
  /// No tool active, every controller deleted, nothing listening any more.
  void Stop();
  /// Back to the selection tool with nothing selected, for a closed or
  /// emptied document.
  void ResetForDocument();

 private:
  void Switch(GcController* controller);

  // GvToolPolicy
  bool ActiveToolHandlesRightButton() override;
  bool ToolIsPastFirstStep() override;
  std::optional<int> ActiveToolStatusPrompt() override;
  void CancelDrawing() override { SelectNeutral(); }
  bool ToolCommand(UINT id) override { return OnCommand(id); }

  // GmModelEventReceiver
  void OnPageRestored(const GkRect& before, const GkRect& after) override;

  GcControllerTable table_;
  GcSelection selection_;
  GkEventReceiverList<GcControllerEventReceiver> receivers_;
  GcController* pending_ = nullptr;
  GcController* active_ = nullptr;
  GcController* previous_ = nullptr;
  bool switching_ = false;
  bool hasDeferred_ = false;
  GcController* deferred_ = nullptr;
};
