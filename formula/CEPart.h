#pragma once
// The elements of a typeset formula. A formula is a tree rooted in a
// CENumericalFormula: leaves are characters (CECharacter and its kinds),
// inner nodes are containers (CEContainer and its kinds) that own their
// children in order; every container ends with exactly one end marker
// (CEEoc), the caret position after its last child.
//
// CEPart is the element base: its links (parent, neighbours, the line it is
// laid out in), its fields and the operations every element answers. A
// plain element answers for itself; containers usually ask their children
// in order, and the question-mode queries go up to the nearest container
// that answers them. Building expressions joins this interface with the
// expressions, MathML export with the MathML writer.
//
// Where an element is. Each part container (rows, columns, the formula
// root, constructs and their boxes) has a frame: the page position of its
// content's top-left corner is the sum of the layout origins of the part
// containers around it and its own. Layout gives every element of a row a
// line record (its x, top and baseline in the container's frame) and a cell
// relative to it; the glyph box says where the glyph sits in the cell. An
// element without a line record (the root, a construct's box) is placed by
// its cell alone, its glyph at the cell's top-left corner.

#include <cstdint>
#include <string>

#include "platform/GkGeometry.h"
#include "platform/GkObject.h"
#include "platform/GkTypes.h"

class CEContainer;
class CEContainerLine;
class CMExContainer;
class CEFontMetrics;
class GkSurface;

/// Where a glyph sits in its cell, and its size (set by measuring).
struct CEGlyphBox {
  std::int32_t xOffset = 0;
  std::int32_t ascent = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const CEGlyphBox&) const = default;
};

class CEPart : public GkObject {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CEPart() = default;
  /// Leaves the parent's list first, if it is in one.
  ~CEPart() override;
  CEPart(const CEPart&) = delete;
  CEPart& operator=(const CEPart&) = delete;

  // Links, kept by the containers' list operations.

  /// The enclosing container; null for a detached element.
  CEContainer* GetParent() const { return parent_; }
  CEPart* GetPrevious() const { return previous_; }
  CEPart* GetNext() const { return next_; }
  /// The laid-out line the element sits in; null until it is attached.
  CEContainerLine* GetLine() const { return line_; }

  // Fields.

  /// 1 for every element the user entered; 0 for line breaks that
  /// automatic wrapping inserted (the caret skips them).
  int GetRealFlag() const { return realFlag_; }
  void SetRealFlag(int flag) { realFlag_ = flag; }
  /// The element's cell relative to its line (a container: its own
  /// rectangle).
  const GkRect& GetCellRect() const { return cellRect_; }
  const CEGlyphBox& GetGlyphBox() const { return glyphBox_; }
  void SetGlyphBox(const CEGlyphBox& box) { glyphBox_ = box; }
  int GetStyleFlag() const { return styleFlag_; }
  void SetStyleFlag(int flag) { styleFlag_ = flag; }
  COLORREF GetBackgroundColor() const { return background_; }
  void SetBackgroundColor(COLORREF color) { background_ = color; }
  /// A number to find the element again by (FindById); 0 when unused. It is
  /// stored apart from the element (SerializeIds).
  int GetId() const { return id_; }
  void SetId(int id) { id_ = id; }

  /// Writes or reads the element's fields (SerializeFields). Reading also
  /// settles who owns what was read (CEReadSession) and refuses damaged
  /// data with a GkArchiveException, leaving nothing behind.
  void Serialize(GkArchive& ar) final;

  // The element operations.

