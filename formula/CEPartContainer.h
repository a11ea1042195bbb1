#pragma once
// Containers laid out as a unit: rows (CEHorizontalContainer), columns for
// vertical writing (CEVerticalContainer), the formula root and the
// constructs. Each has a first line record, made with its end marker and
// owned apart from the records layout lists (which hold the second line
// on), and a layout origin: where its frame lies in the frame around it
// (see CEPart.h), for a root the page position.
//
// Layout. Rows group the children into lines, each ending after a line
// break; every line record holds its x, top and baseline, every child a
// cell (running x, 0, running x + width, line height). A construct lays its
// boxes out itself (its LayoutRows) and places them with PlaceChild.
//
// The caret. The caret stands before an element of a container: a real
// element or the end marker. The container operations GetPartBefore and
// GetPartAfter answer where the caret goes when it leaves one of their
// children (a box) to the left or right: a row answers the position before
// the child and the one after it; a construct answers the end of the
// previous box or the start of the next, and at its first or last box
// asks its own parent about itself. GetPartAbove and GetPartBelow answer
// the position above or below a child: a row the nearest on its previous
// or next line, otherwise its parent's answer about itself; constructs
// answer for boxes stacked over one another.

#include <vector>

#include "formula/CEContainer.h"

class CEPartContainer : public CEContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CEPartContainer() = default;
  /// Also deletes the first line record.
  ~CEPartContainer() override;

  /// Null until the end marker is appended.
  CEContainerLine* GetFirstLine() const { return firstLine_; }
  GkPoint GetOrigin() const { return origin_; }
  void SetOrigin(GkPoint origin) { origin_ = origin; }

  std::vector<CEContainerLine*> GetLineRecords() const override;
  /// Shifts the layout origin and the cell (saturating).
  void OffsetAll(GkPoint offset) override;
  /// Also makes the first line record and attaches the end marker to it.
  bool AppendEndMarker(const CECharacterAttribute* attribute) override;
  /// Lays the container out (Layout).
  void Measure(CEFontMetrics& metrics) override;
  bool DrawEditFrame(GkSurface& surface) override;
  CEPart* GetPartBefore(CEPart* child) override;
  CEPart* GetPartAfter(CEPart* child) override;
  CEPart* GetPartAbove(CEPart* child) override;
  CEPart* GetPartBelow(CEPart* child) override;

  // Layout operations.

  /// Moves the cell by the layout origin.
  virtual void ApplyOrigin();
  /// Sets the layout origin, then appends the end marker in attribute.
  virtual bool InitAt(GkPoint origin, const CECharacterAttribute* attribute);
  /// The glyph box of the children together: the x offset (mode 1) or the
  /// ascent (other modes) the largest of the children's, the end marker
  /// left out when there are others; the width and height those of the
  /// union of their cells in this frame, plus 1.
  virtual void UnionChildren(int mode);
  /// Where the caret goes entering the container from the left: a row's
  /// first child that is real or the end marker; a construct the start of
  /// its first box.
  virtual CEPart* GetFirstEditablePart();
  /// Where the caret goes entering from the right: a row's end marker; a
  /// construct the end of its last box.
  virtual CEPart* GetLastEditablePart();
  /// Measures the children and places them: in columns (LayoutColumns)
  /// when the container is written vertically, else in rows; a container
  /// not inside another part container (a root) then takes its size at
  /// its origin as its cell.
  virtual void Layout(CEFontMetrics& metrics);
  /// Vertical writing: elements stacked down a column, a column ending
  /// after each line break, columns from right to left, each as wide as
  /// its widest element and centred on it, the next column further left by
  /// the width plus the end marker's thickness times the lines margin.
  virtual void LayoutColumns(CEFontMetrics& metrics);
  /// Lines of elements, one after another down the container: each as
  /// high as its tallest ascent and descent, the next one lower by that
  /// plus the end marker's height times the lines margin ("LinesMargin",
  /// CEFormulaSettings, a percentage). A tab advances to the next multiple
  /// of its width; an ornament (type 15) is centred over the element after
  /// it and takes no room. The end marker takes room only on a line of its
  /// own; otherwise it follows the last element.
  virtual void LayoutRows(CEFontMetrics& metrics);
  /// Readies a new container to be a formula's content, its characters at
  /// size (tenths of a point): the end marker in the base face at that
  /// size; constructs make their boxes. False when it cannot be.
  virtual bool InitContent(int size);
  /// True when the caret may stand among the children (rows); a construct,
  /// whose children are its boxes, answers false.
  virtual bool HoldsCaret() const { return true; }
  /// True when typed line breaks may go into the container.
  virtual bool TakesLineBreaks() const { return true; }

  /// Places a child (a construct's box) by a cell in this frame, without a
  /// line record; a part container's frame then starts at the cell's
  /// top-left corner.
  void PlaceChild(CEPart& child, const GkRect& cell);
  /// The caret position on a line record of this container nearest to page
  /// x (page y in vertical writing): before the first element whose glyph
  /// centre lies beyond it, else the line's last (its line break or the
  /// end marker). Null for a record of another container.
  CEPart* NearestOnLine(const CEContainerLine& line, int at);

 protected:
  /// The CEContainer fields, the first line record, the origin.
  void SerializeFields(GkArchive& ar) override;
  /// Attaches the first child to the first line (made when none was read).
  void FinishReading() override;

 private:
  struct LaidLine;
  void MakeFirstLine();
  /// The children in lines, in order; the end marker ends the last line.
  std::vector<LaidLine> GroupLines() const;
  /// One record per line: the first line record, then the listed ones,
  /// reused in order, made or deleted to fit, linked to each other.
  std::vector<CEContainerLine*> LineRecords(std::size_t count);
  /// Attaches child to line at cell; a part container's frame follows its
  /// glyph.
  void PlaceOnLine(CEPart& child, CEContainerLine& line, const GkRect& cell);
  /// The line gap, a multiple of the end marker's extent across the lines.
  int LineGap(int extent) const;

  CEContainerLine* firstLine_ = nullptr;
  GkPoint origin_;
};

/// Children laid out in rows.
class CEHorizontalContainer : public CEPartContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
};

/// Children laid out in columns, for vertical writing.
class CEVerticalContainer : public CEPartContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
};
