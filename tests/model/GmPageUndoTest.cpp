/*
 * Tests the page in GmObjectDatabase: grouping and ungrouping, the undo history, reading the page
 * from an archive, hit testing with paint fills and the refilling of fills when figures near them
 * change. AddObject and RemoveObject with true record the page as it was before the action, which
 * Undo later restores. The fixture's Box gives each box its bounds, Describe renders the page as
 * names with groups in brackets, AddAll adds without recording, and Find searches top-level boxes
 * only.
 */
#include <gtest/gtest.h>

#include "../common/ModelTest.h"
#include "../common/TestFigures.h"
#include "../common/TestObject.h"
#include "model/GmModelEventReceiver.h"
#include "model/GmObjectDatabase.h"

namespace {

class PageTest : public ModelTest {
 protected:
  void SetUp() override { RegisterTestFigures(); }
  GmObjectDatabase& Page() { return Model().GetDatabase(); }
  /// A box with its bounds worked out, as every figure has once a tool
  /// has given it its geometry.
  TestBox* Box(const std::string& name, GkRect r = {0, 0, 1000, 1000}) {
    auto* box = new TestBox(name, r);
    box->Update();
    return box;
  }
  /// The page as names, groups as [members].
  static std::string Describe(const std::vector<GmObject*>& objects) {
    std::string text;
    for (GmObject* o : objects) {
      if (!text.empty()) text += ",";
      // Nested groups recurse, so a group holding a box and a group shows as [a,[b]].
      if (const auto* g = dynamic_cast<GmGroup*>(o)) {
        text += "[" + Describe(g->GetMembers()) + "]";
      } else {
        text += static_cast<TestBox*>(o)->name;
      }
    }
    return text;
  }
  std::string PageText() { return Describe(Page().GetObjects()); }
  void AddAll(std::initializer_list<const char*> names) {
    for (const char* n : names) Page().AddObject(Box(n), false);
  }
  TestBox* Find(const std::string& name) {
    for (GmObject* o : Page().GetObjects()) {
      if (auto* box = dynamic_cast<TestBox*>(o); box != nullptr && box->name == name) return box;
    }
    return nullptr;
  }
};

// Members keep their page order whatever order they were added in (D then B gives [B,D]), and the
// new group goes on top. The grouping is one undo step, and undoing it leaves nothing more to
// undo.
TEST_F(PageTest, GroupingKeepsStackingOrderAndUndoBringsThePageBack) {
  AddAll({"A", "B", "C", "D"});
  GmGroup* g = Model().GetFactory().CreateGroup(0);
  g->AddMember(Find("D"));
  g->AddMember(Find("B"));
  Page().GroupObjects(g);
  EXPECT_EQ(PageText(), "A,C,[B,D]");
  EXPECT_TRUE(Page().CanUndo());
  Page().Undo();
  EXPECT_EQ(PageText(), "A,B,C,D");
  EXPECT_FALSE(Page().CanUndo());
}

// Ungrouping puts the members on top in their group order; undo brings the group back in its
// place.
TEST_F(PageTest, UngroupPutsMembersOnTopAndUndoRestoresTheGroup) {
  AddAll({"A", "B", "C"});
  GmGroup* g = Model().GetFactory().CreateGroup(0);
  g->AddMember(Find("A"));
  g->AddMember(Find("B"));
  Page().GroupObjects(g);
  ASSERT_EQ(PageText(), "C,[A,B]");
  Page().UngroupObject(g);
  EXPECT_EQ(PageText(), "C,A,B");
  Page().Undo();
  EXPECT_EQ(PageText(), "C,[A,B]");
}

// The first undo returns to the page recorded before B; C's add recorded nothing, so a second undo
// restores that same page again.
TEST_F(PageTest, UndoOfAnAddRemovesItAndASecondUndoRestoresTheSameAgain) {
  AddAll({"A"});
  Page().AddObject(Box("B"), true);
  EXPECT_EQ(PageText(), "A,B");
  Page().Undo();
  EXPECT_EQ(PageText(), "A");
  Page().AddObject(Box("C"), false);
  Page().Undo();
  EXPECT_EQ(PageText(), "A");
}

TEST_F(PageTest, AnEmptyPageIsAStateToGoBackTo) {
  // Without snapshotting the empty page, Undo would bring back A.
  TestBox* a = Box("A");
  Page().AddObject(a, true);
  Page().RemoveObject(a, true);
  Page().AddObject(Box("B"), true);
  Page().Undo();
  EXPECT_EQ(PageText(), "");
}

// bad joins without a record, so the page recorded before C holds an object that cannot be read
// back. Undoing it leaves the page whole, and the next undo reaches the older step before B.
TEST_F(PageTest, AStepThatCannotBeReadBackLeavesThePageAndUndoGoesOnToOlderSteps) {
  AddAll({"A"});
  Page().AddObject(Box("B"), true);  // a good step first
  TestBox* bad = Box("bad");
  bad->poisoned = true;
  Page().AddObject(bad, false);
  Page().AddObject(Box("C"), true);  // this step cannot be read back
  Page().Undo();
  EXPECT_EQ(PageText(), "A,B,bad,C");  // never half a page
  Page().Undo();
  EXPECT_EQ(PageText(), "A");
}

// Clear and reading a page each drop the history, so undo afterwards keeps the current page.
TEST_F(PageTest, UndoAfterClearOrReadingDoesNothing) {
  Page().AddObject(Box("A"), true);
  Page().Clear();
  Page().AddObject(Box("B"), false);
  Page().Undo();
  EXPECT_EQ(PageText(), "B");

  GkMemoryStream stream;
  {
    GkArchive out(stream, GkArchive::kStoring);
    Page().Serialize(out);
  }
  Page().AddObject(Box("C"), true);
  stream.Rewind();
  GkArchive in(stream, GkArchive::kLoading);
  Page().Serialize(in);
  EXPECT_EQ(PageText(), "B");
  Page().Undo();
  EXPECT_EQ(PageText(), "B");
}

// Of the restored page only A comes back, and it is announced once with its padded bounds
// recomputed.
TEST_F(PageTest, RestoredObjectsAreUpdated) {
  struct Counter : GmModelEventReceiver {
    void OnObjectChanged(GmObject*) override { ++changes; }
    int changes = 0;
  } counter;
  Page().AddObject(Box("A", {100, 100, 300, 300}), false);
  Page().AddObject(Box("B"), true);
  Page().AddReceiver(&counter);
  Page().Undo();
  EXPECT_EQ(counter.changes, 1);
  EXPECT_EQ(Find("A")->GetBounds(), (GkRect{75, 75, 325, 325}));
  Page().RemoveReceiver(&counter);
}

// Each restore announces first the bounds of the page brought back, then those of the page it
// replaces.
TEST_F(PageTest, UndoAndRedoAnnounceTheRestoredAndTheReplacedBounds) {
  struct RestoreLog : GmModelEventReceiver {
    void OnPageRestored(const GkRect& before, const GkRect& after) override { calls.push_back({before, after}); }
    std::vector<std::pair<GkRect, GkRect>> calls;
  } restores;
  Page().AddObject(Box("A", {1000, 1000, 2000, 2000}), true);
  const GkRect withA = Find("A")->GetBounds();
  Page().AddReceiver(&restores);
  Page().Undo();
  Page().Redo();
  Page().RemoveReceiver(&restores);
  ASSERT_EQ(restores.calls.size(), 2u);
  EXPECT_EQ(restores.calls[0].first, GkRect{});  // the empty page had no bounds
  EXPECT_EQ(restores.calls[0].second, withA);
  EXPECT_EQ(restores.calls[1].first, withA);  // redo: the page with A back
  EXPECT_EQ(restores.calls[1].second, GkRect{});
  EXPECT_EQ(PageText(), "A");
}

// A load that throws partway leaves the page as before the load, here only A.
TEST_F(PageTest, ReadingABrokenPageLeavesThePageAsItWas) {
  AddAll({"A"});
  TestBox* bad = Box("bad");
  bad->poisoned = true;
  Page().AddObject(bad, false);
  GkMemoryStream stream;
  {
    GkArchive out(stream, GkArchive::kStoring);
    Page().Serialize(out);
  }
  Page().RemoveObject(bad, false);
  stream.Rewind();
  GkArchive in(stream, GkArchive::kLoading);
  EXPECT_THROW(Page().Serialize(in), GkArchiveException);
  EXPECT_EQ(PageText(), "A");
}

// A top-level object cannot be added again, nor once it sits inside a group on the page; removing
// it from the page then does nothing because it is not top level.
TEST_F(PageTest, ObjectsCannotBeAddedTwiceOrFromInsideAGroup) {
  TestBox* a = Box("A");
  EXPECT_TRUE(Page().AddObject(a, false));
  EXPECT_FALSE(Page().AddObject(a, false));
  GmGroup* g = Model().GetFactory().CreateGroup(0);
  g->AddMember(a);
  Page().GroupObjects(g);
  EXPECT_FALSE(Page().AddObject(a, false));  // inside g now
  Page().RemoveObject(a, false);             // not a top-level object: ignored
  EXPECT_FALSE(Model().GetFactory().IsDiscarded(a));
  EXPECT_EQ(PageText(), "[A]");
}

// The line is picked 40 units from it even though the fill lies above it; the fill is picked only
// where no other object is near.
TEST_F(PageTest, PaintFillsArePickedOnlyWhenNothingElseIsNear) {
  auto* fill = new TestPaint("fill", {0, 0, 10000, 10000});
  fill->Update();
  Page().AddObject(Box("line", {0, 5000, 4000, 5000}), false);
  Page().AddObject(fill, false);  // on top of the line
  EXPECT_EQ(Page().HitTestObject(2000, 5040), Find("line"));  // near the line, on the fill
  EXPECT_EQ(Page().HitTestObject(8000, 8000), fill);
  EXPECT_EQ(Page().HitTestObject(12000, 12000), nullptr);
}

// Moving a figure inside a fill's area refills that fill once and leaves a distant fill alone;
// moving one fill over another refills nothing.
TEST_F(PageTest, ChangingAFigureRefillsThePaintAroundItButNotTheOtherWay) {
  auto* fill = new TestPaint("fill", {0, 0, 5000, 5000});
  auto* far = new TestPaint("far", {20000, 20000, 20500, 20500});
  Page().AddObject(fill, false);
  Page().AddObject(far, false);
  TestBox* box = Box("box", {1000, 1000, 2000, 2000});
  Page().AddObject(box, false);
  box->Update();
  fill->updates = far->updates = 0;
  box->Move(100, 0);
  EXPECT_EQ(fill->updates, 1);
  EXPECT_EQ(far->updates, 0);
  fill->updates = 0;
  far->Move(-19000, -19000);  // now overlapping fill, but fills do not refill fills
  EXPECT_EQ(fill->updates, 0);
}

// A destructor that discards another object during the idle pass must see that object deleted in
// the same pass.
TEST_F(PageTest, DiscardingDuringIdleDeletionIsFollowedThrough) {
  struct Chained : TestObject {
    explicit Chained(GmObject* next) : next(next) {}
    ~Chained() override {
      if (next) GmModelManager::GetInstance().GetFactory().Discard(next);
    }
    GmObject* next;
  };
  bool lastDeleted = false;
  struct Last : TestObject {
    explicit Last(bool& flag) : flag(flag) {}
    ~Last() override { flag = true; }
    bool& flag;
  };
  Model().GetFactory().Discard(new Chained(new Last(lastDeleted)));
  Model().GetFactory().OnIdle();
  EXPECT_TRUE(lastDeleted);
}

// A fill inside a group is refilled like a top-level one. Once the group is removed and deleted at
// idle, moving the box must not touch the gone fill.
TEST_F(PageTest, FillsInsideGroupsAreRefilledAndThoseThatLeftAreForgotten) {
  auto* fill = new TestPaint("fill", {0, 0, 5000, 5000});
  GmGroup* group = Model().GetFactory().CreateGroup(0);
  group->AddMember(fill);
  Page().AddObject(group, false);
  TestBox* box = Box("box", {1000, 1000, 2000, 2000});
  Page().AddObject(box, false);
  fill->updates = 0;
  box->Move(100, 0);
  EXPECT_EQ(fill->updates, 1);

  Page().RemoveObject(group, false);  // the fill leaves with its group
  Model().GetFactory().OnIdle();      // and is gone
  box->Move(100, 0);                  // nothing left to refill
  EXPECT_EQ(PageText(), "box");
}

// Three figures changing in one move cause a single refill, not one per figure.
TEST_F(PageTest, AChangeOfManyFiguresRefillsAFillOnce) {
  auto* fill = new TestPaint("fill", {0, 0, 5000, 5000});
  Page().AddObject(fill, false);
  GmGroup* group = Model().GetFactory().CreateGroup(0);
  for (const char* name : {"a", "b", "c"}) group->AddMember(Box(name, {1000, 1000, 2000, 2000}));
  Page().AddObject(group, false);
  fill->updates = 0;
  group->Move(100, 0);  // three figures over the fill change
  EXPECT_EQ(fill->updates, 1);
}

// Undo rebuilds objects from their stored form, and every restored object, even two groups deep,
// is registered with the page root, so adding it again is refused.
TEST_F(PageTest, ObjectsReadBackAreOnThePageAtAnyDepth) {
  GmGroup* outer = Model().GetFactory().CreateGroup(0);
  GmGroup* inner = Model().GetFactory().CreateGroup(0);
  inner->AddMember(Box("deep"));
  outer->AddMember(inner);
  Page().AddObject(outer, false);
  Page().AddObject(Box("top"), true);
  Page().Undo();
  ASSERT_EQ(PageText(), "[[deep]]");
  const auto* restored = static_cast<const GmGroup*>(Page().GetObjects()[0]);
  const GmObject* deep = static_cast<const GmGroup*>(restored->GetAt(0))->GetAt(0);
  EXPECT_TRUE(Page().GetRoot().Holds(deep));
  EXPECT_FALSE(Page().AddObject(const_cast<GmObject*>(deep), false));
}

// Undo and Redo step back and forth through the history in any mix.
TEST_F(PageTest, UndoAndRedoWalkTheHistoryAndANewActionForgetsWhatWasUndone) {
  Page().AddObject(Box("A"), true);
  Page().AddObject(Box("B"), true);
  Page().AddObject(Box("C"), true);
  const std::vector<std::pair<void (GmObjectDatabase::*)(), std::string>> steps = {
      {&GmObjectDatabase::Undo, "A,B"}, {&GmObjectDatabase::Undo, "A"}, {&GmObjectDatabase::Undo, ""},
      {&GmObjectDatabase::Redo, "A"},   {&GmObjectDatabase::Redo, "A,B"}, {&GmObjectDatabase::Undo, "A"},
      {&GmObjectDatabase::Redo, "A,B"}, {&GmObjectDatabase::Redo, "A,B,C"},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    (Page().*steps[i].first)();
    EXPECT_EQ(PageText(), steps[i].second) << "step " << i;
  }
  // From A,B,C two undos reach A; a new recorded action then drops the undone steps, so Redo does
  // nothing and the next undo returns to A.
  EXPECT_FALSE(Page().CanRedo());
  Page().Undo();
  Page().Undo();
  EXPECT_TRUE(Page().CanRedo());
  Page().AddObject(Box("D"), true);
  EXPECT_FALSE(Page().CanRedo());
  Page().Redo();
  EXPECT_EQ(PageText(), "A,D");
  Page().Undo();
  EXPECT_EQ(PageText(), "A");
}

// A recorded step that left the page unchanged is merged, so undo does not return to an identical
// page.
TEST_F(PageTest, AStepThatChangedNothingLeavesNoEmptyUndo) {
  Page().AddObject(Box("A"), true);
  Page().TakeSnapshot();  // an action that was refused: the page stays "A"
  Page().TakeSnapshot();
  Page().AddObject(Box("B"), true);
  Page().Undo();
  EXPECT_EQ(PageText(), "A");
  Page().Undo();  // straight to the page before A, not "A" again
  EXPECT_EQ(PageText(), "");
  EXPECT_FALSE(Page().CanUndo());
}

// With a limit of one, only the most recent record is kept; Undo can be repeated and restores that
// same page each time.
TEST_F(PageTest, OneLevelKeepsTheSingleStep) {
  Page().SetUndoLimits(1, GmUndoHistory::kDefaultMemory);
  Page().AddObject(Box("A"), true);
  Page().AddObject(Box("B"), true);
  Page().Undo();
  EXPECT_EQ(PageText(), "A");
  EXPECT_FALSE(Page().CanUndo());
  Page().Undo();  // the same page again
  EXPECT_EQ(PageText(), "A");
}

// Clear forgets redo as well as undo, so Redo after it keeps the empty page.
TEST_F(PageTest, ReadingOrClearingForgetsRedoToo) {
  Page().AddObject(Box("A"), true);
  Page().Undo();
  ASSERT_TRUE(Page().CanRedo());
  Page().Clear();
  EXPECT_FALSE(Page().CanRedo());
  Page().Redo();
  EXPECT_EQ(PageText(), "");
}

}  // namespace