  /// Always 1.
  virtual int IsElement() const { return 1; }
  /// Sets the glyph box from the fonts of metrics; part containers lay
  /// themselves out. Plain elements have nothing to measure.
  virtual void Measure(CEFontMetrics& metrics);
  /// Draws the element where layout put it; false when something could
  /// not be drawn.
  virtual bool DrawPart(GkSurface& surface);
  /// Part containers draw a grey box 3 device pixels outside their glyph
  /// rectangle, with a hollow brush; plain elements nothing.
  virtual bool DrawEditFrame(GkSurface& surface);
  /// Records the laid-out line the element sits in.
  virtual void AttachLine(CEContainerLine* line) { line_ = line; }
  /// The element at a page point: this element when the point lies in its
  /// glyph rectangle or its cell (the next element instead when it lies in
  /// the right half, the lower half in vertical writing, so that a click
  /// puts the caret after what it hits); null otherwise. Containers ask
  /// their children first.
  virtual CEPart* HitTest(GkPoint point);
  /// Sets the cell rectangle.
  virtual void SetCellRect(const GkRect& rect) { cellRect_ = rect; }
  /// The cell on the page.
  virtual GkRect GetRect() const;
  /// Where the glyph is on the page: the glyph box placed in the cell
  /// (the x offset left of the cell's left edge, the ascent above the
  /// line's baseline).
  virtual GkRect GetGlyphRect() const;
  /// The line record's x and top in the container's frame; (0, 0) without
  /// one.
  virtual GkPoint GetLineOffset() const;
  /// Questions constructs answer about their children: plain elements
  /// answer 0 (null); containers give the first non-zero answer of their
  /// children, in order.
  virtual int ChildQuery1(int a, int b);
  virtual CEPart* ChildQuery2(int a, int b);
  virtual int ChildQuery3(int a, int b, int c, int d);
  /// The element's kind: 0 plain, 1 character, 2 construct or formula,
  /// 5 container, 6 end marker, 12 string, 15 ornament (no width in a line).
  virtual int GetPartType() const { return 0; }
  virtual int GetPartSubType() const { return 0; }
  /// The element the caret reaches from child (which is this element's
  /// child) moving left, right, up or down. A plain element asks its parent
  /// with itself as the child; null at the top.
  virtual CEPart* GetPartBefore(CEPart* child);
  virtual CEPart* GetPartAfter(CEPart* child);
  virtual CEPart* GetPartAbove(CEPart* child);
  virtual CEPart* GetPartBelow(CEPart* child);
  /// Leaves the parent and destroys itself. False (and nothing happens)
  /// for an element its container must keep: the end marker, a
  /// construct's box.
  virtual bool Delete();
  /// The element typing goes to (kind says what is typed): itself.
  virtual CEPart* GetEditTarget(int kind);
  /// Appends the element's bytes: a character's one or two bytes, a
  /// container's children's.
  virtual void GetText(std::string& out) const;
  /// The glyph rectangle.
  virtual GkRect GetBounds() const { return GetGlyphRect(); }
  /// The state of the nearest enclosing question container (which answers
  /// for itself): modes 1, 2, 3 and its values A and B. False and 0 when
  /// there is none.
  virtual bool IsQuestionMode1() const;
  virtual bool IsQuestionMode2() const;
  virtual bool IsQuestionMode3() const;
  virtual int GetQuestionValueA() const;
  /// True when an enclosing container has sub-type 401.
  virtual bool IsInsideSubtype401() const;
  /// The element with the id: itself, or (containers) one inside; null.
  virtual CEPart* FindById(int id);
  /// Writes or reads the id; containers then their children's, in order.
  virtual void SerializeIds(GkArchive& ar);
  /// Sets the id to 0 (containers: every id inside).
  virtual void ClearIds();
  /// Moves laid-out content: part containers shift their layout origin and
  /// cell, other containers pass it on, plain elements ignore it.
  virtual void OffsetAll(GkPoint offset);
  virtual int GetQuestionValueB() const;
  /// Takes the element out of its parent's list, relinking the neighbours,
  /// without destroying it; the caller owns it then. False when it has no
  /// parent or its container must keep it.
  virtual bool Detach();
  /// element when it is this element or (containers) inside it; null.
  virtual CEPart* FindPart(const CEPart* element);
  /// Characters take the registered attribute with the flag changed;
  /// containers pass it on.
  virtual void SetBold(int bold);
  virtual void SetItalic(int italic);
  /// Whether any character is bold (italic); all is cleared unless every
  /// one is. Containers leave their end marker out.
  virtual int IsBold(int& all) const;
  virtual int IsItalic(int& all) const;
  /// A new detached element like this one: a plain element gives a
  /// CEDummyPart, a character a character of its own class with the same
  /// attribute, a container a CEDummyContainer holding copies of its
  /// children. The caller owns it.
  virtual CEPart* Clone() const;
  /// Takes the attributes of a like element: a character those of another
  /// character, a container its children's, paired in order.
  virtual void CopyAttributes(const CEPart& from);
  /// The colour constructs draw their strokes in: the nearest enclosing
  /// question container's value C; 0 when there is none.
  virtual COLORREF GetInkColor() const;
  /// Maps every character size of the size ladder of base from to the
  /// same rung of base to.
  virtual void RescaleSize(int from, int to);
  /// Mode 1 turns the face "ＭＳ Ｐ明朝" into "ＭＳ Ｐゴシック", mode 2 back.
  virtual void SetJapaneseFace(int mode);
  /// School type 3 turns the junior-high italic face into the usual one,
  /// 2 the other way.
  virtual void SetRomanFace(int schoolType);
  /// Fill-in-the-blank frames answer these; containers pass them on.
  virtual void SetBlankValue(int value);
  virtual bool IsBlankFrame() const;
  virtual void SetBlankRect(int a, int b, int c, int d, int e, int f);
  /// Raises size to the largest character size inside.
  virtual void GetMaxSize(int& size) const;
  /// Appends the element's expression nodes to target, for plotting;
  /// false (and nothing appended) when it has no value to plot. Plain
  /// elements and characters other than formula characters append
  /// nothing; containers their children's nodes, in order; constructs
  /// (CNfNumericalFormula) say what they are.
  virtual bool BuildExpression(CMExContainer& target) const;

 protected:
  /// This class's fields in the stored order, after its base's.
  virtual void SerializeFields(GkArchive& ar);
  /// Checks and links once all fields were read; throws GkArchiveException
  /// for damaged data.
  virtual void FinishReading() {}
  /// Copies the stored fields (not the links) of from.
  void CopyPartFields(const CEPart& from);
  /// The page position of the frame the element's line and cell are in.
  GkPoint GetFrameOrigin() const;
  /// The element HitTest answers for a hit on this element at point within
  /// the hit rectangle: this element, or the next one for a hit in the
  /// right (lower) half.
  CEPart* HitAnswer(GkPoint point, const GkRect& hit);

 private:
  friend class CEContainer;

  CEContainer* parent_ = nullptr;
  CEContainerLine* line_ = nullptr;
  CEPart* previous_ = nullptr;
  CEPart* next_ = nullptr;
  std::int32_t realFlag_ = 1;
  GkRect cellRect_;
  CEGlyphBox glyphBox_;
  std::int32_t styleFlag_ = 1;
  COLORREF background_ = 0xFFFFFF;
  std::int32_t id_ = 0;
};

/// A placeholder element: what a plain element clones to.
class CEDummyPart : public CEPart {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
};
