/*
 * Makes the square tool a rectangle tool whose free corner is forced onto the slope +1 diagonal
 * through the start.
 */
#include "controllers/GcDrawSquareController.h"

#include <cstdlib>

#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawSquareController::GcDrawSquareController()
    : GcDrawRectangleController({.command = kCmdDrawSquare,
                                 .guidanceText = kStrGuideSquare,
                                 .stepCount = 2,
                                 .prototypeKind = kKindPolygon,
                                 .offersFixStart = true}) {}

GkPoint GcDrawSquareController::FreeCorner(GkPoint start, GkPoint p) const {
  // Page points: the offsets and their sums stay well inside int.
  const int dx = p.x - start.x;
  const int dy = p.y - start.y;
  // Example: start (0,0) and p (30,-40) give |dy| 40 >= |dx| 30, so t = -40 and the corner is
  // (-40,-40). On a tie, dy wins.
  const int t = std::abs(dy) >= std::abs(dx) ? dy : dx;
  return {start.x + t, start.y + t};
}
