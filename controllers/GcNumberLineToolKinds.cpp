/*
 * Fills the controller table with a creator for each of six drawing tools: hand drawing, grid,
 * number line, spray, paint and domain. Each creator is keyed by its controller kind, and every
 * call to a creator returns a new controller that the caller owns through a unique_ptr.
 */
#include <memory>

#include "controllers/GcControllerKind.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcDrawDomainController.h"
#include "controllers/GcDrawGridController.h"
#include "controllers/GcDrawHandDrawController.h"
#include "controllers/GcDrawNumberLineController.h"
#include "controllers/GcDrawPaintController.h"
#include "controllers/GcDrawSprayController.h"

void RegisterNumberLineToolKinds(GcControllerTable& table) {
  table.SetCreator(kControllerDrawHandDraw, [] { return std::make_unique<GcDrawHandDrawController>(); });
  table.SetCreator(kControllerDrawGrid, [] { return std::make_unique<GcDrawGridController>(); });
  table.SetCreator(kControllerDrawNumberLine, [] { return std::make_unique<GcDrawNumberLineController>(); });
  table.SetCreator(kControllerDrawSpray, [] { return std::make_unique<GcDrawSprayController>(); });
  table.SetCreator(kControllerDrawPaint, [] { return std::make_unique<GcDrawPaintController>(); });
  table.SetCreator(kControllerDrawDomain, [] { return std::make_unique<GcDrawDomainController>(); });
}
