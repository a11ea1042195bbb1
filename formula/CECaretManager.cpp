/*
 * Keeps the caret and the selection ends as pointers into the attached formula and checks every
 * candidate position with IsCaretPlace. Each move works out a target and passes it to MoveTo,
 * which handles extending or dropping the selection and then calls Update. Update checks the caret
 * and selection against the current layout, repaints the formula area, and sends the caret
 * rectangle, the selection rectangles and the text-input state to the CECaretView. Attach must
 * come before any move. Detach, which the destructor also calls, clears all state. The busy_ flag
 * stops Update from re-entering itself.
 */
#include "formula/CECaretManager.h"

#include <algorithm>

#include "formula/CECaretView.h"
#include "formula/CEContainerLine.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"

namespace {

// Room around the formula repainted when its editing mark comes or goes
// (the mark's pen, the frame of a question).
constexpr int kFormulaMargin = 100;

// Returns the container only when it holds the caret, that is, when it is a row; any other part
// gives null.
CEPartContainer* AsRow(CEPart* element) {
  auto* row = dynamic_cast<CEPartContainer*>(element);
  return row != nullptr && row->HoldsCaret() ? row : nullptr;
}

// The element before element a caret may stand before (wrapping's line
// breaks are passed over); null at the start of its row.
CEPart* PreviousPlace(const CEPart& element) {
  // Skips elements whose real flag is not 1.
  for (CEPart* e = element.GetPrevious(); e != nullptr; e = e->GetPrevious()) {
    if (e->GetRealFlag() == 1) return e;
  }
  return nullptr;
}

bool IsSelectable(const CEPart& element) {
  const CEContainer* parent = element.GetParent();
  // Selectable means real, not an end marker, and not one of its parent's fixed children.
  return element.GetRealFlag() == 1 && !CEIsEndMarker(element) && parent != nullptr && !parent->IsFixedChild(element);
}

}  // namespace

CECaretManager::~CECaretManager() { Detach(); }

bool CECaretManager::Attach(CECaretView* view, CENumericalFormula* formula, CEPart* caret, bool show) {
  // Detaching first clears the selection, caret and text input of any formula that was attached
  // before.
  Detach();
  if (view == nullptr || formula == nullptr) return false;
  view_ = view;
  formula_ = formula;
  // When the requested caret is not a place in this formula, the caret falls back to the formula's
  // first editable part.
  caret_ = IsCaretPlace(caret) ? caret : formula->GetFirstEditablePart();
  view_->SetTextInput(true, compositionFont_);
  if (show) Update();
  return true;
}

void CECaretManager::Detach() {
  // A null formula_ means detached; view_ and formula_ are set together in Attach, so view_ is not
  // null past this point.
  if (formula_ == nullptr) return;
  RemoveSelection();
  Hide();
  view_->SetTextInput(false, compositionFont_);
  view_ = nullptr;
  formula_ = nullptr;
  caret_ = nullptr;
  caretRect_ = {};
  formulaRect_ = {};
}

bool CECaretManager::IsCaretPlace(const CEPart* element) const {
  // The element must sit in a row that holds the caret and be either real or an end marker.
  // FindPart then confirms it belongs to this formula and not to some other one.
  if (element == nullptr || formula_ == nullptr || element == formula_) return false;
  const auto* row = dynamic_cast<const CEPartContainer*>(element->GetParent());
  if (row == nullptr || !row->HoldsCaret()) return false;
  if (element->GetRealFlag() != 1 && !CEIsEndMarker(*element)) return false;
  return formula_->FindPart(element) != nullptr;
}

// ---------------------------------------------------------------------------
// Moves

bool CECaretManager::MoveTo(CEPart* target, bool extend) {
  if (!IsCaretPlace(target)) return false;
  // The first extended move fixes the start at the old caret. If the end comes back to the start,
  // the selection collapses: a caret at A moved with Shift+Right to B gives A..B, and a following
  // Shift+Left back to A clears both ends.
  if (extend) {
    if (selectionStart_ == nullptr) selectionStart_ = caret_;
    selectionEnd_ = target;
    if (selectionStart_ == selectionEnd_) selectionStart_ = selectionEnd_ = nullptr;
  } else {
    RemoveSelection();
  }
  caret_ = target;
  Update();
  return true;
}

