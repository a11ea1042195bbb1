#pragma once
// Base of every drawable figure: the five drawing attributes, and drawing,
// previews, bounds, part regions and hit tests all built on one geometric
// primitive, Render, which each concrete figure implements.

#include <functional>
#include <string>
#include <vector>

#include "model/GmFigureAttribute.h"
#include "model/GmObject.h"
#include "model/GmRenderMode.h"
#include "support/GkDraw.h"
#include "support/GkMath.h"

class GkRegion;
class GkSurface;
struct GmLabelFonts;

/// The preview transform applied on top of the placement: a rotation about
/// (rx, ry), then a scale about (cx, cy), then a move by (dx, dy).
struct GmPreview {
  int dx = 0, dy = 0;
  int cx = 0, cy = 0;
  float sx = 1.0f, sy = 1.0f;
  int rx = 0, ry = 0;
  float angle = 0.0f;

  bool IsNeutral() const;
  static GmPreview Moved(int dx, int dy);
  static GmPreview Scaled(int cx, int cy, float sx, float sy);
  static GmPreview Rotated(int rx, int ry, float angle);
};

class GmFigure : public GmObject, public GmFigureAttribute, public GkDraw, public GkMath {
  GK_DECLARE_CLASS()

 public:
  /// Highlighted figures are outlined in red, red figures in black.
  static constexpr COLORREF kHighlightColor = GkRgb(255, 0, 0);
  /// The pen width of loose hit tests.
  static constexpr int kLooseHitWidth = 200;

  GmFigure();

  void Serialize(GkArchive& ar) override;

  // GmFigureAttribute: the figure's own attributes.
  bool HasFillColor() override { return true; }
  bool SetFillColor(COLORREF c) override;
  bool GetFillColor(COLORREF* out) override;
  bool HasLineStyle() override { return true; }
  bool SetLineStyle(int style) override;
  bool GetLineStyle(int* out) override;
  bool HasLineWidth() override { return true; }
  bool SetLineWidth(int width) override;
  bool GetLineWidth(int* out) override;
  bool HasLineColor() override { return true; }
  bool SetLineColor(COLORREF c) override;
  bool GetLineColor(COLORREF* out) override;
  bool HasFigureAttributes() override { return true; }
  bool SetFillPattern(int bitmapId) override;
  bool GetFillPattern(int* out) override;

  // GmObject operations every figure shares.
  void Draw(GkSurface* surface) override;
  void DrawMovePreview(int dx, int dy, GkSurface* surface) override;
  void DrawScalePreview(int cx, int cy, float sx, float sy, GkSurface* surface) override;
  void DrawRotatePreview(int cx, int cy, float angle, GkSurface* surface) override;
  GmObject* Clone(GmObject* source) override { return CloneFigure(source); }
  bool HitTest(int x, int y) override;
  bool HitTestArea(int x, int y) override;
  bool HitTestBounds(int x, int y) override;
  bool HitTestOutline(int x, int y) override;
  bool HitTestLoose(int x, int y) override;
  bool IsInRect(const GkRect* rect) override;
  void RecalcBounds() override;

  virtual int GetPartCount() { return 1; }
  /// The region of one part of the figure (its outline path, filled).
  virtual void GetPartRegion(int part, GkRegion* region, void* context);
  /// The end points of the side under (x, y), for figures with sides.
  virtual bool GetSegmentAt(int /*x*/, int /*y*/, std::vector<GkPoint>& /*out*/) { return false; }
  /// Draws the figure's geometry in a mode (GmRenderMode tells which
  /// surface arrives and what is selected on it), placed by PlacePoint with
  /// the preview transform. The one operation a concrete figure must
  /// give: drawing, previews, bounds, part regions and hit tests are all
  /// built on it. It selects no pen or brush of its own in the hit-test
  /// and path modes.
  virtual void Render(GmRenderMode /*mode*/, const GmPreview& /*preview*/, GkSurface* /*surface*/) {}
  /// A new figure with the source's geometry, or null.
  virtual GmObject* CloneFigure(GmObject* /*source*/) { return nullptr; }
  virtual bool IsFillNone() { return fillColor_ == GK_COLOR_NONE; }

  /// A local point on the page: placement, then the preview transform;
  /// truncated toward zero and kept within 16-bit coordinates.
  GkPoint PlacePoint(int x, int y, const GmPreview& preview = {}) const;
  /// PlacePoint for every point of a list, the placement worked out once.
  std::vector<GkPoint> PlacePoints(const std::vector<GkPoint>& local, const GmPreview& preview = {}) const;
  /// Text size in page units; export drawing measures as the display would.
  GkSize MeasureText(GmRenderMode mode, const std::string& cp932, GkSurface* surface);
  /// The first character of text in the label font it calls for.
  GkSize MeasureLabelChar(const GmLabelFonts& fonts, GkSurface* surface, const std::string& cp932);
  void DrawLabelChar(const GmLabelFonts& fonts, GmRenderMode mode, GkSurface* surface, int x, int y,
                     const std::string& cp932);

  /// Whether what draw paints covers page point (x, y): the few pixels
  /// around it are drawn as the active view shows the page, exactly as the
  /// hit tests draw the figure; draw selects its own pen and brush.
  static bool HitTestDrawing(int x, int y, const std::function<void(GkSurface&)>& draw);

 protected:
  /// PlacePoints starting from another placement than the figure's own.
  static std::vector<GkPoint> PlacePointsFrom(const GkMatrix& placement, const std::vector<GkPoint>& local,
                                              const GmPreview& preview);

  /// For a constructor: the fill colour a class starts from, unannounced.
  void InitFillColor(COLORREF c) { fillColor_ = c; }
  /// For a constructor or a reader: all five attributes, unannounced.
  void InitAttributes(const GmFigureDefaults& values);
  COLORREF RawFillColor() const { return fillColor_; }
  int RawLineStyle() const { return lineStyle_; }
  int RawLineWidth() const { return lineWidth_; }
  COLORREF RawLineColor() const { return lineColor_; }

 private:
  enum class HitInterior { kAlways, kWhenFilled, kNever };
  /// The placement with the preview transform applied after it.
  GkMatrix PlacementWith(const GmPreview& preview) const;
  static GkMatrix PlacementWith(const GkMatrix& placement, const GmPreview& preview);
  bool HitTestRendered(int x, int y, int penWidth, HitInterior interior);
  void DrawPreview(const GmPreview& preview, GmRenderMode mode, GkSurface* surface);

  COLORREF fillColor_;
  int lineStyle_;
  int lineWidth_;
  COLORREF lineColor_;
  int fillPattern_;
};
