#pragma once
// How each controller kind that exists is made; the application registers
// them when it starts.

class GcControllerTable;

void RegisterControllerKinds(GcControllerTable& table);

/// The tools that draw lines, polylines and curves.
void RegisterLineToolKinds(GcControllerTable& table);

/// The tools that draw polygons, circles, ellipses, arcs and sectors.
void RegisterShapeToolKinds(GcControllerTable& table);
/// The tools that draw cones, cylinders, pyramids and prisms.
void RegisterSolidToolKinds(GcControllerTable& table);
/// The point tools and the rotation sign tool.
void RegisterPointToolKinds(GcControllerTable& table);
/// The tools that draw grids, number lines, free-hand strokes, sprays and
/// paint fills, and the number line's domain tool.
void RegisterNumberLineToolKinds(GcControllerTable& table);
/// The construction tools: lines against picked sides, tangents, centres,
/// dividing points, angle and side marks, diagonals, triangle centres.
void RegisterConstructionToolKinds(GcControllerTable& table);
/// The edit tools: flips, symmetric moves, rotations, scaling, stacking
/// order, groups and vertices.
void RegisterEditToolKinds(GcControllerTable& table);
/// The text and formula tools, their editors and the vertex-name tool.
void RegisterTextToolKinds(GcControllerTable& table);
