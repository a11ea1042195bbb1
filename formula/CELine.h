#pragma once
// The page lines and layout frames a text figure places its formula with:
// a CELine is a line of text on a frame, a CELayoutFrame the paper area
// it lies on. Neither owns what it refers to; whoever places the formula
// owns them all (and, reading, claims them, see CEReadSession).

#include <array>
#include <cstdint>

#include "platform/GkGeometry.h"
#include "platform/GkObject.h"

class CELayoutFrame;

class CELine : public GkObject {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CELine() = default;
  ~CELine() override;
  CELine(const CELine&) = delete;
  CELine& operator=(const CELine&) = delete;

  CELayoutFrame* GetFrame() const { return frame_; }
  void SetFrame(CELayoutFrame* frame) { frame_ = frame; }
  CELine* GetPreviousLine() const { return previous_; }
  void SetPreviousLine(CELine* line) { previous_ = line; }
  CELine* GetNextLine() const { return next_; }
  void SetNextLine(CELine* line) { next_ = line; }
  /// Where the line starts on the page.
  GkPoint GetOrigin() const { return origin_; }
  void SetOrigin(GkPoint origin) { origin_ = origin; }

  /// The frame, previous and next line as references, then the origin.
  void Serialize(GkArchive& ar) override;

 private:
  CELayoutFrame* frame_ = nullptr;
  CELine* previous_ = nullptr;
  CELine* next_ = nullptr;
  GkPoint origin_;
};

class CELayoutFrame : public GkObject {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kPairCount = 5;
  static GkObject* Create();
  CELayoutFrame() = default;
  ~CELayoutFrame() override;
  CELayoutFrame(const CELayoutFrame&) = delete;
  CELayoutFrame& operator=(const CELayoutFrame&) = delete;

  int GetPaperKind() const { return paperKind_; }
  void SetPaperKind(int kind) { paperKind_ = kind; }
  int GetOrientation() const { return orientation_; }
  void SetOrientation(int orientation) { orientation_ = orientation; }
  /// Left and top offsets, and the right and bottom derived from the paper.
  const GkRect& GetArea() const { return area_; }
  void SetArea(const GkRect& area) { area_ = area; }
  /// The paper of a kind in 0.01 mm: 1 (14800, 21000), 2 (18200, 25700),
  /// 3 (21000, 29700), 4 (25000, 35300), 5 (29700, 42000); width and
  /// height exchanged for orientation 1; (0, 0) for other kinds.
  static GkSize PaperSize(int kind, int orientation);
  /// Derives the area's right and bottom: its left and top offsets plus the
  /// paper's size.
  void UpdateArea();
  /// The five pairs of layout values (index 0 … 4; (0, 0) outside).
  GkPoint GetPair(int index) const;
  void SetPair(int index, GkPoint pair);
  /// The two further frames (index 0, 1; null outside).
  CELayoutFrame* GetFrame(int index) const;
  void SetFrame(int index, CELayoutFrame* frame);

  /// Paper kind, orientation, the area, the five pairs, the two frames.
  void Serialize(GkArchive& ar) override;

 private:
  std::int32_t paperKind_ = 0;
  std::int32_t orientation_ = 0;
  GkRect area_;
  std::array<GkPoint, kPairCount> pairs_{};
  std::array<CELayoutFrame*, 2> frames_{};
};
