#pragma once
// The root of a formula, and the element that holds one construct inside
// another formula. It keeps its content construct, the size that
// construct was made at, and the school type and display setting it was
// made or stored with (new formulas take the program's, CEFormulaSettings).

#include <cstdint>

#include "formula/CEContentMakers.h"
#include "formula/CEPartContainer.h"

class CENumericalFormula : public CEPartContainer {
  GK_DECLARE_CLASS()

 public:
  /// The root's background: the colour value formulas are drawn on.
  static constexpr COLORREF kBackground = 0x1000003;

  static GkObject* Create();
  CENumericalFormula();

  /// The content construct, one of the children; null when there is none.
  CEPartContainer* GetContent() const { return content_; }
  /// Makes construct the content: appends the end marker when there is
  /// none, inserts construct before it and attaches it to the first line;
  /// a previous content is deleted. False (nothing changes) for a construct
  /// that is null or already has a parent.
  bool SetContent(CEPartContainer* construct);
  /// The size the content was made at (tenths of a point).
  int GetContentSize() const { return contentSize_; }
  void SetContentSize(int size) { contentSize_ = size; }
  /// 2 junior high school, 3 high school.
  int GetSchoolType() const { return schoolType_; }
  /// Takes the school type and shows its italic face (SetRomanFace).
  void SetSchoolType(int schoolType);
  int GetDisplaySetting() const { return displaySetting_; }
  void SetDisplaySetting(int setting) { displaySetting_ = setting; }

  /// While the caret manager edits the formula, an open blue box is drawn
  /// under it.
  bool IsEditing() const { return editing_; }
  void SetEditing(bool editing) { editing_ = editing; }

  // The content. Each Create operation makes the content construct (see
  // CEContentMakers.h) and, when it could be made, puts it before the end
  // marker in place of any content (SetContent) and keeps the size; false,
  // and nothing changes, when it could not (a count that is not positive,
  // a kind no construct is registered for).

  /// An object of cls, which must be a part container, readied at size
  /// (InitContent).
  virtual bool CreateContentOfClass(const GkClassInfo& cls, int size);
  virtual bool CreateNumericalFormula(const CEContainer* source, int size);
  virtual bool CreateMatrix(int columns, int rows, int size);
  virtual bool CreateTable(int columns, int rows, int size, int style);
  virtual bool CreatePluralFormula(int rows, int size);
  /// Column arithmetic of rows rows (a long division of rows boxes);
  /// false for fewer than the construct takes (3; 5 boxes).
  virtual bool CreateLongMultiplication(int rows, int size);
  virtual bool CreateLongDivision(int rows, int size);
  virtual bool CreateLongAddition(int rows, int size);
  virtual bool CreateLongSubtraction(int size);
  virtual bool CreateLongCordMultiplication(int size);

  int GetPartType() const override { return 2; }
  int GetPartSubType() const override { return 0; }
  /// With a transparent background and a hollow brush: the children; a
  /// dotted black frame around the glyph rectangle when the enclosing
  /// question is in mode 2 with value B 0 (not on paper); while edited, an
  /// open blue box under the formula.
  bool DrawPart(GkSurface& surface) override;
  /// The content first, then the other children.
  CEPart* HitTestChildren(GkPoint point) override;
  /// Also takes source's content (the copy of it), size, school type and
  /// display setting when source is a formula.
  void CopyChildrenFrom(const CEContainer& source) override;

 protected:
  /// The CEPartContainer fields, the content reference, the size, then
  /// (from format version 104; before it 3 and 0 are taken) the school
  /// type and the display setting. A content that is not a child is
  /// refused.
  void SerializeFields(GkArchive& ar) override;
  /// Also attaches the content to the first line.
  void FinishReading() override;
  void ChildLeaving(CEPart& child) override;

 private:
  /// Makes made the content at size; false (deleting it) when it is null
  /// or cannot be placed.
  bool TakeContent(CEPartContainer* made, int size);
  bool CreateContent(CEContentKind kind, const CEContentRequest& request);

  CEPartContainer* content_ = nullptr;
  std::int32_t contentSize_ = 0;
  std::int32_t schoolType_;
  std::int32_t displaySetting_;
  bool editing_ = false;  // not stored
};
