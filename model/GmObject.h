#pragma once
// Base of everything on the page. Only what the event routing needs is
// here so far; the figure base fills in placement, bounds, drawing and
// persistence.

#include "platform/GkGeometry.h"
#include "platform/GkTypes.h"

class GmObject {
 public:
  virtual ~GmObject() = default;

  /// The object's kind number (0 for groups and plain objects).
  int GetKind() const { return kind_; }

  /// Lets go of what the object holds beyond itself, when it is discarded.
  virtual void ReleaseResources() {}
  /// Moves the point onto a point of the object when it is near one;
  /// answers whether the object took the point.
  virtual BOOL SnapPoint(GkPoint* /*point*/) { return FALSE; }
  /// Whether the object plots at least one function graph (axes do).
  virtual bool HasFunctionGraphs() const { return false; }

 protected:
  void SetKind(int kind) { kind_ = kind; }

 private:
  int kind_ = 0;
};
