#pragma once
// The settings a drawing tool may offer on the settings page of the
// property palette: fix the start point (a click draws from the last
// figure's start) and fix the length (a click draws a figure as long as
// the last one). The page enables each box by what the tool offers.

class GcDrawControllerAttribute {
 public:
  virtual ~GcDrawControllerAttribute() = default;

  virtual bool CanFixStart() = 0;
  virtual void SetFixStart(bool on) = 0;
  virtual bool GetFixStart() = 0;
  virtual bool CanFixLength() = 0;
  virtual void SetFixLength(bool on) = 0;
  virtual bool GetFixLength() = 0;
};
