#pragma once
// Answers "does this drawing cover that page point?" by drawing it for
// real, exactly as the view would, into the few device pixels around the
// point. Figures hit-test themselves through it without knowing how the
// drawing is done.

#include <functional>
#include <optional>

#include "platform/GkGeometry.h"
#include "platform/GkMapping.h"

class GkSurface;

/// Lets draw paint on a surface mapped as the view shows the page (select
/// a white pen and brush, then draw) and answers whether the pixel of page
/// point is covered. With a visible area (device pixels of the view), a
/// point whose pixel lies outside it never hits and draw is not called.
bool GkHitTestDrawing(const GkMapping& viewMapping, GkPoint page, std::optional<GkRect> visibleDevice,
                      const std::function<void(GkSurface&)>& draw);

/// The mapping hit tests use when no view is at hand: 96 dpi at zoom 1.5.
GkMapping GkDefaultHitTestMapping();
