/*
 * Draws a rotation sign from a centre, a defining point, radii taken from their offsets, and a
 * 360-point outline from GmBaseEllipse::ArcPoints, with a placement that translates to the centre.
 * Render draws outline points 20 to 339 and puts the two heads across the gap left outside that
 * range. The head kinds come from one function-local static array, shared by all signs, that the
 * constructor and the reading branch of Serialize both use. SetRotationEllipse, Reflect and
 * CloneFigure each end by setting the placement to the centre.
 */
#include "figures/GmRotationAxis.h"

#include <cstdlib>
#include <memory>

#include "figures/GmBaseEllipse.h"
#include "figures/GmFigurePoints.h"
#include "figures/GmMirror.h"
#include "figures/GmPointRecords.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkSurface.h"

const GkClassInfo GmRotationAxis::kClassInfo{"GmRotationAxis", 100, &GmArrowHeadBase::kClassInfo,
                                             []() -> GkObject* { return new GmRotationAxis; }};

namespace {

// The difference is taken in 64 bits, so values far apart such as -2e9 and 2e9 do not overflow;
// Distance(5, 12) is 7.
unsigned Distance(int a, int b) { return static_cast<unsigned>(std::llabs(static_cast<long long>(a) - b)); }

/// Where each head is drawn from and to (outline indices).
constexpr int kHead0From = 50;
// Each head is drawn from a point 30 steps inside the drawn range toward the end of the range: 50
// toward 20, and 310 toward 340.
constexpr int kHead0To = 20;
constexpr int kHead1From = 310;
constexpr int kHead1To = 340;

}  // namespace

std::array<int, 2>& GmRotationAxis::DefaultArrowHeadTypes() {
  // A function-local static gives one array for every sign, set on first use; a change made
  // through SetDefaultArrowHeadType reaches signs made or read later.
  static std::array<int, 2> defaults{GmArrowHead::kNone, 4};
  return defaults;
}

// The constructor hands the shared defaults to the base, which takes the kinds for this sign from
// them.
GmRotationAxis::GmRotationAxis() : GmArrowHeadBase(DefaultArrowHeadTypes()) { SetKind(kKindRotationAxis); }

void GmRotationAxis::SetRotationEllipse(int cx, int cy, int dx, int dy) {
  center_ = {cx, cy};
  defining_ = {dx, dy};
  // A centre at (100, 100) with a defining point at (130, 80) gives rx 30 and ry 20.
  rx_ = Distance(dx, cx);
  ry_ = Distance(dy, cy);
  // The outline runs from 0 to 360 degrees; Render needs exactly kOutlineCount points.
  outline_ = GmBaseEllipse::ArcPoints(cx, cy, rx_, ry_, 0, 360);
  SetMatrix(TranslationTo(center_));
  Update();
}

std::vector<GkPoint> GmRotationAxis::GetDefiningPoints() const {
  // The centre is local (0, 0), and the defining point is placed by its offset from the centre.
  const GkPoint d = SubtractPoints(defining_, center_);
  return {PlacePoint(0, 0), PlacePoint(d.x, d.y)};
}

int GmRotationAxis::GetDefaultArrowHeadType(int i) {
  // The index is checked against the two entries before the array is used.
  CheckIndex(i, DefaultArrowHeadTypes().size());
  return DefaultArrowHeadTypes()[static_cast<std::size_t>(i)];
}

void GmRotationAxis::SetDefaultArrowHeadType(int i, int kind) {
  CheckIndex(i, DefaultArrowHeadTypes().size());
  DefaultArrowHeadTypes()[static_cast<std::size_t>(i)] = kind;
}

void GmRotationAxis::Serialize(GkArchive& ar) {
  // This calls GmFigure, not GmArrowHeadBase, so the head kinds are neither written nor read.
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    WriteCentredOutline(ar, center_, defining_, rx_, ry_, outline_);
    return;
  }
  GmStoredOutline stored = ReadCentredOutline(ar);
  center_ = stored.center;
  defining_ = stored.defining;
  rx_ = stored.rx;
  ry_ = stored.ry;
  outline_ = std::move(stored.points);
  // Once loaded, the heads take the class's current default kinds.
  TakeDefaultHeadTypes();
}

void GmRotationAxis::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  // Any other count draws nothing, which keeps every index used below within range.
  if (surface == nullptr || outline_.size() != kOutlineCount) return;
  const std::vector<GkPoint> r = PlacePoints(outline_, preview);
  const GkPoint* drawn = r.data() + kFirstDrawn;
  // 339 - 20 + 1 gives 320 points; indices 0 to 19 and 340 to 359 form the 40-point gap.
  const int count = kLastDrawn - kFirstDrawn + 1;
  if (mode == kRenderScreen || mode == kRenderExport) {
    DrawStyledPolyline(*surface, drawn, count, RawLineStyle(), RawLineWidth());
  } else {
    surface->Polyline(drawn, count);
  }
  GmArrowHead* head0 = GetArrowHead(0);
  GmArrowHead* head1 = GetArrowHead(1);
  const GkPoint& a0 = r[kHead0From];
  const GkPoint& b0 = r[kHead0To];
  const GkPoint& a1 = r[kHead1From];
  const GkPoint& b1 = r[kHead1To];
  // For the bounds, the heads' rectangles are drawn instead of the heads.
  if (mode == kRenderBoundsPath) {
    surface->Rectangle(head0->GetHeadRect(a0.x, a0.y, b0.x, b0.y));
    surface->Rectangle(head1->GetHeadRect(a1.x, a1.y, b1.x, b1.y));
    return;
  }
  head0->Draw(surface, a0.x, a0.y, b0.x, b0.y);
  head1->Draw(surface, a1.x, a1.y, b1.x, b1.y);
}

void GmRotationAxis::Reflect(const GkPoint* p1, const GkPoint* p2) {
  if (p1 == nullptr || p2 == nullptr) return;
  GmFigure::Reflect(p1, p2);  // a mirrored figure counts as transformed
  // The centre, the defining point and the outline are mirrored in place, and the placement is
  // then rebuilt from the new centre.
  MirrorCentredOutline(*this, *p1, *p2, center_, defining_, outline_, {});
  SetMatrix(TranslationTo(center_));
  Update();
}

GmObject* GmRotationAxis::CloneFigure(GmObject* source) {
  const auto* axis = dynamic_cast<const GmRotationAxis*>(source);
  if (axis == nullptr) return nullptr;
  std::unique_ptr<GmRotationAxis> copy = MakeFigureOfKind<GmRotationAxis>(axis->GetKind());
  if (copy == nullptr) return nullptr;
  // Only the centre and the defining point are copied; the outline and radii are computed again.
  copy->SetRotationEllipse(axis->center_.x, axis->center_.y, axis->defining_.x, axis->defining_.y);
  return copy.release();
}
