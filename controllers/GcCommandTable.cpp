/*
 * Holds the fixed tables that map command numbers to controller kinds and zoom factors, and
 * answers lookups on them. kToolCommands pairs each tool command with the kind it activates and
 * the scope of tools that offer it, and GcFindToolCommand searches it by id. GcLifecycleOfKind
 * sorts a kind into selection, one-shot, selection-like or sticky by its presence in two small
 * lists, with sticky as the fallback. GcZoomCommandFor walks the ascending zoom steps and stops at
 * the first one the zoom does not exceed.
 */
#include "controllers/GcCommandTable.h"

#include <algorithm>
#include <array>

#include "controllers/GcControllerKind.h"

namespace {

// Short aliases so each table row fits on one line.
constexpr GcCommandScope kAll = GcCommandScope::kAllTools;
constexpr GcCommandScope kSel = GcCommandScope::kSelectionTools;

// Rows are searched front to back by GcFindToolCommand, so an id listed twice would resolve to its
// earliest row; GcToolCommands hands out the rows in this order.
constexpr GcToolCommand kToolCommands[] = {
    // Draw > Lines.
    {kCmdDrawFreeLine, kControllerDrawLine, kAll},
    {kCmdDrawPerpendicular, kControllerDrawPerpendicularLine, kAll},
    {kCmdDrawParallel, kControllerDrawParallelLine, kAll},
    {kCmdDrawAngleLine, kControllerDrawProtractor, kAll},
    {kCmdDrawPolyline, kControllerDrawChartLine, kAll},
    {kCmdDrawSpline, kControllerDrawSplineCurve, kAll},
    {kCmdDrawBezier, kControllerDrawBezierCurve, kAll},
    {kCmdDrawDiagonal, kControllerDrawDiagonalLine, kAll},
    // Draw > Quadrilaterals, Triangles, Polygons.
    {kCmdDrawSquare, kControllerDrawSquare, kAll},
    {kCmdDrawRectangle, kControllerDrawRectangle, kAll},
    {kCmdDrawParallelogram, kControllerDrawParallelogram, kAll},
    {kCmdDrawInCircle, kControllerDrawInCircle, kAll},
    {kCmdDrawCircumCircle, kControllerDrawCircumCircle, kAll},
    {kCmdDrawCentroid, kControllerDrawCentroid, kAll},
    {kCmdDrawIncentre, kControllerDrawIncentre, kAll},
    {kCmdDrawCircumcentre, kControllerDrawCircumcentre, kAll},
    {kCmdDrawRegularPolygon, kControllerDrawRegularPolygon, kAll},
    {kCmdDrawPolygon, kControllerDrawPolygon, kAll},
    {kCmdDrawRightTriangle, kControllerDrawRightAngledTriangle, kAll},
    // Draw > Circles, circles through three points.
    {kCmdDrawCircle, kControllerDrawCircle, kAll},
    {kCmdDrawSector, kControllerDrawSector, kAll},
    {kCmdDrawArc, kControllerDrawArc, kAll},
    {kCmdDrawEllipse, kControllerDrawEllipse, kAll},
    {kCmdDrawEllipseSector, kControllerDrawEllipseSector, kAll},
    {kCmdDrawEllipseArc, kControllerDrawEllipseArc, kAll},
    {kCmdDrawThreePointCircle, kControllerDrawThreeCircle, kAll},
    {kCmdDrawThreePointSector, kControllerDrawThreeSector, kAll},
    {kCmdDrawThreePointArc, kControllerDrawThreeArc, kAll},
    // Draw > Tangents and centre lines.
    {kCmdDrawTangent, kControllerTangentLine, kAll},
    {kCmdDrawCentrePoint, kControllerDrawCenterPoint, kAll},
    {kCmdDrawDiameter, kControllerDrawDiameterLine, kAll},
    {kCmdDrawRadius, kControllerDrawRadiusLine, kAll},
    // Draw > Fill, spray, free hand; grid.
    {kCmdDrawPaint, kControllerDrawPaint, kAll},
    {kCmdDrawSpray, kControllerDrawSpray, kAll},
    {kCmdDrawFreeHand, kControllerDrawHandDraw, kAll},
    {kCmdDrawGrid, kControllerDrawGrid, kAll},
    // Draw > Marks.
    {kCmdDrawAngleMark, kControllerDrawAngle, kAll},
    {kCmdDrawGeneralAngleMark, kControllerDrawGeneralAngle, kAll},
    {kCmdDrawRightAngleMark, kControllerDrawRightAngle, kAll},
    {kCmdDrawAngleSize, kControllerDrawAngleSize, kAll},
    {kCmdDrawSideMark, kControllerDrawSide, kAll},
    {kCmdDrawEqualLengthMark, kControllerDrawMuchMark, kAll},
    {kCmdDrawRotationSign, kControllerDrawRotationAxis, kAll},
    // Draw > Points, dividing points and bisectors.
    {kCmdDrawBlackPoint, kControllerDrawBlackPoint, kAll},
    {kCmdDrawWhitePoint, kControllerDrawWhitePoint, kAll},
    {kCmdDrawCrossPoint, kControllerDrawXPoint, kAll},
    {kCmdDrawInnerDivision, kControllerDrawDividingPoint, kAll},
    {kCmdDrawOuterDivision, kControllerDrawExternDividingPoint, kAll},
    {kCmdDrawPerpendicularBisector, kControllerDrawPerpendBisector, kAll},
    {kCmdDrawAngleBisector, kControllerDrawAngleBisector, kAll},
    // Draw > Solids.
    {kCmdDrawCone, kControllerDrawPitchCone, kAll},
    {kCmdDrawCylinder, kControllerDrawColumn, kAll},
    {kCmdDrawTriangularPyramid, kControllerDrawTriangleCone, kAll},
    {kCmdDrawTriangularPrism, kControllerDrawTrianglePole, kAll},
    {kCmdDrawSquarePyramid, kControllerDrawSquareCone, kAll},
    {kCmdDrawSquarePrism, kControllerDrawSquarePole, kAll},
    {kCmdDrawSolidEllipse, kControllerDrawSolidEllipse, kAll},
    // Draw > Text and formulas (kCmdEditFormula edits a formula; no menu item).
    {kCmdDrawText, kControllerDrawString, kAll},
    {kCmdDrawFormula, kControllerDrawNumericString, kAll},
    {kCmdDrawVertexNames, kControllerDrawAngleString, kAll},
    {kCmdEditFormula, kControllerEditNumericString, kAll},
    // Draw > Function graphs, number lines.
    {kCmdDrawAxes, kControllerGraphAxis, kAll},
    {kCmdGraphAdd, kControllerGraphAddGraph, kAll},
    {kCmdGraphDelete, kControllerGraphDeleteGraph, kAll},
    {kCmdGraphList, kControllerGraphListGraph, kAll},
    {kCmdDrawNumberLine, kControllerDrawNumberLine, kAll},
    {kCmdDrawDomain, kControllerDrawDomain, kAll},
    // Modify > Vertices.
    {kCmdEditVertex, kControllerEditVertex, kAll},
    {kCmdDeleteVertex, kControllerDeleteVertex, kAll},
    {kCmdAddVertex, kControllerAddVertex, kAll},
    // Draw > End drawing: back to the selection tool.
    {kCmdEndDrawing, kControllerNeutral, kAll},

    // Modify > Symmetry.
    {kCmdFlipHorizontal, kControllerFlipHorizontal, kSel},
    {kCmdFlipVertical, kControllerFlipVertical, kSel},
    {kCmdLineSymmetry, kControllerLineMove, kSel},
    {kCmdPointSymmetry, kControllerPointMove, kSel},
    // Modify > Order and grouping.
    {kCmdGroup, kControllerGroup, kSel},
    {kCmdUngroup, kControllerUnGroup, kSel},
    {kCmdBringToFront, kControllerMoveMaxFront, kSel},
    {kCmdSendToBack, kControllerMoveMaxBack, kSel},
    {kCmdBringForward, kControllerMoveFront, kSel},
    {kCmdSendBackward, kControllerMoveBack, kSel},
    // Palette: scale by percent.
    {kCmdScaleByPercent, kControllerScaling, kSel},
    // Modify > Rotation; palette: rotate left / right by the entered angle.
    {kCmdRotateLeft90, kControllerRotateLeft90, kSel},
    {kCmdRotateRight90, kControllerRotateRight90, kSel},
    {kCmdRotateFree, kControllerRotate, kSel},
    {kCmdRotateVertical, kControllerRotateVertical, kSel},
    {kCmdRotateHorizontal, kControllerRotateHorizontal, kSel},
    {kCmdRotateLeftBy, kControllerRotateLeft, kSel},
    {kCmdRotateRightBy, kControllerRotateRight, kSel},
    // Edit > Insert new embedded object; editing one (no menu item).
    {kCmdInsertObject, kControllerDrawOleObject, kSel},
    {kCmdEditEmbeddedObject, kControllerEditOleObject, kSel},
};

// Must stay sorted by factor ascending: GcZoomCommandFor returns the first step the zoom fits
// under, so a larger step placed early would shadow the smaller ones after it.
constexpr GcZoomCommand kZoomCommands[] = {
    {kCmdZoom30, 0.3f}, {kCmdZoom50, 0.5f}, {kCmdZoom100, 1.0f}, {kCmdZoom150, 1.5f},
    {kCmdZoom200, 2.0f}, {kCmdZoom300, 3.0f}, {kCmdZoom400, 4.0f}, {kCmdZoom500, 5.0f},
};

// Kinds that finish their work inside Activate. This list is checked before kSelectionLikeKinds,
// so a kind placed in both would count as one-shot.
constexpr std::array kOneShotKinds{
    kControllerFlipHorizontal, kControllerFlipVertical, kControllerGroup,         kControllerUnGroup,
    kControllerRotateLeft90,   kControllerRotateRight90, kControllerRotateRight,  kControllerRotateLeft,
    kControllerDrawOleObject,  kControllerEditOleObject,
};
// Kinds that act and then stay active as a selection tool; any kind in neither list, other than
// the neutral one, is sticky.
constexpr std::array kSelectionLikeKinds{
    kControllerMoveMaxFront, kControllerMoveMaxBack, kControllerMoveFront,
    kControllerMoveBack,     kControllerScaling,     kControllerRotate,
};

// The tolerance also lets a zoom slightly above a step map to it: 1.0009 still finds kCmdZoom100,
// while 1.002 moves on to kCmdZoom150.
constexpr float kZoomTolerance = 1e-3f;

}  // namespace