bool CECaretManager::MoveLeft(bool extend, bool) {
  // The selection is dropped before any target is looked for, so a plain move that finds nowhere
  // to go still leaves no selection.
  if (!extend) RemoveSelection();
  if (caret_ == nullptr) return false;
  if (CEPart* before = PreviousPlace(*caret_)) {
    auto* construct = dynamic_cast<CEPartContainer*>(before);
    // If the element before the caret is a construct, Left enters it at its last editable part;
    // otherwise the caret goes before that element.
    return MoveTo(construct != nullptr ? construct->GetLastEditablePart() : before, extend);
  }
  // At the start of a row: out of it, unless it is the formula itself.
  CEContainer* row = caret_->GetParent();
  // At the start of a row, the caret stops if the row is the formula itself. Otherwise it goes
  // wherever the row's parent says comes before the row; a null or non-place answer makes MoveTo
  // return false.
  if (row == formula_ || row->GetParent() == nullptr) return false;
  return MoveTo(row->GetParent()->GetPartBefore(row), extend);
}

bool CECaretManager::MoveRight(bool extend, bool) {
  if (!extend) RemoveSelection();
  if (caret_ == nullptr) return false;
  // At the row's end marker, Right leaves the row to whatever its parent gives as the part after
  // it.
  if (CEIsEndMarker(*caret_)) {
    CEContainer* row = caret_->GetParent();
    if (row == formula_ || row->GetParent() == nullptr) return false;
    return MoveTo(row->GetParent()->GetPartAfter(row), extend);
  }
  // With the caret in front of a construct, Right enters it at its first editable part.
  if (auto* construct = dynamic_cast<CEPartContainer*>(caret_)) {
    return MoveTo(construct->GetFirstEditablePart(), extend);
  }
  return MoveTo(caret_->GetParent()->GetPartAfter(caret_), extend);
}

bool CECaretManager::MoveUp(bool extend, bool) {
  if (!extend) RemoveSelection();
  if (caret_ == nullptr) return false;
  // The parent decides what lies above; a null answer makes MoveTo return false.
  return MoveTo(caret_->GetParent()->GetPartAbove(caret_), extend);
}

bool CECaretManager::MoveDown(bool extend, bool) {
  if (!extend) RemoveSelection();
  if (caret_ == nullptr) return false;
  return MoveTo(caret_->GetParent()->GetPartBelow(caret_), extend);
}

bool CECaretManager::MoveLineStart(bool extend, bool) {
  if (!extend) RemoveSelection();
  if (caret_ == nullptr) return false;
  const CEContainerLine* line = caret_->GetLine();
  CEPart* at = line != nullptr && line->GetFirstElement() != nullptr ? line->GetFirstElement()
                                                                    : caret_->GetParent()->GetFirstChild();
  // Searches from the first element of the caret's wrapped line, or from the row's first child
  // when there is no line. It takes the first place that is still on that line, or anywhere in the
  // row when there is no line.
  for (; at != nullptr && (line == nullptr || at->GetLine() == line); at = at->GetNext()) {
    if (IsCaretPlace(at)) return MoveTo(at, extend);
  }
  return false;
}

bool CECaretManager::MoveLineEnd(bool extend, bool) {
  if (!extend) RemoveSelection();
  if (caret_ == nullptr) return false;
  const CEContainerLine* line = caret_->GetLine();
  CEPart* last = caret_;
  // Remembers the last place on the line and stops at a real line break, which can itself be the
  // last place. Line breaks inserted by wrapping are not real, so the walk passes them. If no
  // place is found, the caret stays where it is and the call returns true.
  for (CEPart* at = caret_; at != nullptr && (line == nullptr || at->GetLine() == line); at = at->GetNext()) {
    if (IsCaretPlace(at)) last = at;
    if (CEIsLineBreak(*at) && at->GetRealFlag() == 1) break;
  }
  return MoveTo(last, extend);
}

CEPart* CECaretManager::NearestInRow(CEPartContainer& row, GkPoint page) const {
  const bool vertical = row.IsVerticalWriting();
  const CEContainerLine* chosen = nullptr;
  // Only lines that begin with one of this row's own elements count; the walk stops at the first
  // line that does not.
  for (const CEContainerLine* line = row.GetFirstLine(); line != nullptr; line = line->GetNextLine()) {
    const CEPart* first = line->GetFirstElement();
    if (first == nullptr || first->GetParent() != &row) break;
    chosen = line;
    // Lines run down the row, columns leftwards: stop at the one holding
    // the point, or the last one.
    const GkRect cell = first->GetRect();
    // Horizontal rows stop at the first line whose first cell reaches below the point. Vertical
    // rows, whose columns run leftwards, stop at the first column whose glyph left edge is at or
    // left of the point.
    if (vertical ? page.x >= first->GetGlyphRect().left : page.y < cell.bottom) break;
  }
  // Within the chosen line, the nearest place is looked up along the writing direction: x in
  // horizontal rows, y in vertical ones. A row with no lines falls back to its first editable
  // part.
  return chosen != nullptr ? row.NearestOnLine(*chosen, vertical ? page.y : page.x) : row.GetFirstEditablePart();
}

