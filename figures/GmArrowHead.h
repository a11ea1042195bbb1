#pragma once
// One arrow head at the end of a segment, of one of sixteen kinds: none,
// open (two strokes), filled triangle, filled notched head, filled diamond
// and filled dot, each family in three sizes. A head is drawn with the pen
// its figure selected; the filled kinds fill in the pen's colour. Its size
// follows the figure's line width: a 0.25 mm line draws the nominal size.

#include <cstdint>
#include <vector>

#include "platform/GkGeometry.h"
#include "platform/GkObject.h"

class GkSurface;

class GmArrowHead : public GkObject {
  GK_DECLARE_CLASS()

 public:
  /// The kinds, in the order the user interface lists them.
  enum Type : int {
    kNone = 0,
    kOpenSmall = 1, kOpenMedium = 2, kOpenLarge = 3,
    kTriangleSmall = 4, kTriangleMedium = 5, kTriangleLarge = 6,
    kNotchedSmall = 7, kNotchedMedium = 8, kNotchedLarge = 9,
    kDiamondSmall = 10, kDiamondMedium = 11, kDiamondLarge = 12,
    kDotSmall = 13, kDotMedium = 14, kDotLarge = 15,
  };
  static constexpr int kTypeCount = 16;
  /// The line width at which a head has its nominal size.
  static constexpr int kNominalLineWidth = 25;

  GmArrowHead() = default;

  int GetType() const { return type_; }
  /// Any value is kept (files may hold any); only 0 to 15 draw.
  void SetType(int type) { type_ = type; }

  /// The kind as one 32-bit integer.
  void Serialize(GkArchive& ar) override;

  /// Draws the head at (x2, y2) pointing away from (x1, y1) with the
  /// surface's pen; remembers the tip and direction. False for a kind
  /// outside 0 to 15, which draws nothing.
  bool Draw(GkSurface* surface, int x1, int y1, int x2, int y2);

  /// What the head covers at (x2, y2) pointing away from (x1, y1), united
  /// with the rectangle of the two points: the box of the head's polygon,
  /// or for no head the rectangle grown by the line width on every side.
  /// Remembers the tip and direction as Draw does.
  GkRect GetHeadRect(int x1, int y1, int x2, int y2);

  /// Sizes the head for a line width (taken as unsigned): width / 25.
  bool SetLineWidth(int width);
  double GetScale() const { return scale_; }

  /// Tip and direction (radians, GetRadian sense) of the last Draw or
  /// GetHeadRect.
  GkPoint GetTip() const { return tip_; }
  double GetDirection() const { return direction_; }

  /// The outline of the head's kind placed at tip along direction (the
  /// head's body lies behind the tip): each table point scaled and
  /// truncated, rotated and truncated again, then moved to the tip; kept
  /// within 16-bit coordinates like every placed point. Empty for no head
  /// and for unknown kinds. The family generators below pick their size by
  /// the kind.
  std::vector<GkPoint> GetHeadPoints(double direction, GkPoint tip) const;
  /// Tip, then the two barb ends.
  std::vector<GkPoint> GetOpenHeadPoints(double direction, GkPoint tip) const;
  std::vector<GkPoint> GetTriangleHeadPoints(double direction, GkPoint tip) const;
  /// Notch, barb, tip, barb.
  std::vector<GkPoint> GetNotchedHeadPoints(double direction, GkPoint tip) const;
  /// Back corner, side, tip, side.
  std::vector<GkPoint> GetDiamondHeadPoints(double direction, GkPoint tip) const;
  /// The four corners of the dot's box before rotation.
  std::vector<GkPoint> GetDotHeadPoints(double direction, GkPoint tip) const;

 private:
  /// Which of the three sizes of its family the kind is (0, 1 or 2).
  int SizeIndex() const;
  GkPoint Place(int x, int y, double direction, GkPoint tip) const;
  void DrawOpenHead(GkSurface& surface) const;
  void DrawFilledPolygon(GkSurface& surface, const std::vector<GkPoint>& points) const;
  void DrawDotHead(GkSurface& surface) const;

  std::int32_t type_ = kNone;
  GkPoint tip_;
  double direction_ = 0;
  double scale_ = 1.0;
};
