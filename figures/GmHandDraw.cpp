/*
 * Implements the free-hand stroke. SetVertices keeps the page points relative to the first one and
 * places the figure by a translation to it. GetVertices and Render map the local points back
 * through the current placement, Serialize stores the origin and local points, and CloneFigure
 * rebuilds a stroke from the points as last set.
 */
#include "figures/GmHandDraw.h"

#include <memory>

#include "figures/GmFigurePoints.h"
#include "figures/GmPointRecords.h"
#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"

const GkClassInfo GmHandDraw::kClassInfo{"GmHandDraw", 100, &GmFigure::kClassInfo,
                                         []() -> GkObject* { return new GmHandDraw; }};

GmHandDraw::GmHandDraw() { SetKind(kKindHandDraw); }

void GmHandDraw::SetVertices(const std::vector<GkPoint>& points) {
  // Returning here keeps points.front() from being read on an empty list, so the old stroke stays.
  if (points.empty()) return;
  origin_ = points.front();
  // The translation is set before the points are made local, so both use the same origin.
  SetMatrix(TranslationTo(origin_));
  points_ = ToLocalPoints(points, origin_);
  Update();
}

void GmHandDraw::GetVertices(std::vector<GkPoint>& out) {
  // The result is appended to out, which is not cleared first.
  const std::vector<GkPoint> page = PlacePoints(points_);
  out.insert(out.end(), page.begin(), page.end());
}

void GmHandDraw::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    WriteOriginAndPoints(ar, origin_, points_);
    return;
  }
  // On load, only the origin and points are replaced, and Update is not called here.
  GmStoredPoints stored = ReadOriginAndPoints(ar);
  origin_ = stored.origin;
  points_ = std::move(stored.points);
}

void GmHandDraw::Render(GmRenderMode /*mode*/, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr || points_.empty()) return;
  const std::vector<GkPoint> page = PlacePoints(points_, preview);
  surface->Polyline(page.data(), static_cast<int>(page.size()));
}

GmObject* GmHandDraw::CloneFigure(GmObject* source) {
  const auto* stroke = dynamic_cast<const GmHandDraw*>(source);
  if (stroke == nullptr) return nullptr;
  std::unique_ptr<GmHandDraw> copy = MakeFigureOfKind<GmHandDraw>(stroke->GetKind());
  if (copy == nullptr) return nullptr;
  // The copy uses the stored origin, not the current placement, so it lands where the source was
  // last set.
  copy->SetVertices(ToPagePoints(stroke->points_, stroke->origin_));
  return copy.release();
}
