#pragma once
// The oblique ellipse drawn as a polygon: a GmPolygon under its own class
// name and kind, so that copies and files keep telling it apart.

#include "figures/GmPolygon.h"

class GmSolidEllipse : public GmPolygon {
  GK_DECLARE_CLASS()

 public:
  GmSolidEllipse();
};
