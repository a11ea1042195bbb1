#pragma once
// Containers laid out as a unit: rows (CEHorizontalContainer), columns for
// vertical writing (CEVerticalContainer), the formula root and the
// constructs. Each has a first line record, made with its end marker and
// owned apart from the records layout lists, and a layout origin that
// offsets its cell.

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

 protected:
  /// The CEContainer fields, the first line record, the origin.
  void SerializeFields(GkArchive& ar) override;
  /// Attaches the first child to the first line (made when none was read).
  void FinishReading() override;

 private:
  void MakeFirstLine();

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
