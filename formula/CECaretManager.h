#pragma once
// The caret and the selection of the formula being edited. The caret stands
// before an element of a row (a real element, or the end marker at the end
// of the row); the selection runs from where it was started (its start) to
// the caret (its end). The manager reaches the window only through the
// CECaretView the view side gives it.
//
// Moves: Left and Right pass over one element, entering and leaving
// constructs (the rows ask their parents, CEPartContainer.h); Up and Down
// go to the nearest position on the line above or below, or to the box
// above or below in a construct; Home and End go to the start and end of
// the caret's line. A move with the selection extended keeps its start;
// any other move removes the selection first. A move that finds nowhere to
// go leaves everything as it is and answers false.

#include <vector>

#include "platform/GkGeometry.h"
#include "platform/GkSurface.h"
#include "platform/GkTypes.h"

class CECaretView;
class CENumericalFormula;
class CEPart;
class CEPartContainer;

class CECaretManager {
 public:
  /// The keys the caret handles (Windows virtual-key codes).
  enum Key : UINT {
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45
  };

  CECaretManager() = default;
  ~CECaretManager();
  CECaretManager(const CECaretManager&) = delete;
  CECaretManager& operator=(const CECaretManager&) = delete;

  /// Starts editing formula (laid out) in view, the caret before caret (or
  /// at the formula's first editable place when caret is not a place in
  /// it); shows the caret when show. Detaches from any formula first. False
  /// for a null formula or view.
  bool Attach(CECaretView* view, CENumericalFormula* formula, CEPart* caret, bool show);
  /// Removes the selection, hides the caret, ends text input and forgets
  /// the formula.
  void Detach();
  bool IsAttached() const { return formula_ != nullptr; }
  CENumericalFormula* GetFormula() const { return formula_; }
  /// The element the caret stands before; null when detached.
  CEPart* GetCaret() const { return caret_; }
  /// True when element is a place the caret may stand before in the
  /// formula: a real element or an end marker of one of its rows.
  bool IsCaretPlace(const CEPart* element) const;

  // Moves. extend keeps the selection's start and moves its end with the
  // caret; ctrl is the state of the Ctrl key, which no move uses yet.

  bool MoveLeft(bool extend, bool ctrl);
  bool MoveRight(bool extend, bool ctrl);
  bool MoveUp(bool extend, bool ctrl);
  bool MoveDown(bool extend, bool ctrl);
  bool MoveLineStart(bool extend, bool ctrl);
  bool MoveLineEnd(bool extend, bool ctrl);
  /// The caret to a page point: before the element hit (after it for its
  /// right half), the nearest place of a row hit between its elements, or
  /// the formula's end when the point lies beyond it (right of it, below
  /// it in vertical writing). False when nothing is hit.
  bool PlaceAt(GkPoint page, bool extend);
  /// Puts the caret before a place of the formula, the selection removed
  /// unless extend; shown at once. False when element is no place.
  bool SetCaret(CEPart* element, bool extend = false);
  /// Puts the caret before a place without showing it, for edits, which
  /// lay the formula out and then Update. False when element is no place.
  bool PlaceCaret(CEPart* element);
  /// The caret keys: the arrows 37–40, Home 36 and End 35 move (Shift
  /// extends the selection, Ctrl is passed on); Insert 45 toggles the
  /// insert mode. False for any other key, and for a move that went
  /// nowhere.
  bool OnKeyDown(UINT key, bool shift, bool ctrl);

  /// Typing inserts (true, the start) or overwrites.
  bool IsInsertMode() const { return insertMode_; }
  void SetInsertMode(bool insert);

  // The selection.

  bool HasSelection() const;
  CEPart* GetSelectionStart() const { return selectionStart_; }
  CEPart* GetSelectionEnd() const { return selectionEnd_; }
  /// Selects from start to end (places of the formula) with the caret at
  /// end; false, and nothing changes, when either is no place.
  bool Select(CEPart* start, CEPart* end);
  /// The selected elements, in order, all children of one row: the
  /// children between the two ends where both lie in that row; an end
  /// inside a construct brings in the whole construct. Never an end marker
  /// or a construct's box. Empty without a selection.
  std::vector<CEPart*> GetSelectedElements() const;
  void RemoveSelection();

  // Showing.

  /// The font compositions of the input method are shown in.
  void SetCompositionFont(const GkLogFont& font);
  /// Recomputes the caret and the selection from the layout (after the
  /// formula changed) and shows them, marking the formula as edited.
  void Update();
  void Show();
  /// Hides the caret and clears the formula's editing mark.
  void Hide();
  bool IsShown() const { return shown_; }
  /// True while the caret is being updated.
  bool IsBusy() const { return busy_; }
  /// The glyph rectangle of the caret's element (page units).
  GkRect GetCaretRect() const { return caretRect_; }

 private:
  /// Moves the caret to target (nothing when it is no place).
  bool MoveTo(CEPart* target, bool extend);
  /// The place a hit element stands for, for a click at page.
  CEPart* PlaceForHit(CEPart* hit, GkPoint page) const;
  /// The nearest place of a row at a page point.
  CEPart* NearestInRow(CEPartContainer& row, GkPoint page) const;
  /// Paints the formula again (its editing mark changed).
  void InvalidateFormula();

  CECaretView* view_ = nullptr;
  CENumericalFormula* formula_ = nullptr;
  CEPart* caret_ = nullptr;
  CEPart* selectionStart_ = nullptr;
  CEPart* selectionEnd_ = nullptr;
  GkRect caretRect_;
  GkRect formulaRect_;  // where the formula was last painted
  GkLogFont compositionFont_;
  bool insertMode_ = true;
  bool shown_ = false;
  bool busy_ = false;
};
