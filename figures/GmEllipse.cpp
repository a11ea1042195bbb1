/*
 * Sets up and draws the full ellipse. SetEllipse builds 360 outline points, Render draws the
 * outline polygon and then the base class's part, and Reflect mirrors the geometry. CloneFigure
 * rebuilds the copy from centre and defining point.
 */
#include "figures/GmEllipse.h"

#include <memory>

#include "figures/GmFigurePoints.h"
#include "model/GmObjectKind.h"

const GkClassInfo GmEllipse::kClassInfo{"GmEllipse", 100, &GmBaseEllipse::kClassInfo,
                                        []() -> GkObject* { return new GmEllipse; }};

GmEllipse::GmEllipse() { SetKind(kKindEllipse); }

void GmEllipse::SetEllipse(int cx, int cy, int dx, int dy) {
  SetCircleGeometry({cx, cy}, {dx, dy});
  MakeArcPoints(0, 360);
  Update();
}

void GmEllipse::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  // The filled outline is drawn first, so the centre mark from the base class lies on top of it.
  RenderOutline(mode, preview, surface, true);
  GmBaseEllipse::Render(mode, preview, surface);
}

void GmEllipse::Reflect(const GkPoint* p1, const GkPoint* p2) {
  if (p1 == nullptr || p2 == nullptr) return;
  MirrorGeometry(*p1, *p2, {});
  Update();
}

GmObject* GmEllipse::CloneFigure(GmObject* source) {
  const auto* ellipse = dynamic_cast<const GmEllipse*>(source);
  if (ellipse == nullptr) return nullptr;
  // The copy is made through the factory by the source's kind, and is null if that kind does not
  // produce a GmEllipse.
  std::unique_ptr<GmEllipse> copy = MakeFigureOfKind<GmEllipse>(ellipse->GetKind());
  if (copy == nullptr) return nullptr;
  const GkPoint c = ellipse->GetCenter();
  const GkPoint d = ellipse->GetDefiningPoint();
  // The outline is rebuilt by SetEllipse rather than copied point by point.
  copy->SetEllipse(c.x, c.y, d.x, d.y);
  return copy.release();
}
