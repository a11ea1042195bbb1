/*
 * Checks the view manager's duties over its lifetime. While it runs, Idle makes the model's
 * factory delete discarded objects. Stop deletes what is still waiting. After stopping, a
 * discarded object's last logged event is its release, not its deletion. Making a view active
 * installs it as the hit-test view, and clearing the active view or destroying the manager removes
 * it.
 */
#include "views/GvViewManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/TestObject.h"
#include "../common/ViewTestKit.h"

namespace {

/// An object that reports its release and deletion.
class Witness : public TestObject {
 public:
  Witness(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  // Logs its deletion and release, so the test can tell a deleted object from one only released.
  ~Witness() override { log_.push_back("deleted " + name_); }
  void ReleaseResources() override { log_.push_back("released " + name_); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST_F(ViewTest, IdleReachesTheFactoryWhileTheManagersRunAndStopDeletesTheRest) {
  GmModelManager& model = Model();
  Views().Start();
  model.GetFactory().Discard(new Witness("a", log));
  Views().Idle();
  EXPECT_EQ(log.back(), "deleted a");

  model.GetFactory().Discard(new Witness("b", log));
  Views().Stop();
  model.Stop();
  EXPECT_EQ(log.back(), "deleted b");
  model.GetFactory().Discard(new Witness("c", log));
  Views().Idle();  // no longer listening
  EXPECT_EQ(log.back(), "released c");
}

TEST_F(ViewTest, TheActiveViewServesTheHitTests) {
  FakeView view;
  Views().SetActiveView(&view);
  EXPECT_EQ(GmHitTestView::Installed(), &view);
  Views().SetActiveView(nullptr);
  EXPECT_EQ(GmHitTestView::Installed(), nullptr);
  Views().SetActiveView(&view);
  GvViewManager::DestroyInstance();
  EXPECT_EQ(GmHitTestView::Installed(), nullptr);
}

}  // namespace
