#pragma once
// The program's string resources by number.

#include "platform/GkMessage.h"

/// String resources that are no command's (commands keep their text under
/// their own number, resources/PlotwiseCommands.h).
enum PlotwiseStringId : UINT {
  kStrMainFrame = 128,     // document template: title, names, filter, extension
  kStrIdleMessage = 57345,  // the status bar's text when nothing else is shown
  // Step texts of the tools (guidance): steps separated by a tab, then two
  // tabs and a hint.
  kStrGuideNone = 32889,  // a tool without steps of its own
  kStrGuideBlackPoint = 32917,
  kStrGuideWhitePoint = 32918,
  kStrGuideXPoint = 32919,
  kStrGuideRotationSign = 101,
  kStrGuideFreeLine = 32888,
  kStrGuidePolyline = 32909,
  kStrGuideSpline = 32910,
  kStrGuideAngleLine = 32943,
  kStrGuideBezier = 32979,
  kStrGuideSquare = 32895,
  kStrGuideRectangle = 32891,
  kStrGuideParallelogram = 61455,
  kStrGuideRegularPolygon = 32955,
  kStrGuidePolygon = 32912,
  kStrGuideRightTriangle = 61493,
  kStrGuideCircle = 32892,
  kStrGuideEllipse = 32893,
  kStrGuideSector = 32896,
  kStrGuideArc = 32894,
  kStrGuideEllipseSector = 32956,
  kStrGuideEllipseArc = 32915,
  kStrGuideThreePointCircle = 32913,
  kStrGuideThreePointSector = 32914,
  kStrGuideThreePointArc = 32916,
  kStrGuideSolidEllipse = 32950,
  // The solid tools.
  kStrGuideTriangularPyramid = 32920,
  kStrGuideTriangularPrism = 32921,
  kStrGuideSquarePyramid = 32922,
  kStrGuideSquarePrism = 32923,
  kStrGuideCone = 32924,
  kStrGuideCylinder = 32951,
  kStrGuideGrid = 32929,
  kStrGuideHandDraw = 32928,
  kStrGuideNumberLine = 61468,
  kStrGuideSpray = 32948,
  kStrGuidePaint = 32926,
  kStrGuideDomain = 61467,
  // The construction tools.
  kStrGuideParallel = 32890,
  kStrGuidePerpendicular = 32957,
  kStrGuidePerpendBisector = 32975,
  kStrGuideTangent = 32944,
  kStrGuideCentrePoint = 61456,
  kStrGuideDiameter = 61481,
  kStrGuideRadius = 61458,
  kStrGuideInnerDivision = 32931,
  kStrGuideOuterDivision = 32932,
  kStrGuideAngleMark = 32933,
  kStrGuideGeneralAngle = 32946,
  kStrGuideRightAngle = 32947,
  kStrGuideAngleSize = 61461,
  kStrGuideAngleBisector = 32952,
  kStrGuideSideMark = 32953,
  kStrGuideEqualLength = 32954,
  kStrGuideDiagonal = 61462,
  kStrGuideTriangleCentre = 32945,  // also the in-circle
  kStrGuideCircumCircle = 32930,
  // The edit tools.
  kStrGuideEditVertex = 32934,
  kStrGuideAddVertex = 32935,
  kStrGuideDeleteVertex = 32936,
  kStrGuideLineSymmetry = 32937,
  kStrGuidePointSymmetry = 32938,
  kStrGuideRotateVertical = 61464,
  kStrGuideRotateHorizontal = 61465,
  kStrGuideText = 32949,
  kStrGuideFormula = 32927,
  kStrGuideVertexNames = 61463,
  kStrGuideTextEditing = 32966,
};

/// The string table; texts come back as CP932.
const GkStringTable& PlotwiseStrings();
