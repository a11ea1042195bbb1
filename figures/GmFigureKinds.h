#pragma once
// The figure kinds this program knows, made known to the factory (by
// kind) and to the archive (by class name) at once.

/// Registers every figure family. Safe to call more than once; the
/// document calls it, so every page that is read or drawn knows them.
void RegisterFigureKinds();

/// The lines, polylines and curves.
void RegisterLineKinds();

/// The polygons and the ellipse family (ellipses, arcs, sectors, and the
/// triangle with its circle).
void RegisterShapeKinds();

/// The solids: cones and cylinders, pyramids and prisms.
void RegisterSolidKinds();
/// The angle and side marks, the rotation sign and the points.
void RegisterMarkKinds();
/// The scales and free drawing: grids, number lines, free-hand strokes,
/// sprays and paint fills.
void RegisterNumberLineKinds();
/// Texts and formulas.
void RegisterTextKinds();
