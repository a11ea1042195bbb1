/*
 * Edits the domain rows of the one selected number line. Activate takes the line and copies its
 * rows. SetRow snapshots the database first, so each write is one Undo step, then writes through
 * the line's setters and reads the rows back so that rows_ matches the line.
 */
#include "controllers/GcDrawDomainController.h"

#include "controllers/GcControllerManager.h"
#include "controllers/GcSelection.h"
#include "model/GmModelManager.h"
#include "model/GmObjectDatabase.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GmNumberLine* GcDrawDomainController::SelectedNumberLine() {
  const GcSelection& selection = GcControllerManager::GetInstance().GetSelection();
  // No selection or several selected objects give null; a single object that is not a number line
  // also gives null through the dynamic_cast.
  if (selection.GetCount() != 1) return nullptr;
  return dynamic_cast<GmNumberLine*>(selection.GetObjects().front());
}

bool GcDrawDomainController::IsEnabled() { return SelectedNumberLine() != nullptr; }

void GcDrawDomainController::Activate() {
  GcGeneralController::Activate();
  SetStatusPromptId(kCmdDrawDomain);
  SetGuidanceTextId(kStrGuideDomain);
  SetStepCount(1);
  SetCurrentStep(1);
  line_ = SelectedNumberLine();
  // With no number line, the rows fall back to value-initialised defaults.
  rows_ = line_ != nullptr ? line_->GetDomains() : Rows{};
}

void GcDrawDomainController::Deactivate() {
  line_ = nullptr;
  SetCurrentStep(0);
}

bool GcDrawDomainController::SetRow(int row, const GmNumberLineDomain& values) {
  if (line_ == nullptr || row < 0 || row >= GmNumberLine::kDomainCount) return false;
  GmModelManager::GetInstance().GetDatabase().TakeSnapshot();
  line_->SetDomain(row, values.shown, values.start, values.end, values.startKind, values.endKind);
  line_->SetDomainShortening(row, values.shortenStart, values.shortenEnd);
  rows_ = line_->GetDomains();
  return true;
}

bool GcDrawDomainController::CanUndo() { return GmModelManager::GetInstance().GetDatabase().CanUndo(); }

bool GcDrawDomainController::Undo() {
  // Undo replaces the page's objects, so the selection is emptied before the database undoes.
  GcControllerManager::GetInstance().GetSelection().Clear();
  GmModelManager::GetInstance().GetDatabase().Undo();
  return true;
}
