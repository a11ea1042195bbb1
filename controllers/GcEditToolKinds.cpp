/*
 * Fills the controller table with one creator per editing tool kind: flips, line and point moves,
 * quarter and free rotations, scaling, stacking order, grouping and the three vertex tools. Each
 * creator is a lambda that builds a new controller with std::make_unique every time it runs, so
 * the table holds ways to make controllers rather than controllers themselves. A kind can be made
 * through the table only after this function has given it a creator.
 */
#include <memory>

#include "controllers/GcBaseRotateController.h"
#include "controllers/GcBaseSymmetricMove.h"
#include "controllers/GcControllerKind.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcEditVertex.h"
#include "controllers/GcGroupController.h"
#include "controllers/GcMoveController.h"
#include "controllers/GcRotateVHController.h"
#include "controllers/GcScalingController.h"

// The caller's table is filled in place; each call below binds one kind constant to a lambda that
// takes no arguments and returns a new controller of that kind's class.
void RegisterEditToolKinds(GcControllerTable& table) {
  table.SetCreator(kControllerFlipHorizontal, [] { return std::make_unique<GcFlipHorizontalController>(); });
  table.SetCreator(kControllerFlipVertical, [] { return std::make_unique<GcFlipVerticalController>(); });
  table.SetCreator(kControllerLineMove, [] { return std::make_unique<GcLineMoveController>(); });
  table.SetCreator(kControllerPointMove, [] { return std::make_unique<GcPointMoveController>(); });
  table.SetCreator(kControllerRotateLeft90, [] { return std::make_unique<GcRotateLeft90Controller>(); });
  table.SetCreator(kControllerRotateRight90, [] { return std::make_unique<GcRotateRight90Controller>(); });
  table.SetCreator(kControllerRotateLeft, [] { return std::make_unique<GcRotateLeftController>(); });
  table.SetCreator(kControllerRotateRight, [] { return std::make_unique<GcRotateRightController>(); });
  // Vertical and horizontal rotation share GcRotateVHController; the kind decides only which
  // Direction its constructor gets.
  table.SetCreator(kControllerRotateVertical, [] {
    return std::make_unique<GcRotateVHController>(GcRotateVHController::Direction::kVertical);
  });
  table.SetCreator(kControllerRotateHorizontal, [] {
    return std::make_unique<GcRotateVHController>(GcRotateVHController::Direction::kHorizontal);
  });
  table.SetCreator(kControllerScaling, [] { return std::make_unique<GcScalingController>(); });
  table.SetCreator(kControllerMoveMaxFront, [] { return std::make_unique<GcMoveMaxFrontController>(); });
  table.SetCreator(kControllerMoveMaxBack, [] { return std::make_unique<GcMoveMaxBackController>(); });
  table.SetCreator(kControllerMoveFront, [] { return std::make_unique<GcMoveFrontController>(); });
  table.SetCreator(kControllerMoveBack, [] { return std::make_unique<GcMoveBackController>(); });
  table.SetCreator(kControllerGroup, [] { return std::make_unique<GcGroupController>(); });
  table.SetCreator(kControllerUnGroup, [] { return std::make_unique<GcUnGroupController>(); });
  // The edit, add and delete vertex kinds get three classes built on GcEditVertex, which differ in
  // command, guidance text, step count and click handling.
  table.SetCreator(kControllerEditVertex, [] { return std::make_unique<GcEditVertex>(); });
  table.SetCreator(kControllerAddVertex, [] { return std::make_unique<GcAddVertex>(); });
  table.SetCreator(kControllerDeleteVertex, [] { return std::make_unique<GcDeleteVertex>(); });
}
