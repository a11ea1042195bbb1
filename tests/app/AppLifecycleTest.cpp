/*
 * Starts the model, view and controller managers through the shared routing fixture and runs one
 * object through the database and the selection. It then stops the managers, checking that the
 * controller is deactivated and terminated and that every manager holder is emptied.
 */
#include "app/AppLifecycle.h"

#include <gtest/gtest.h>

#include "../common/RoutingTestKit.h"
#include "../common/TestObject.h"
#include "model/GmObject.h"

namespace {

// Sets a flag the test owns when destroyed, so the test sees exactly when the object is deleted.
class Doomed : public TestObject {
 public:
  explicit Doomed(bool& deleted) : deleted_(deleted) {}
  ~Doomed() override { deleted_ = true; }

 private:
  bool& deleted_;
};

TEST_F(RoutingTest, ManagersStartModelViewControllerAndStopInReverse) {
  AddController(kControllerNeutral, "neutral");
  StartManagers();
  EXPECT_EQ(Controllers().GetActiveController(), ControllerOf(kControllerNeutral));

  // The factory hears idle time and the selection hears the model.
  bool deleted = false;
  auto* object = new Doomed(deleted);
  Model().GetDatabase().AddObject(object, false);
  Controllers().GetSelection().Select(object);
  Model().GetDatabase().RemoveObject(object, false);
  EXPECT_EQ(Controllers().GetSelection().GetCount(), 0);
  // Removal empties the selection at once, but the object is deleted only on the next idle pass.
  EXPECT_FALSE(deleted);
  Views().Idle();
  EXPECT_TRUE(deleted);

  log.clear();
  StopManagers();
  EXPECT_EQ(log, (EventLog{"neutral.Deactivate pending=null", "neutral.Terminate"}));
  EXPECT_FALSE(GcControllerManager::HasInstance());
  EXPECT_FALSE(GvViewManager::HasInstance());
  EXPECT_FALSE(GmModelManager::HasInstance());
}

}  // namespace
