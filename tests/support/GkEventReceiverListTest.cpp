/*
 * Tests that a receiver list broadcasts to its listeners in registration order and copes with
 * listeners being added, removed or freed during a broadcast, and that a singleton is rebuilt
 * after it is destroyed. Each listener appends its name and the ping number to a shared log, then
 * runs an optional action inside the broadcast. The tests compare the log with the calls they
 * expect.
 */
#include "support/GkEventReceiverList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/GkSingleton.h"

namespace {

class Listener : public GkEventReceiver {
 public:
  virtual void OnPing(int) {}
};

/// Logs its name and then runs an optional action, inside the broadcast.
class Named : public Listener {
 public:
  Named(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void OnPing(int n) override {
    log_.push_back(name_ + std::to_string(n));
    // The action runs after logging, so a list change it makes shows up in the same broadcast's
    // log.
    if (action) action();
  }
  std::function<void()> action;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class ReceiverListTest : public ::testing::Test {
 protected:
  void Ping(int n) { list.Broadcast(&Listener::OnPing, n); }
  GkEventReceiverList<Listener> list;
  std::vector<std::string> log;
};

TEST_F(ReceiverListTest, BroadcastsInRegistrationOrderAndIgnoresDoubleAdd) {
  Named a("a", log), b("b", log);
  list.Add(&b);
  list.Add(&a);
  list.Add(&b);
  // The second Add of b is ignored and removing nullptr changes nothing, so the count stays 2.
  list.Remove(nullptr);
  Ping(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1"}));
  EXPECT_EQ(list.GetCount(), 2);
}

TEST_F(ReceiverListTest, ListenerRemovingItselfStillLetsTheOthersHear) {
  Named a("a", log), b("b", log), c("c", log);
  for (Named* n : {&a, &b, &c}) list.Add(n);
  b.action = [&] { list.Remove(&b); };
  Ping(1);
  Ping(2);
  // b still hears ping 1, since it removes itself during that call, but not ping 2.
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST_F(ReceiverListTest, ListenerRemovedAndFreedDuringBroadcastIsNotCalledAgain) {
  Named a("a", log);
  auto b = std::make_unique<Named>("b", log);
  list.Add(&a);
  list.Add(b.get());
  // a frees b while the broadcast that already holds b is running.
  a.action = [&] {
    list.Remove(b.get());
    // The log holds only "a1", so the freed b is never called.
    b.reset();
  };
  Ping(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
}

TEST_F(ReceiverListTest, ListenerAddedDuringBroadcastHearsOnlyLaterOnes) {
  Named a("a", log), late("late", log);
  list.Add(&a);
  a.action = [&] { list.Add(&late); };
  Ping(1);
  a.action = nullptr;
  Ping(2);
  // late was added during ping 1 but appears only from ping 2 on.
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "late2"}));
}

TEST_F(ReceiverListTest, SnapshotIsACopy) {
  Named a("a", log);
  list.Add(&a);
  const std::vector<Listener*> before = list.Snapshot();
  list.Remove(&a);
  EXPECT_EQ(before.size(), 1u);
  EXPECT_FALSE(list.Contains(&a));
}

struct Counter : GkSingleton<Counter> {
  Counter() { ++made; }
  // The count is static, so the test resets it before counting constructions.
  static inline int made = 0;
  int value = 0;
};

TEST(GkSingleton, CreatedOnFirstUseAndFreshAfterDestroy) {
  Counter::made = 0;
  EXPECT_FALSE(Counter::HasInstance());
  Counter::GetInstance().value = 7;
  EXPECT_EQ(Counter::GetInstance().value, 7);
  EXPECT_EQ(Counter::made, 1);
  Counter::DestroyInstance();
  EXPECT_FALSE(Counter::HasInstance());
  EXPECT_EQ(Counter::GetInstance().value, 0);
  EXPECT_EQ(Counter::made, 2);
  // Destroying again leaves no instance behind for later tests.
  Counter::DestroyInstance();
}

}  // namespace
