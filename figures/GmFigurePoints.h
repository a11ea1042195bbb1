#pragma once
// Geometry kept in local coordinates around a point of the page (an
// origin, a centre): taking page points there and back, placing local
// points on the page as a figure is shown, and making a figure of a kind
// for a copy. Shared by every figure family that stores its points so.

#include <memory>
#include <vector>

#include "model/GmFigure.h"
#include "model/GmModelManager.h"
#include "platform/GkGeometry.h"

/// a + b and a - b, each coordinate saturating at the int range (stored
/// coordinates can be anything).
GkPoint AddPoints(GkPoint a, GkPoint b);
GkPoint SubtractPoints(GkPoint a, GkPoint b);

/// Page points relative to origin, and local points back on the page
/// (saturating).
std::vector<GkPoint> ToLocalPoints(const std::vector<GkPoint>& page, GkPoint origin);
std::vector<GkPoint> ToPagePoints(const std::vector<GkPoint>& local, GkPoint origin);

/// The placement that puts local (0, 0) on page point p.
GkMatrix TranslationTo(GkPoint p);

/// A local point through the placement alone, truncated (for bounds).
GkPoint TransformToPage(const GmFigure& figure, GkPoint local);

/// A new figure of a kind from the factory, as class Figure; null when the
/// factory makes none of that class.
template <typename Figure>
std::unique_ptr<Figure> MakeFigureOfKind(int kind) {
  std::unique_ptr<GmObject> made(GmModelManager::GetInstance().GetFactory().CreateObject(kind));
  if (dynamic_cast<Figure*>(made.get()) == nullptr) return nullptr;
  return std::unique_ptr<Figure>(static_cast<Figure*>(made.release()));
}