// The span views the static constexpr array, so it stays valid for the whole run.
std::span<const GcToolCommand> GcToolCommands() { return kToolCommands; }

const GcToolCommand* GcFindToolCommand(UINT id) {
  // Linear scan over the constant table, comparing ids only.
  const auto it = std::find_if(std::begin(kToolCommands), std::end(kToolCommands),
                               [id](const GcToolCommand& c) { return c.id == id; });
  // Null when no row matches, for instance for a zoom command id, which lives in the other table.
  return it == std::end(kToolCommands) ? nullptr : &*it;
}

// The neutral kind is tested first, then the one-shot list, then the selection-like list; this
// order decides the answer for a kind that appears in more than one.
GcToolLifecycle GcLifecycleOfKind(int kind) {
  if (kind == kControllerNeutral) return GcToolLifecycle::kSelection;
  if (std::find(kOneShotKinds.begin(), kOneShotKinds.end(), kind) != kOneShotKinds.end()) {
    return GcToolLifecycle::kOneShot;
  }
  if (std::find(kSelectionLikeKinds.begin(), kSelectionLikeKinds.end(), kind) != kSelectionLikeKinds.end()) {
    return GcToolLifecycle::kSelectionLike;
  }
  // Every other kind, each drawing tool included, stays active after each figure.
  return GcToolLifecycle::kSticky;
}

std::span<const GcZoomCommand> GcZoomCommands() { return kZoomCommands; }

const GcZoomCommand* GcZoomCommandFor(float zoom) {
  for (const GcZoomCommand& step : kZoomCommands) {
    if (zoom <= step.factor + kZoomTolerance) return &step;
  }
  return nullptr;
}
