#pragma once
// The pointer shapes the tools show over the page.

enum class GvCursor {
  kArrow,
  kCross,
  kMove,      // four arrows: the object under it can be dragged
  kSizeNWSE,  // sizing along the falling diagonal
  kSizeNESW,  // sizing along the rising diagonal
  kSizeWE,
  kSizeNS,
  kRotate,    // a corner handle turns the object
};
