/*
 * Tests GmGroup membership rules, stacking order, attribute gathering across members, transforms,
 * the GmCopy buffer, cloning by serialization, checks on stored member lists and groups that share
 * members. GroupTest registers the test figures, counts announced changes and offers Names, which
 * turns a member list into box names or "group", and Box, which heap-allocates a TestBox. Tests
 * end with DetachAll where members live on the stack and with RemoveAll where they come from Box
 * or the factory.
 */
#include "model/GmGroup.h"

#include <gtest/gtest.h>

#include "../common/ModelTest.h"
#include "../common/TestFigures.h"
#include "../common/TestObject.h"
#include "model/GmCopy.h"
#include "model/GmModelEventReceiver.h"

namespace {

class ChangeLog : public GmModelEventReceiver {
 public:
  void OnObjectChanged(GmObject*) override { ++changes; }
  int changes = 0;
};

class GroupTest : public ModelTest {
 protected:
  void SetUp() override {
    RegisterTestFigures();
    Model().GetDatabase().AddReceiver(&changes);
  }
  // Any member that is neither a TestBox nor a GmGroup shows as "?".
  static std::vector<std::string> Names(const std::vector<GmObject*>& objects) {
    std::vector<std::string> names;
    for (GmObject* o : objects) {
      const auto* box = dynamic_cast<TestBox*>(o);
      names.push_back(box ? box->name : dynamic_cast<GmGroup*>(o) ? "group" : "?");
    }
    return names;
  }
  TestBox* Box(const std::string& name, GkRect r = {0, 0, 1000, 1000}) { return new TestBox(name, r); }
  ChangeLog changes;
};

// AddMember refuses a duplicate, null, the group itself and any object that already holds the
// group; inner cannot take outer because outer holds inner.
TEST_F(GroupTest, MembershipRefusesDuplicatesAndCycles) {
  GmGroup outer, inner;
  TestBox a("a", {});
  EXPECT_TRUE(outer.AddMember(&a));
  EXPECT_FALSE(outer.AddMember(&a));
  EXPECT_FALSE(outer.AddMember(nullptr));
  EXPECT_FALSE(outer.AddMember(&outer));
  EXPECT_TRUE(outer.AddMember(&inner));
  EXPECT_FALSE(inner.AddMember(&outer));  // outer holds inner
  EXPECT_TRUE(outer.Holds(&a));
  EXPECT_TRUE(outer.Holds(&inner));
  outer.DetachAll();
}

// Members are listed bottom first. Shifting past either end changes nothing and announces nothing;
// the three real moves announce one change each, and shifting a non-member is ignored.
TEST_F(GroupTest, StackingMovesAndItsEnds) {
  GmGroup g;
  TestBox a("a", {}), b("b", {}), c("c", {});
  for (TestBox* box : {&a, &b, &c}) g.AddMember(box);
  changes.changes = 0;
  g.ShiftMember(&a, -1);  // already at the bottom
  g.ShiftMember(&c, +1);  // already on top
  EXPECT_EQ(changes.changes, 0);
  EXPECT_EQ(Names(g.GetMembers()), (std::vector<std::string>{"a", "b", "c"}));

  // a,b,c becomes b,a,c; b to top gives a,c,b; b to bottom gives b,a,c.
  g.ShiftMember(&a, +1);
  EXPECT_EQ(Names(g.GetMembers()), (std::vector<std::string>{"b", "a", "c"}));
  g.MoveMemberToTop(&b);
  EXPECT_EQ(Names(g.GetMembers()), (std::vector<std::string>{"a", "c", "b"}));
  g.MoveMemberToBottom(&b);
  EXPECT_EQ(Names(g.GetMembers()), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(changes.changes, 3);
  TestBox stranger("x", {});
  g.ShiftMember(&stranger, 1);
  EXPECT_EQ(changes.changes, 3);
  g.DetachAll();
}

// RemoveMember acts on direct members only: deep sits in inner, so it stays there and is not
// discarded.
TEST_F(GroupTest, RemovingANonMemberNeverDiscardsIt) {
  GmGroup g, inner;
  TestBox* deep = Box("deep");
  inner.AddMember(deep);
  g.AddMember(&inner);
  g.RemoveMember(deep);  // not a direct member
  EXPECT_FALSE(Model().GetFactory().IsDiscarded(deep));
  EXPECT_TRUE(inner.Contains(deep));
  inner.RemoveAll();
  g.DetachAll();
}

// With no members every capability check and IsInRect pass for any rectangle, yet no fill colour
// can be read.
TEST_F(GroupTest, EmptyGroupCanEverythingButHasNoAttributes) {
  GmGroup g;
  const GkRect anywhere{0, 0, 10, 10};
  EXPECT_TRUE(g.CanMove());
  EXPECT_TRUE(g.CanScale());
  EXPECT_TRUE(g.CanRotate());
  EXPECT_TRUE(g.CanReflect());
  EXPECT_TRUE(g.IsInRect(&anywhere));
  EXPECT_FALSE(g.HasFillColor());
  EXPECT_TRUE(g.HasFigureAttributes());
  COLORREF c = 0;
  EXPECT_FALSE(g.GetFillColor(&c));
}

// A getter returns true only when all members agree; on disagreement it returns false but still
// writes the first member's value. Setters apply to every member.
TEST_F(GroupTest, AttributesAreCommonValuesAndSetEverywhere) {
  GmGroup g;
  TestBox a("a", {}), b("b", {});
  g.AddMember(&a);
  g.AddMember(&b);
  int width = 0;
  EXPECT_TRUE(g.GetLineWidth(&width));
  EXPECT_EQ(width, 25);
  b.SetLineWidth(50);
  EXPECT_FALSE(g.GetLineWidth(&width));
  EXPECT_EQ(width, 25);  // the first member's
  EXPECT_TRUE(g.SetLineWidth(100));
  EXPECT_TRUE(g.GetLineWidth(&width));
  EXPECT_EQ(width, 100);
  EXPECT_TRUE(g.HasLineColor());

  // A member without drawing attributes makes the group report none and the setter return false,
  // while members that have the attribute still take it.
  GmGroup mixed;
  TestObject plain;  // has no drawing attributes
  mixed.AddMember(&a);
  mixed.AddMember(&plain);
  EXPECT_FALSE(mixed.HasLineColor());
  EXPECT_FALSE(mixed.SetLineColor(GkRgb(1, 2, 3)));
  COLORREF line = 0;
  a.GetLineColor(&line);
  EXPECT_EQ(line, GkRgb(1, 2, 3));  // applied where it could be
  mixed.DetachAll();
  g.DetachAll();
}

// Moving the group moves each member; bounds are the padded union, from (10,20) to (1110,120) plus
// 25, while HitTestArea answers only on a member, not in the gap. Rotation marks both members and
// group transformed.
TEST_F(GroupTest, TransformsReachMembersAndTheGroup) {
  GmGroup g;
  TestBox a("a", {0, 0, 100, 100}), b("b", {1000, 0, 1100, 100});
  g.AddMember(&a);
  g.AddMember(&b);
  g.Move(10, 20);
  EXPECT_EQ(a.PlacePoint(0, 0), (GkPoint{10, 20}));
  EXPECT_EQ(b.PlacePoint(1000, 0), (GkPoint{1010, 20}));
  EXPECT_EQ(g.GetBounds(), (GkRect{10 - 25, 20 - 25, 1110 + 25, 120 + 25}));
  EXPECT_TRUE(g.HitTestArea(1050, 70));
  EXPECT_FALSE(g.HitTestArea(500, 70));  // between the members: inside the bounds, on neither
  g.Rotate(0, 0, 90.0f);
  EXPECT_TRUE(a.IsTransformed());
  EXPECT_TRUE(g.IsTransformed());
  g.DetachAll();
}

// The copy buffer keeps a clone of what it is given, never the pointer itself.
TEST_F(GroupTest, CopyBufferKeepsClones) {
  GmCopy buffer;
  TestBox a("a", {});
  EXPECT_TRUE(buffer.AddMember(&a));
  ASSERT_EQ(buffer.GetCount(), 1);
  EXPECT_NE(buffer.GetAt(0), &a);
  EXPECT_EQ(Names(buffer.GetMembers()), (std::vector<std::string>{"a"}));
  buffer.RemoveAll();
}

// The clone copies nested groups deeply: GetFigures lists the leaf figures a and b across the
// nesting, and each copy is a new object. A member that cannot be serialized makes the whole clone
// null.
TEST_F(GroupTest, CloneBySerializationCopiesDeepOrGivesNull) {
  GmGroup* g = Model().GetFactory().CreateGroup(0);
  g->AddMember(Box("a"));
  GmGroup* inner = Model().GetFactory().CreateGroup(0);
  inner->AddMember(Box("b"));
  g->AddMember(inner);
  std::unique_ptr<GmObject> copy(Model().GetFactory().CloneBySerialization(g));
  auto* group = dynamic_cast<GmGroup*>(copy.get());
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->GetCount(), 2);
  EXPECT_EQ(Names(group->GetFigures()), (std::vector<std::string>{"a", "b"}));
  EXPECT_NE(group->GetAt(0), g->GetAt(0));
  group->RemoveAll();

  auto* poisoned = Box("p");
  poisoned->poisoned = true;
  EXPECT_EQ(Model().GetFactory().CloneBySerialization(poisoned), nullptr);
  EXPECT_EQ(Model().GetFactory().CreateObject(3), nullptr);  // nobody makes arcs here
  delete poisoned;
  g->RemoveAll();
  delete g;
}

// The group is written through its GmObject interface, and the byte at countAt is the member
// count, expected to be 1. Raising it to 2 and appending the bytes 2 and 0 makes a second list
// entry; reading must then fail with kBadIndex and leave the group empty.
TEST_F(GroupTest, MemberListsAcceptOnlyPageObjectsOwnedOnce) {
  // A group whose list names the same box twice (a back-reference).
  GmGroup g;
  TestBox a("a", {});
  g.AddMember(&a);
  GkMemoryStream stream;
  {
    GkArchive out(stream, GkArchive::kStoring);
    GmObject& asObject = g;
    asObject.Serialize(out);
  }
  g.DetachAll();
  std::vector<std::uint8_t> bytes = stream.Bytes();
  // Count 1 -> 2, then a back-reference to the box (index 2: class 1, box 2).
  const std::size_t countAt = 9 * 8 + 16 + 4;
  ASSERT_EQ(bytes[countAt], 1);
  bytes[countAt] = 2;
  bytes.push_back(2);
  bytes.push_back(0);
  GkMemoryStream twice(bytes);
  GkArchive in(twice, GkArchive::kLoading);
  GmGroup read;
  try {
    read.Serialize(in);
    FAIL() << "an object owned twice was accepted";
  } catch (const GkArchiveException& e) {
    EXPECT_EQ(e.Cause(), GkArchiveError::kBadIndex);
  }
  EXPECT_TRUE(read.IsEmpty());
}

// Contains checks direct members and Holds checks members at any depth. While both groups hold a
// and nested, each answers the same; gathering cannot be put into nested because gathering holds
// it.
TEST_F(GroupTest, MembershipStaysRightWhileAnObjectSitsInTwoGroups) {
  // A new group gathers objects that still lie in another one before they
  // are moved over: both groups hold them meanwhile.
  GmGroup page, gathering;
  GmGroup* nested = Model().GetFactory().CreateGroup(0);
  TestBox* a = Box("a");
  TestBox* deep = Box("deep");
  nested->AddMember(deep);
  page.AddMember(a);
  page.AddMember(nested);
  EXPECT_TRUE(gathering.AddMember(a));
  EXPECT_FALSE(gathering.AddMember(a));
  EXPECT_TRUE(gathering.AddMember(nested));
  for (GmGroup* holder : {&page, &gathering}) {
    EXPECT_TRUE(holder->Contains(a));
    EXPECT_TRUE(holder->Holds(a));
    EXPECT_TRUE(holder->Holds(deep));
    EXPECT_FALSE(holder->Contains(deep));
  }
  EXPECT_FALSE(nested->AddMember(&gathering));  // gathering holds nested
  // DetachMember takes a out of page without discarding it, which is why it is discarded
  // explicitly at the end.
  page.DetachMember(a);
  EXPECT_FALSE(page.Contains(a));
  EXPECT_TRUE(gathering.Contains(a));
  EXPECT_TRUE(gathering.Holds(a));
  // After gathering lets go, deep is reachable only through page, which still contains nested.
  gathering.DetachAll();
  EXPECT_FALSE(gathering.Holds(deep));
  EXPECT_TRUE(page.Holds(deep));
  EXPECT_TRUE(page.Contains(nested));
  page.RemoveAll();
  Model().GetFactory().Discard(a);
}

// A kRefers group takes members without removing them from their groups: group stays in page while
// the selection holds it, and detaching the selection leaves page as it was.
TEST_F(GroupTest, ASelectionHoldsObjectsWithoutTakingThemFromTheirGroups) {
  GmGroup page;
  GmGroup selection(GmGroup::Membership::kRefers);
  GmGroup* group = Model().GetFactory().CreateGroup(0);
  TestBox* inside = Box("inside");
  group->AddMember(inside);
  page.AddMember(group);
  EXPECT_TRUE(selection.AddMember(group));
  EXPECT_TRUE(selection.Contains(group));
  EXPECT_TRUE(selection.Holds(inside));
  EXPECT_TRUE(page.Contains(group));
  selection.DetachAll();
  EXPECT_TRUE(page.Holds(inside));
  EXPECT_FALSE(selection.Holds(inside));
  page.RemoveAll();
}

}  // namespace
