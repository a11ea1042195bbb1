#pragma once
// How each controller kind that exists is made; the application registers
// them when it starts.

class GcControllerTable;

void RegisterControllerKinds(GcControllerTable& table);

/// The tools that draw lines, polylines and curves.
void RegisterLineToolKinds(GcControllerTable& table);

/// The tools that draw grids, number lines and free-hand strokes.
void RegisterNumberLineToolKinds(GcControllerTable& table);
