/*
 * Tests how GmObjectDatabase announces additions, changes and removals, defers deletion to the
 * factory's idle pass, clears without notifications, and snaps points. Marker logs its release and
 * deletion into a shared vector and pulls a point onto itself when both coordinates lie within its
 * reach. ModelLog writes each event with the object's name into the same vector, so one log shows
 * the exact order of notifications, releases and deletions. TearDown destroys the GmModelManager
 * instance, so every test starts with an empty model.
 */
#include "model/GmObjectDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GmModelEventReceiver.h"
#include "model/GmModelManager.h"
#include "../common/TestObject.h"
#include "model/GmObject.h"

namespace {

/// An object that reports its deletion and can pull nearby points onto itself.
class Marker : public TestObject {
 public:
  Marker(std::string name, std::vector<std::string>& log, GkPoint at = {}, int reach = -1)
      : name_(std::move(name)), log_(log), at_(at), reach_(reach) {}
  ~Marker() override { log_.push_back("deleted " + name_); }
  void ReleaseResources() override { log_.push_back("released " + name_); }
  // Each coordinate is checked separately, a square reach. With the default reach of -1 no
  // distance is small enough, so such a marker never snaps.
  bool SnapPoint(GkPoint* p) override {
    if (std::abs(p->x - at_.x) > reach_ || std::abs(p->y - at_.y) > reach_) return false;
    *p = at_;
    return true;
  }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  GkPoint at_;
  int reach_;
};

class ModelLog : public GmModelEventReceiver {
 public:
  explicit ModelLog(std::vector<std::string>& log) : log_(log) {}
  void OnObjectAdded(GmObject* o) override { log_.push_back("added " + NameOf(o)); }
  void OnObjectRemoved(GmObject* o) override { log_.push_back("removed " + NameOf(o)); }
  void OnObjectChanged(GmObject* o) override { log_.push_back("changed " + NameOf(o)); }

 private:
  // Assumes every object announced here is a Marker; a null object is logged as "null".
  static std::string NameOf(GmObject* o) { return o ? static_cast<Marker*>(o)->Name() : "null"; }
  std::vector<std::string>& log_;
};

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { Database().AddReceiver(&listener); }
  void TearDown() override { GmModelManager::DestroyInstance(); }
  static GmObjectDatabase& Database() { return GmModelManager::GetInstance().GetDatabase(); }
  Marker* Make(const std::string& name, GkPoint at = {}, int reach = -1) { return new Marker(name, log, at, reach); }

  std::vector<std::string> log;
  ModelLog listener{log};
};

// Removal announces the object, releases its resources, then announces null. The object stays
// allocated and marked discarded until the factory's idle pass deletes it.
TEST_F(DatabaseTest, RemovingTellsTheObjectThenNullAndKeepsItAliveUntilIdle) {
  Marker* a = Make("a");
  Marker* b = Make("b");
  Database().AddObject(a, false);
  Database().AddObject(b, false);
  Database().ObjectChanged(a);
  Database().RemoveObject(a, false);
  EXPECT_EQ(log, (std::vector<std::string>{"added a", "added b", "changed a", "removed a", "released a", "removed null"}));
  EXPECT_EQ(Database().GetObjects(), (std::vector<GmObject*>{b}));
  EXPECT_TRUE(GmModelManager::GetInstance().GetFactory().IsDiscarded(a));

  log.clear();
  GmModelManager::GetInstance().GetFactory().OnIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"deleted a"}));
}

// Neither an object that was never added nor null produces any event.
TEST_F(DatabaseTest, RemovingAnObjectNotOnThePageDoesNothing) {
  Marker stranger("stranger", log);
  Database().RemoveObject(&stranger, false);
  Database().RemoveObject(nullptr, false);
  EXPECT_TRUE(log.empty());
}

// The second, nested removal inside the notification must leave the page empty without failing.
TEST_F(DatabaseTest, ListenerThatRemovesTheObjectWhileToldIsSafe) {
  Marker* a = Make("a");
  Database().AddObject(a, false);
  struct Remover : GmModelEventReceiver {
    void OnObjectRemoved(GmObject* o) override {
      if (o) GmModelManager::GetInstance().GetDatabase().RemoveObject(o, false);
    }
  } remover;
  Database().AddReceiver(&remover);
  Database().RemoveObject(a, false);
  EXPECT_TRUE(Database().GetObjects().empty());
  Database().RemoveReceiver(&remover);
}

// Clearing releases each object in page order but announces nothing.
TEST_F(DatabaseTest, ClearDiscardsEverythingWithoutNotifications) {
  Database().AddObject(Make("a"), false);
  Database().AddObject(Make("b"), false);
  log.clear();
  GmModelManager::GetInstance().ClearModel();
  EXPECT_TRUE(Database().GetObjects().empty());
  EXPECT_EQ(log, (std::vector<std::string>{"released a", "released b"}));
}

// Objects are asked bottom first. (110,110) is within 50 of both low and high, and low answers
// first with (100,100). (165,165) is 65 from low but 45 from high, so it goes to (120,120).
// Nothing reaches (3000,3000), which comes back unchanged.
TEST_F(DatabaseTest, SnapPointAsksObjectsFromTheBottomUntilOneTakesIt) {
  Database().AddObject(Make("far", {5000, 5000}, 10), false);
  Database().AddObject(Make("low", {100, 100}, 50), false);
  Database().AddObject(Make("high", {120, 120}, 50), false);
  EXPECT_EQ(Database().SnapPoint({110, 110}), (GkPoint{100, 100}));
  EXPECT_EQ(Database().SnapPoint({165, 165}), (GkPoint{120, 120}));
  EXPECT_EQ(Database().SnapPoint({3000, 3000}), (GkPoint{3000, 3000}));
}

// A second Discard of the same object adds no second release, and a second idle pass deletes
// nothing more.
TEST_F(DatabaseTest, DiscardingTwiceReleasesOnce) {
  GmObjectFactory& factory = GmModelManager::GetInstance().GetFactory();
  Marker* a = Make("a");
  factory.Discard(a);
  factory.Discard(a);
  factory.OnIdle();
  factory.OnIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"released a", "deleted a"}));
}

}  // namespace
