/*
 * Implements the text and formula tools. Each OnClick places its prototype at the click and calls
 * the shared CommitAndEdit, which commits the figure and makes the controller of the editor kind
 * given at construction active. The text tool also sets its prototype's font beforehand through
 * PreparePrototype.
 */
#include "controllers/GcDrawStringController.h"

#include "controllers/GcControllerManager.h"
#include "controllers/GcEditSession.h"
#include "figures/GmNumericString.h"
#include "figures/GmString.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

void GcDrawTextController::CommitAndEdit() {
  // A failed commit leaves this tool active and opens no editor.
  if (!CommitPrototype()) return;
  GcControllerManager& manager = GcControllerManager::GetInstance();
  GcController* editor = manager.GetControllerTable().GetController(editorKind_);
  if (editor == nullptr) return;
  // Only an editor of the placed-object kind is asked to edit; any other controller found is still
  // made active.
  if (auto* placed = dynamic_cast<GcPlacedObjectEditor*>(editor)) placed->EditPlacedObject();
  // Leaving, this tool selects the page's top figure: the one just placed.
  manager.SetController(editor);
}

GcDrawStringController::GcDrawStringController()
    : GcDrawTextController(
          {.command = kCmdDrawText, .guidanceText = kStrGuideText, .stepCount = 1, .prototypeKind = kKindString},
          kControllerEditString) {}

void GcDrawStringController::PreparePrototype(GmObject& prototype) {
  if (auto* text = dynamic_cast<GmString*>(&prototype)) text->SetLogFont(GmString::TextPageFont());
}

void GcDrawStringController::OnClick(int x, int y, UINT, GkSurface*) {
  auto* text = PrototypeAs<GmString>();
  if (text == nullptr) return;
  // The box is 50 wide and 100 tall from the click: a click at (20,30) gives (20,30)-(70,130).
  text->SetTextRect(x, y, x + 50, y + 100);
  CommitAndEdit();
}

GcDrawNumericStringController::GcDrawNumericStringController()
    : GcDrawTextController({.command = kCmdDrawFormula,
                            .guidanceText = kStrGuideFormula,
                            .stepCount = 1,
                            .prototypeKind = kKindNumericString},
                           kControllerEditNumericString) {}

void GcDrawNumericStringController::OnClick(int x, int y, UINT, GkSurface*) {
  auto* formula = PrototypeAs<GmNumericString>();
  if (formula == nullptr) return;
  formula->SetTextPosition({x, y});
  CommitAndEdit();
}