CEPart* CECaretManager::PlaceForHit(CEPart* hit, GkPoint page) const {
  if (hit == nullptr || IsCaretPlace(hit)) return hit;
  // A row hit between its elements resolves to its nearest place; a construct hit resolves to its
  // first editable part.
  if (CEPartContainer* row = AsRow(hit)) return NearestInRow(*row, page);
  if (auto* construct = dynamic_cast<CEPartContainer*>(hit)) return construct->GetFirstEditablePart();
  // An element of a row the caret passes over (a line break wrapping
  // inserted): the place after it.
  CEContainer* construct = hit->GetParent();
  if (CEPartContainer* row = AsRow(construct)) return row->GetPartAfter(hit);
  // A construct's own element (its end marker): the place after it.
  if (construct != nullptr && construct->GetParent() != nullptr) return construct->GetParent()->GetPartAfter(construct);
  return nullptr;
}

bool CECaretManager::PlaceAt(GkPoint page, bool extend) {
  if (formula_ == nullptr) return false;
  CEPart* hit = formula_->HitTest(page);
  // When nothing is hit, only a point past the right edge of the formula, or past its bottom in
  // vertical writing, counts; it goes to the formula's end marker.
  if (hit == nullptr) {
    const GkRect formula = formula_->GetGlyphRect();
    const bool beyond = formula_->IsVerticalWriting() ? page.y >= formula.bottom : page.x >= formula.right;
    if (!beyond) return false;
    hit = formula_->GetEndMarker();
  }
  return MoveTo(PlaceForHit(hit, page), extend);
}

bool CECaretManager::SetCaret(CEPart* element, bool extend) { return MoveTo(element, extend); }

// Changes only the caret pointer: no selection change, no Update and no repaint.
bool CECaretManager::PlaceCaret(CEPart* element) {
  if (!IsCaretPlace(element)) return false;
  caret_ = element;
  return true;
}

bool CECaretManager::OnKeyDown(UINT key, bool shift, bool ctrl) {
  switch (key) {
    case kKeyLeft:
      return MoveLeft(shift, ctrl);
    case kKeyRight:
      return MoveRight(shift, ctrl);
    case kKeyUp:
      return MoveUp(shift, ctrl);
    case kKeyDown:
      return MoveDown(shift, ctrl);
    case kKeyHome:
      return MoveLineStart(shift, ctrl);
    case kKeyEnd:
      return MoveLineEnd(shift, ctrl);
    case kKeyInsert:
      // Insert always returns true, even though it moves nothing.
      SetInsertMode(!insertMode_);
      return true;
    default:
      return false;
  }
}

void CECaretManager::SetInsertMode(bool insert) {
  insertMode_ = insert;
  // Refreshes only while shown, so toggling the mode does not make a hidden caret appear.
  if (shown_) Update();
}

// ---------------------------------------------------------------------------
// The selection

bool CECaretManager::HasSelection() const {
  // Two equal ends count as no selection.
  return selectionStart_ != nullptr && selectionEnd_ != nullptr && selectionStart_ != selectionEnd_;
}

bool CECaretManager::Select(CEPart* start, CEPart* end) {
  if (!IsCaretPlace(start) || !IsCaretPlace(end)) return false;
  // Equal ends store no selection and only place the caret.
  selectionStart_ = start != end ? start : nullptr;
  selectionEnd_ = start != end ? end : nullptr;
  caret_ = end;
  Update();
  return true;
}

void CECaretManager::RemoveSelection() {
  const bool had = selectionStart_ != nullptr || selectionEnd_ != nullptr;
  selectionStart_ = selectionEnd_ = nullptr;
  // The view is told only when there was a selection, which avoids needless repaints.
  if (had && view_ != nullptr) view_->SetSelection({});
}

