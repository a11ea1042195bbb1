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
/// The tools that draw grids, number lines and free-hand strokes.
void RegisterNumberLineToolKinds(GcControllerTable& table);
/// The text and formula tools, their editors and the vertex-name tool.
void RegisterTextToolKinds(GcControllerTable& table);
