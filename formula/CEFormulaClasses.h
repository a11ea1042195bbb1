#pragma once
// Makes the formula records known to the archive by their class names.

/// Registers every element, line and attribute class. Safe to call more
/// than once.
void RegisterFormulaClasses();
