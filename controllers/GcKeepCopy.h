#pragma once
// "元の図形を残す": three switches for the whole program, one for the
// flips and symmetric moves, one for the rotations and one for scaling,
// each set by its edit page. While a change's switch is on, every object
// it changes first leaves an unchanged copy of itself on the page.

class GmObject;

enum class GcKeepCopy { kSymmetry, kRotation, kScaling };

void GcSetKeepCopy(GcKeepCopy change, bool on);
bool GcKeepsCopy(GcKeepCopy change);

/// Puts an unchanged copy of object on top of the page without an undo
/// step of its own: the snapshot the change took before covers it.
void GcLeaveCopy(GmObject* object);
/// GcLeaveCopy when the change's switch is on.
void GcLeaveCopyIfKept(GcKeepCopy change, GmObject* object);
