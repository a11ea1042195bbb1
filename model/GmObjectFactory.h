#pragma once
// Creates page objects by kind number (the number stored in files and used
// by the tools), clones them through their stored form, and keeps removed
// objects alive until the application is idle, so an object removed while
// a message is handled stays valid until that message is done.

#include <map>
#include <set>

#include "support/GkWindowEventReceiver.h"

class GmGroup;
class GmObject;

/// Kind numbers of the page objects.
enum GmObjectKind : int {
  kRectangleKind = 1, kArcKind = 3, kEllipseKind = 4, kPolygonKind = 5, kPolylineKind = 6,
  kSolidEllipseKind = 7, kSplineCurveKind = 8, kAngleKind = 9, kBlackPointKind = 10, kWhitePointKind = 11,
  kXPointKind = 12, kMarkKind = 13, kSideKind = 14, kSectorKind = 15, kTangentKind = 16, kGridKind = 17,
  kLineKind = 18, kHandDrawKind = 19, kPaintKind = 20, kSprayKind = 21, kTriangleKind = 22, kSquareKind = 23,
  kColumnKind = 24, kStringKind = 25, kNumericStringKind = 26, kOleObjectKind = 27, kAxisKind = 28,
  kFunctionKind = 29, kFunctionNumericStringKind = 30, kFunctionGroupKind = 31, kNumberLineKind = 32,
  kRotationAxisKind = 33,
};

class GmObjectFactory : public GkWindowEventReceiver {
 public:
  using Creator = GmObject* (*)();

  /// Each figure kind registers how it is made (a later registration of
  /// the same kind replaces the earlier one).
  static void RegisterKind(int kind, Creator create);

  GmObjectFactory() = default;
  GmObjectFactory(const GmObjectFactory&) = delete;
  GmObjectFactory& operator=(const GmObjectFactory&) = delete;
  ~GmObjectFactory() override;

  /// A new default object of the kind; null for a kind nobody registered.
  GmObject* CreateObject(int kind) const;
  /// A new empty group (the kind is not used).
  GmGroup* CreateGroup(int kind) const;
  /// A copy made by writing the object and reading it back into a new one
  /// of the same kind; null when that fails.
  GmObject* CloneBySerialization(GmObject* object) const;

  /// Takes ownership of a removed object; discarding it again does nothing.
  void Discard(GmObject* object);
  bool IsDiscarded(const GmObject* object) const { return discarded_.count(const_cast<GmObject*>(object)) != 0; }

  /// Deletes every discarded object, also those discarded meanwhile.
  void OnIdle() override;

 private:
  static std::map<int, Creator>& Kinds();
  std::set<GmObject*> discarded_;
};