std::vector<CEPart*> CECaretManager::GetSelectedElements() const {
  if (!HasSelection() || !IsCaretPlace(selectionStart_) || !IsCaretPlace(selectionEnd_)) return {};
  // The lowest container holding both ends.
  std::vector<const CEContainer*> aroundStart;
  // Lists every ancestor of the start, then climbs up from the end until it reaches one of them;
  // that is the lowest container holding both ends.
  for (const CEContainer* c = selectionStart_->GetParent(); c != nullptr; c = c->GetParent()) aroundStart.push_back(c);
  CEContainer* row = selectionEnd_->GetParent();
  while (row != nullptr && std::find(aroundStart.begin(), aroundStart.end(), row) == aroundStart.end()) {
    row = row->GetParent();
  }
  if (row == nullptr) return {};
  const auto childOf = [](CEPart* end, const CEContainer* container) {
    while (end->GetParent() != container) end = end->GetParent();
    return end;
  };
  CEPart* a = childOf(selectionStart_, row);
  CEPart* b = childOf(selectionEnd_, row);
  // Boxes are never selected alone: the whole construct is.
  while (row != formula_ && AsRow(row) == nullptr && row->GetParent() != nullptr) {
    a = b = row;
    row = row->GetParent();
  }
  if (a == b) return IsSelectable(*a) ? std::vector<CEPart*>{a} : std::vector<CEPart*>{};
  bool aFirst = false;
  // Walks forward from a; finding b means a comes first in the row.
  for (const CEPart* e = a; e != nullptr; e = e->GetNext()) {
    if (e == b) aFirst = true;
  }
  CEPart* low = aFirst ? a : b;
  CEPart* high = aFirst ? b : a;
  // The later end is a place before high, or lies inside it.
  const CEPart* highEnd = aFirst ? selectionEnd_ : selectionStart_;
  std::vector<CEPart*> selected;
  // Everything from the earlier end up to, but not including, the later end is taken. If the later
  // end is the place before high, high is excluded, so ends before x1 and x3 select x1 and x2. If
  // the end lies inside the construct high, the whole construct is added.
  for (CEPart* e = low; e != high; e = e->GetNext()) {
    if (IsSelectable(*e)) selected.push_back(e);
  }
  if (highEnd != high && IsSelectable(*high)) selected.push_back(high);
  return selected;
}

// ---------------------------------------------------------------------------
// Showing

void CECaretManager::SetCompositionFont(const GkLogFont& font) {
  compositionFont_ = font;
  if (view_ != nullptr) view_->SetTextInput(true, compositionFont_);
}

void CECaretManager::InvalidateFormula() {
  if (view_ == nullptr || formula_ == nullptr) return;
  // The formula may have grown or shrunk since it was last painted: its
  // old place and its new one.
  GkRect area = formula_->GetGlyphRect();
  // Repaints both the rectangle stored at the last paint and the current one, so parts left over
  // from a shrinking formula are cleared too.
  area.UnionRect(area, formulaRect_);
  formulaRect_ = formula_->GetGlyphRect();
  area.InflateRect(kFormulaMargin, kFormulaMargin);
  view_->InvalidatePage(area);
}

void CECaretManager::Update() {
  // A call made while another Update is running returns at once; formula_ not being null also
  // means view_ is set.
  if (busy_ || formula_ == nullptr) return;
  busy_ = true;
  // After an edit, the caret or a selection end may no longer be a place, so the caret falls back
  // to the first editable part and a stale selection is dropped.
  if (!IsCaretPlace(caret_)) caret_ = formula_->GetFirstEditablePart();
  if (HasSelection() && (!IsCaretPlace(selectionStart_) || !IsCaretPlace(selectionEnd_))) RemoveSelection();
  formula_->SetEditing(true);
  InvalidateFormula();
  caretRect_ = caret_ != nullptr ? caret_->GetGlyphRect() : GkRect{};
  std::vector<GkRect> selected;
  for (const CEPart* element : GetSelectedElements()) selected.push_back(element->GetGlyphRect());
  view_->SetSelection(selected);
  view_->ShowCaret(caretRect_);
  view_->SetTextInput(true, compositionFont_);
  shown_ = true;
  busy_ = false;
}

void CECaretManager::Show() { Update(); }

void CECaretManager::Hide() {
  if (formula_ == nullptr) return;
  view_->HideCaret();
  shown_ = false;
  // The editing mark is cleared, and the formula repainted, only when the mark was set.
  if (formula_->IsEditing()) {
    formula_->SetEditing(false);
    InvalidateFormula();
  }
}
