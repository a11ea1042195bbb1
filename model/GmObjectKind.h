#pragma once
// The kinds of page objects: the number stored in files and used by the
// factory and the tools to make an object. Each name follows the class
// (GmLine is kKindLine). Kind 2 and kinds above 33 make nothing; groups
// have no kind of their own (they are told by their category).

enum GmObjectKind : int {
  kKindRectangle = 1,
  kKindArc = 3,
  kKindEllipse = 4,
  kKindPolygon = 5,
  kKindPolyline = 6,
  kKindSolidEllipse = 7,
  kKindSplineCurve = 8,
  kKindAngle = 9,
  kKindBlackPoint = 10,
  kKindWhitePoint = 11,
  kKindXPoint = 12,
  kKindMark = 13,
  kKindSide = 14,
  kKindSector = 15,
  kKindTangent = 16,
  kKindGrid = 17,
  kKindLine = 18,
  kKindHandDraw = 19,
  kKindPaint = 20,
  kKindSpray = 21,
  kKindTriangle = 22,
  kKindSquare = 23,
  kKindColumn = 24,
  kKindString = 25,
  kKindNumericString = 26,
  kKindOleObject = 27,
  kKindAxis = 28,
  kKindFunction = 29,
  kKindFunctionNumericString = 30,
  kKindFunctionGroup = 31,
  kKindNumberLine = 32,
  kKindRotationAxis = 33,
};
