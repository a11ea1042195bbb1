/*
 * Tests GcSelection's notifications and rules through a logging receiver. Every object entering or
 * leaving the selection is announced one by one before a single "changed" for the whole operation.
 * Adding an object that is already selected announces nothing. Objects of kind 27 can be selected
 * only alone. Objects removed from the database drop out of the selection when it listens to the
 * database. ResetForDocument activates the neutral tool before emptying the selection.
 */
#include "controllers/GcSelection.h"

#include <gtest/gtest.h>

#include "../common/RoutingTestKit.h"
#include "views/GcSelectionEventReceiver.h"
#include "../common/TestObject.h"
#include "model/GmObject.h"

namespace {

// A TestObject with a name for the log and a kind, 18 unless one is given.
class Named : public TestObject {
 public:
  explicit Named(std::string name, int kind = 18) : name(std::move(name)) { SetKind(kind); }
  std::string name;
};

class SelectionLog : public GcSelectionEventReceiver {
 public:
  explicit SelectionLog(EventLog& log) : log_(log) {}
  void OnSelectionChanged(GmGroup*) override { log_.push_back("changed"); }
  // The cast means only Named objects may be selected while this receiver is attached.
  void OnObjectSelecting(GmObject* o) override { log_.push_back("selecting " + static_cast<Named*>(o)->name); }
  void OnObjectDeselected(GmObject* o) override { log_.push_back("deselected " + static_cast<Named*>(o)->name); }

 private:
  EventLog& log_;
};

class SelectionTest : public RoutingTest {
 protected:
  // The receiver is attached before any test action, so every event is logged.
  void SetUp() override { selection.AddReceiver(&listener); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (GmObject* o : selection.GetObjects()) names.push_back(static_cast<Named*>(o)->name);
    return names;
  }
  GcSelection selection;
  SelectionLog listener{log};
  Named a{"a"}, b{"b"}, c{"c"};
};

TEST_F(SelectionTest, ListenersHearEachObjectBeforeTheChangeAndTheWholeChangeAfter) {
  selection.Select(&a);
  selection.Add(&b);
  selection.Add(&b);  // already selected
  selection.Select(&c);
  selection.Add(&a);
  selection.Remove(&c);
  selection.Clear();
  // Select(c) deselects a and b before selecting c. Remove(c) and Clear() each end with their own
  // "changed".
  EXPECT_EQ(log, (EventLog{"selecting a", "changed", "selecting b", "changed",                    //
                           "deselected a", "deselected b", "selecting c", "changed",              //
                           "selecting a", "changed", "deselected c", "changed", "deselected a", "changed"}));
  EXPECT_TRUE(Names().empty());
}

TEST_F(SelectionTest, EmbeddedObjectsAreOnlyEverSelectedAlone) {
  // With kind 27, it is refused by Add when others are selected. Select makes it the only object,
  // and further Adds are then refused.
  Named embedded("ole", 27);
  selection.Select(&a);
  selection.Add(&embedded);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a"}));
  selection.Select(&embedded);
  selection.Add(&b);
  EXPECT_EQ(Names(), (std::vector<std::string>{"ole"}));
}

TEST_F(SelectionTest, ObjectLeavingThePageLeavesTheSelection) {
  auto* onPage = new Named("page");
  // The selection must be a database receiver to hear the removal.
  Model().GetDatabase().AddReceiver(&selection);
  Model().GetDatabase().AddObject(onPage, false);
  selection.Select(onPage);
  selection.Add(&b);
  Model().GetDatabase().RemoveObject(onPage, false);
  EXPECT_EQ(Names(), (std::vector<std::string>{"b"}));
  EXPECT_EQ(selection.GetAt(0), &b);
  // GetAt past the last object returns nullptr.
  EXPECT_EQ(selection.GetAt(1), nullptr);
  Model().GetDatabase().RemoveReceiver(&selection);
}

TEST_F(SelectionTest, ResetForDocumentSelectsNeutralAndEmptiesTheSelection) {
  AddController(kControllerNeutral, "neutral");
  AddController(50, "line");
  Controllers().SetController(ControllerOf(50));
  Controllers().GetSelection().AddReceiver(&listener);
  Controllers().GetSelection().Select(&a);
  // The log is cleared so that only the reset's events are compared.
  log.clear();
  Controllers().ResetForDocument();
  // Order: neutral is initialized, line is deactivated with neutral pending, neutral is activated,
  // then a is deselected and the change is announced.
  EXPECT_EQ(log, (EventLog{"neutral.Initialize", "line.Deactivate pending=neutral", "neutral.Activate", "deselected a",
                           "changed"}));
}

}  // namespace
