#pragma once
// The graph-list tool takes the point of the double click that opened it.

class GkSurface;

class GcGraphListReceiver {
 public:
  virtual ~GcGraphListReceiver() = default;
  virtual void OnGraphListPoint(int x, int y, GkSurface* surface) = 0;
};
