#pragma once
// The base of the constructs: a CNfContainer whose children are its boxes
// (made at its initialisation, each a CNfContainer of a size level, kept in
// box order) and its end marker. It answers the caret for its boxes, keeps
// them whatever is edited, and stores their references in box order after
// its CNfContainer fields; each construct adds its placement, its strokes,
// the boxes above and below one another and its own scalars.

#include <cstddef>
#include <string_view>
#include <vector>

#include "formula/CEFontMetrics.h"
#include "formula/CNfContainer.h"

class CNfNumericalFormula : public CNfContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  /// The boxes, in box order.
  const std::vector<CNfContainer*>& GetBoxes() const { return boxes_; }
  /// The box at index; null outside.
  CNfContainer* GetBox(std::size_t index) const { return index < boxes_.size() ? boxes_[index] : nullptr; }

  /// Stores the level, appends the end marker and makes the boxes.
  bool InitBox(int level) override;
  /// The construct at a size (tenths of a point) as a formula's content.
  bool InitContent(int size) override;

  bool HoldsCaret() const override { return false; }
  bool IsFixedChild(const CEPart& child) const override;
  /// The start of the first box typed into (symbol boxes are passed over).
  CEPart* GetFirstEditablePart() override;
  /// The end of the last box typed into.
  CEPart* GetLastEditablePart() override;
  /// The end of the previous box typed into, else the parent's answer.
  CEPart* GetPartBefore(CEPart* child) override;
  /// The start of the next box typed into, else the parent's answer.
  CEPart* GetPartAfter(CEPart* child) override;
  /// The start of the box above (BoxAbove), else the parent's answer.
  CEPart* GetPartAbove(CEPart* child) override;
  /// The start of the box below (BoxBelow), else the parent's answer.
  CEPart* GetPartBelow(CEPart* child) override;
  /// The first box typed into.
  CEPart* GetEditTarget(int kind) override;
  /// The first box alone, at the construct's own place (a construct that
  /// only holds a box, such as the square root's base class).
  void LayoutRows(CEFontMetrics& metrics) override;
  /// Fails: a construct has a value to plot only where it says which
  /// (integrals, sums, limits and subscripts have none). Constructs that
  /// merely hold their content override this with CEContainer's, which
  /// builds the boxes in order.
  bool BuildExpression(CMExContainer& target) const override;

 protected:
  /// Makes the boxes in order (AddBox, AddSymbol); base is the base size
  /// the construct's level is a rung of. The base class makes one box.
  virtual bool MakeBoxes(int level, int base);
  /// The index of the box above or below box index; -1 when none.
  virtual int BoxAbove(std::size_t index) const;
  virtual int BoxBelow(std::size_t index) const;
  /// How many box references the stored data holds.
  virtual std::size_t StoredBoxCount() const { return 1; }

  /// Appends a new box at level (of the ladder of base); null when it
  /// cannot be made.
  CNfContainer* AddBox(int level, int base);
  /// Appends a new symbol box with text in face.
  CNfContainer* AddSymbol(int level, int base, std::string_view face, std::string_view text);
  /// The index of a box; -1 for any other element.
  int IndexOf(const CEPart* child) const;
  /// Measures every child and puts the end marker at the origin, taking
  /// no room.
  void MeasureChildren(CEFontMetrics& metrics);
  /// A cell from its top-left corner and size (saturating).
  static GkRect Cell(long long left, long long top, long long width, long long height);
  /// Moves every box down when one lies above the construct's top, so the
  /// highest starts at it.
  void MoveBoxesBelowTop();
  /// Sets the glyph box from the cells of the boxes: from the origin to
  /// their largest right and bottom edges, the ascent given.
  void SetSizeFromBoxes(int ascent);
  /// The metrics of the end marker's font (the construct's font).
  const CEFontInfo& ConstructFont(CEFontMetrics& metrics) const;
  /// The construct's rectangle on the page (its frame and glyph size).
  GkRect PageRect() const;
  /// A box's measured glyph box.
  const CEGlyphBox& Measured(std::size_t index) const { return boxes_[index]->GetGlyphBox(); }
  /// The CNfContainer fields, then the box references in box order.
  /// Reading refuses a reference that is not a box of this construct (a
  /// CNfContainer child, each once) and children that are neither boxes nor
  /// the end marker.
  void SerializeFields(GkArchive& ar) override;
  /// For constructs of a variable number of rows: the CNfContainer fields,
  /// the references of the first fixed boxes, int32 n, then the n row
  /// references. Reading refuses n outside least … most or not the number
  /// of the boxes left, as SerializeFields refuses references.
  void SerializeCounted(GkArchive& ar, std::size_t fixed, int least, int most);
  /// The points of an elliptical arc in box, drawn counter-clockwise from
  /// the ray through from to the ray through to (as the platform's arc).
  static std::vector<GkPoint> ArcPoints(const GkRect& box, GkPoint from, GkPoint to);

 private:
  bool InitConstruct(int level, int base);
  /// Reads one box reference: a CNfContainer child not among read.
  CNfContainer* ReadBox(GkArchive& ar, const std::vector<CNfContainer*>& read);
  /// Takes read as the boxes when every child but the end marker is one.
  void TakeBoxes(std::vector<CNfContainer*> read);
  bool IsEditableBox(const CNfContainer& box) const;
  /// The start or end of the nearest box typed into from index on in
  /// direction step (+1 or -1); null when none.
  CEPart* EditableFrom(int index, int step, bool atEnd) const;

  std::vector<CNfContainer*> boxes_;
};

/// Attaches a construct to a neighbouring element, its base: the element
/// before the formula element that holds the construct (side 1), else the
/// one after it (a pre-script); a construct standing in a row itself is
/// its own holder. The base is found again at every layout.
class CNfFitContainer : public CNfNumericalFormula {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  int GetSide() const { return side_; }
  void SetSide(int side) { side_ = side; }
  /// Attached to the element after the holder (a pre-script).
  bool IsPreScript() const { return side_ != 1; }
  /// The base found at the last layout; null when there is none.
  CEPart* GetBase() const { return base_; }
  /// How many following siblings an export already wrote.
  int GetCoveredCount() const { return coveredCount_; }
  void SetCoveredCount(int count) { coveredCount_ = count; }

 protected:
  /// Finds the base again: the previous (side 1) or next sibling of the
  /// element holding the construct (a formula element whose content it
  /// is, else itself).
  void RefreshBase();
  /// The CNfNumericalFormula fields, then the side.
  void SerializeFields(GkArchive& ar) override;

 private:
  std::int32_t side_ = 1;
  CEPart* base_ = nullptr;
  std::int32_t coveredCount_ = 0;
};
