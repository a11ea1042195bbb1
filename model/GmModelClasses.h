#pragma once
// Makes the model's own serializable classes known to the archive.

/// Registers the base and group classes; figure kinds register with their
/// own units. Safe to call more than once.
void RegisterModelClasses();
