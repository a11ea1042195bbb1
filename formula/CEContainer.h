#pragma once
// Containers: elements that own an ordered list of children and the line
// records layout builds for them. The list is doubly linked through the
// children's previous and next, so list order and neighbour links cannot
// disagree; every container with content ends with exactly one end marker
// (CEEoc), which only AppendEndMarker adds and nothing removes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "formula/CEPart.h"

class CECharacterAttribute;
class CEEoc;

class CEContainer : public CEPart {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CEContainer() = default;
  /// Deletes the children and the line records.
  ~CEContainer() override;

  CEPart* GetFirstChild() const { return first_; }
  CEPart* GetLastChild() const { return last_; }
  std::size_t GetChildCount() const { return count_; }
  /// The end marker; null before AppendEndMarker.
  CEEoc* GetEndMarker() const;
  /// Calls f(CEPart&) for every child, first to last.
  template <typename F>
  void ForEachChild(F&& f) const {
    for (CEPart* child = first_; child != nullptr; child = child->next_) f(*child);
  }

  // List operations. Each refuses (false, nothing changes) null, an
  // element that already has a parent, an end marker (AppendEndMarker adds
  // it), and this container or one that holds it. The container owns what
  // it takes.

  /// Appends after the last child, before the end marker once there is one.
  bool AppendChild(CEPart* child);
  /// Inserts before a child of this container.
  bool InsertBefore(const CEPart* before, CEPart* child);
  /// Inserts after a child of this container other than the end marker.
  bool InsertAfter(const CEPart* after, CEPart* child);
  /// Takes a child out, relinking its neighbours; the caller owns it then.
  /// Null for an element that is not a child or that the container must
  /// keep (IsFixedChild).
  CEPart* RemoveChild(CEPart* child);
  /// True for a child the container keeps whatever is edited: the end
  /// marker (constructs add their boxes).
  virtual bool IsFixedChild(const CEPart& child) const;

  // Line records (rebuilt by layout).

  const std::vector<CEContainerLine*>& GetLines() const { return lines_; }
  /// Takes a record naming this container (or none, it is then set) that
  /// it does not hold yet; false otherwise.
  bool AppendLine(CEContainerLine* line);
  /// Takes a record out; whatever pointed to it here forgets it. The
  /// caller owns it then; null when it is not in the list.
  CEContainerLine* RemoveLine(CEContainerLine* line);
  /// Deletes the listed line records.
  void DeleteLines();
  /// Every line record of the container: the list, and a part container's
  /// first line record.
  virtual std::vector<CEContainerLine*> GetLineRecords() const;

  int GetPartType() const override { return 5; }
  int GetPartSubType() const override { return 0; }
  /// Measures the children.
  void Measure(CEFontMetrics& metrics) override;
  /// Draws the children.
  bool DrawPart(GkSurface& surface) override;
  /// A child's answer first; the container itself only when no child
  /// answers and its real flag is 1.
  CEPart* HitTest(GkPoint point) override;
  int ChildQuery1(int a, int b) override;
  CEPart* ChildQuery2(int a, int b) override;
  int ChildQuery3(int a, int b, int c, int d) override;
  void GetText(std::string& out) const override;
  CEPart* FindById(int id) override;
  void SerializeIds(GkArchive& ar) override;
  void ClearIds() override;
  void OffsetAll(GkPoint offset) override;
  CEPart* FindPart(const CEPart* element) override;
  void SetBold(int bold) override;
  void SetItalic(int italic) override;
  int IsBold(int& all) const override;
  int IsItalic(int& all) const override;
  CEPart* Clone() const override;
  void CopyAttributes(const CEPart& from) override;
  void RescaleSize(int from, int to) override;
  void SetJapaneseFace(int mode) override;
  void SetRomanFace(int schoolType) override;
  void SetBlankValue(int value) override;
  bool IsBlankFrame() const override;
  void SetBlankRect(int a, int b, int c, int d, int e, int f) override;
  void GetMaxSize(int& size) const override;
  bool BuildExpression(CMExContainer& target) const override;

  // Container operations.

  /// True when the container is written vertically: its end marker is in
  /// a vertical-writing face.
  bool IsVerticalWriting() const;
  /// The first child answering HitTest, in order; null when none does.
  virtual CEPart* HitTestChildren(GkPoint point);
  /// Sets rect to the union of the children's page cells (all zero for
  /// none).
  virtual void GetChildrenRect(GkRect& rect) const;

  /// Appends the end marker in attribute (null: the default attribute of
  /// size 105). False when there is one already.
  virtual bool AppendEndMarker(const CECharacterAttribute* attribute);
  /// Deletes the line breaks wrapping inserted (real flag 0) and the line
  /// records; the end marker stays last.
  virtual void RemoveSoftBreaks();
  /// Replaces the children by copies of source's (containers copied by
  /// their class and CopyChildrenFrom, other elements by Clone), without
  /// the line breaks wrapping inserted; the line records go. Keeps one end
  /// marker, last (taking source's attribute when it had none). source may
  /// be this container, or lie inside or around it.
  virtual void CopyChildrenFrom(const CEContainer& source);
  /// Deletes the spaces directly before and after relation symbols, here
  /// and in the containers inside.
  virtual void TrimRelationSpaces();

 protected:
  /// The fields of CEPart, the line records, the children. Reading
  /// refuses records and children that are null or owned elsewhere, and a
  /// child list that does not end with its only end marker.
  void SerializeFields(GkArchive& ar) override;
  /// Refuses line records that name another container, or a first element
  /// or neighbouring line that is not this container's.
  void FinishReading() override;
  /// Told before a child leaves the list: records starting with it start
  /// with the next element instead.
  virtual void ChildLeaving(CEPart& child);


 private:
  friend class CEPart;

  bool CanTake(const CEPart* child) const;
  /// A copy of element for CopyChildrenFrom.
  static CEPart* CopyOf(const CEPart& element);
  /// Links child before before (null: at the end) without any check.
  void Link(CEPart* before, CEPart& child);
  /// Unlinks child without any check.
  void Unlink(CEPart& child);
  void DeleteChild(CEPart& child);
  /// Clears every pointer of the children and the remaining records to a
  /// record that goes.
  void ForgetLines(const std::vector<CEContainerLine*>& gone);

  CEPart* first_ = nullptr;
  CEPart* last_ = nullptr;
  std::size_t count_ = 0;
  std::vector<CEContainerLine*> lines_;
};

/// A placeholder container: what a container clones to.
class CEDummyContainer : public CEContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
};

/// A fill-in-the-blank question: its mode (1 … 3) and values A, B and C
/// (the colour constructs inside draw their strokes in) answer for every
/// element inside.
class CEQuestionContainer : public CEContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  int GetMode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  void SetValueA(int value) { a_ = value; }
  void SetValueB(int value) { b_ = value; }
  int GetValueC() const { return c_; }
  void SetValueC(int value) { c_ = value; }

  int GetPartSubType() const override { return 6; }
  bool IsQuestionMode1() const override { return mode_ == 1; }
  bool IsQuestionMode2() const override { return mode_ == 2; }
  bool IsQuestionMode3() const override { return mode_ == 3; }
  int GetQuestionValueA() const override { return a_; }
  int GetQuestionValueB() const override { return b_; }
  COLORREF GetInkColor() const override { return static_cast<COLORREF>(c_); }

 protected:
  /// The CEContainer fields, then value C (from format version 100).
  void SerializeFields(GkArchive& ar) override;

 private:
  std::int32_t mode_ = 1;
  std::int32_t a_ = 0;
  std::int32_t b_ = 0;
  std::int32_t c_ = 0;
};
