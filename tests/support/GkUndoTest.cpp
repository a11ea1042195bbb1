/*
 * Tests an undo tree in which CGkUndoManager keeps the steps, CGkUndoContainer groups parts, and
 * CGkUndoPart is the leaf. The Record and Group test parts log each Undo call and each destructor
 * into a Journal, so the tests can check the order of undoing and deletion. The tests push parts,
 * call Undo, delete, insert, move and copy. They then compare the journal and the child ids with
 * the expected order. Copies are made through a class record's create function followed by CopyTo,
 * so a part whose class record has no factory cannot be copied.
 */
#include "support/GkUndo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

/// What the records of one test did: undone as (id, argument), destroyed
/// by id. Declared before the trees so it outlives them.
struct Journal {
  // Filled by Record::Undo in the order the calls happen; the second value is the argument passed
  // to Undo.
  std::vector<std::pair<int, int>> undone;
  // Filled by the Record and Group destructors, so its order is the order of deletion.
  std::vector<int> destroyed;

  // Keeps only the ids, for tests that check the order of undoing but not the argument.
  std::vector<int> UndoneIds() const {
    std::vector<int> ids;
    for (const auto& [id, arg] : undone) ids.push_back(id);
    return ids;
  }
};

// A leaf step whose Undo answers result_; only a Record built with a journal reports to it.
class Record : public CGkUndoPart {
  // Declares the kClassInfo that is defined just after the class.
  GK_DECLARE_CLASS()

 public:
  // The factory kept in the class record; a Record made this way has no journal, so copies built
  // through it log nothing, and deleting the copy at the end of the nested-copy test leaves
  // destroyed empty.
  static GkObject* Create() { return new Record; }
  Record() = default;
  // A result of 1 means success; tests pass 0 to make the record fail.
  Record(int id, Journal* journal, int result = 1) : id_(id), result_(result), journal_(journal) {}
  // A record without a journal, such as a copy, is deleted silently.
  ~Record() override {
    if (journal_ != nullptr) journal_->destroyed.push_back(id_);
  }

  int Id() const { return id_; }
  /// Run inside Undo, after the record is logged.
  std::function<void()> during_undo;

  // Refuses a target that is not a Record, and fails when the base copy fails; copies id and
  // result but not the journal or during_undo.
  bool CopyTo(CGkUndoPart* target) const override {
    auto* record = dynamic_cast<Record*>(target);
    if (record == nullptr || !CGkUndoPart::CopyTo(target)) return false;
    record->id_ = id_;
    record->result_ = result_;
    return true;  // the copy keeps no journal: only the source is watched
  }

  // Logs first and then runs the hook, so the journal keeps the order of the Undo calls even when
  // the hook changes the container.
  int Undo(int arg) override {
    journal_->undone.emplace_back(id_, arg);
    // The hook lets a test add parts to the container while it is being undone.
    if (during_undo) during_undo();
    return result_;
  }

 private:
  int id_ = 0;
  int result_ = 1;
  Journal* journal_ = nullptr;
};
// Names CGkUndoPart's class record as the base and Create as the factory, so copying a container
// can rebuild a Record.
const GkClassInfo Record::kClassInfo{"TestUndoRecord", 0, &CGkUndoPart::kClassInfo, &Record::Create};

/// A group that reports its destruction, to see the order of deletion.
class Group : public CGkUndoContainer {
  // Group is a container, so pushing into it, undoing it and deleting it use CGkUndoContainer's
  // behaviour.
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create() { return new Group; }
  Group() = default;
  Group(int id, Journal* journal) : id_(id), journal_(journal) {}
  // Logs when the destructor starts, before the base destructor deletes the children, so a group's
  // id comes before its children's ids.
  ~Group() override {
    if (journal_ != nullptr) journal_->destroyed.push_back(id_);
  }

  int Id() const { return id_; }

  // Copies its own id and then leaves the children and the limit to the base copy; a non-Group
  // target is refused before anything is copied.
  bool CopyTo(CGkUndoPart* target) const override {
    auto* group = dynamic_cast<Group*>(target);
    if (group == nullptr) return false;
    group->id_ = id_;
    return CGkUndoContainer::CopyTo(target);
  }

 private:
  int id_ = 0;
  Journal* journal_ = nullptr;
};
// Its factory is what allows a Group inside a copied tree to be rebuilt.
const GkClassInfo Group::kClassInfo{"TestUndoGroup", 0, &CGkUndoContainer::kClassInfo, &Group::Create};

/// A record class whose class record cannot make one.
class Unmakeable : public CGkUndoPart {
  GK_DECLARE_CLASS()
};
// The null factory means a copy cannot make this class, which the copy test relies on.
const GkClassInfo Unmakeable::kClassInfo{"TestUndoUnmakeable", 0, &CGkUndoPart::kClassInfo, nullptr};

// Answers -1 for parts that are neither Record nor Group, such as a plain CGkUndoContainer or
// CGkUndoPart.
int IdOf(const CGkUndoPart* part) {
  if (auto* record = dynamic_cast<const Record*>(part)) return record->Id();
  if (auto* group = dynamic_cast<const Group*>(part)) return group->Id();
  return -1;
}

// Child ids from head to tail.
std::vector<int> Ids(const CGkUndoContainer& container) {
  std::vector<int> ids;
  for (const CGkUndoPart* child : container.GetChildren()) ids.push_back(IdOf(child));
  return ids;
}

/// Fills a group with records of the given ids.
Group* MakeGroup(int id, std::vector<int> record_ids, Journal* journal) {
  // The group owns every record pushed into it and deletes them with itself.
  auto* group = new Group(id, journal);
  for (int r : record_ids) group->Push(new Record(r, journal));
  return group;
}

// Record 1001 pushes the count past the limit of 1000, so the oldest step, record 1, is deleted
// and is not undone.
TEST(UndoManager, KeepsOnlyTheNewestThousandSteps) {
  Journal journal;
  CGkUndoManager manager;
  EXPECT_EQ(manager.GetLimit(), 1000u);
  for (int id = 1; id <= 1001; ++id) manager.Push(new Record(id, &journal));

  EXPECT_EQ(manager.GetCount(), 1000u);
  EXPECT_EQ(IdOf(manager.GetHead()), 2);
  EXPECT_EQ(IdOf(manager.GetTail()), 1001);
  EXPECT_EQ(journal.destroyed, std::vector<int>{1});
  EXPECT_TRUE(journal.undone.empty());  // dropped steps are not undone
}

TEST(UndoContainer, GroupKeepsEveryRecordUnlessGivenALimit) {
  Journal journal;
  CGkUndoContainer group;
  // A limit of 0 means a plain container keeps everything.
  EXPECT_EQ(group.GetLimit(), 0u);
  for (int id = 1; id <= 1001; ++id) group.Push(new Record(id, &journal));
  EXPECT_EQ(group.GetCount(), 1001u);
  EXPECT_TRUE(journal.destroyed.empty());

  // A lowered limit drops the oldest at once, and then on every push.
  group.SetLimit(3);
  // With 1001 records, SetLimit(3) deletes 1 to 998; pushing 1002 then deletes 999, which gives
  // 998 + 1 = 999 deletions.
  EXPECT_EQ(Ids(group), (std::vector<int>{999, 1000, 1001}));
  group.Push(new Record(1002, &journal));
  EXPECT_EQ(Ids(group), (std::vector<int>{1000, 1001, 1002}));
  EXPECT_EQ(journal.destroyed.size(), 999u);
}

TEST(UndoManager, UndoRevertsTheNewestGroupNewestRecordFirst) {
  Journal journal;
  CGkUndoManager manager;
  manager.Push(MakeGroup(10, {0}, &journal));
  Group* step = MakeGroup(20, {1, 2, 3}, &journal);
  manager.Push(step);

  // Undo takes the newest step, group 20. It passes 7 to each record from tail to head and answers
  // 1 because every record does.
  EXPECT_EQ(manager.Undo(7), 1);

  EXPECT_EQ(journal.undone, (std::vector<std::pair<int, int>>{{3, 7}, {2, 7}, {1, 7}}));
  // Each record is deleted once undone, then the emptied group itself.
  EXPECT_EQ(journal.destroyed, (std::vector<int>{3, 2, 1, 20}));
  // The undone step leaves the manager, and the older group 10 stays unchanged.
  EXPECT_EQ(Ids(manager), std::vector<int>{10});
}

TEST(UndoManager, UndoWithNothingToUndoAnswersZero) {
  Journal journal;
  CGkUndoManager manager;
  // An empty manager answers 0 and pops nothing.
  EXPECT_EQ(manager.Undo(0), 0);
  EXPECT_EQ(manager.Pop(), nullptr);

  manager.Push(new Record(1, &journal));
  EXPECT_EQ(manager.Undo(0), 1);
  // The only step was undone and deleted by the first Undo, so there is nothing left.
  EXPECT_EQ(manager.Undo(0), 0);
  EXPECT_EQ(journal.UndoneIds(), std::vector<int>{1});
}

// One record answering 0 makes the group answer 0, yet every record is still undone and deleted.
TEST(UndoContainer, UndoReportsAFailedRecordAfterUndoingThemAll) {
  const struct {
    std::vector<int> results;  // of records 1, 2, 3
    int group;                 // the group's answer
  } cases[] = {
      {{1, 1, 1}, 1},
      {{0, 1, 1}, 0},
      {{1, 0, 1}, 0},
      {{1, 1, 0}, 0},
      {{1, 5, 1}, 1},  // any answer but 0 is success
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.results));
    Journal journal;
    CGkUndoManager manager;
    auto* group = new Group(10, &journal);
    for (int i = 0; i < 3; ++i) group->Push(new Record(i + 1, &journal, c.results[i]));
    manager.Push(group);

    EXPECT_EQ(manager.Undo(0), c.group);
    EXPECT_EQ(journal.UndoneIds(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(journal.destroyed, (std::vector<int>{3, 2, 1, 10}));
    EXPECT_TRUE(manager.IsEmpty());
  }
}

// The manager hands on the step's answer unchanged, so 5 stays 5 rather than becoming 1.
TEST(UndoManager, UndoAnswersTheStepsOwnAnswer) {
  for (int answer : {0, 1, 5}) {
    Journal journal;
    CGkUndoManager manager;
    manager.Push(new Record(1, &journal, answer));
    EXPECT_EQ(manager.Undo(0), answer);
  }
}

// Only the records present when Undo began are undone; parts added during the undo remain and
// belong to the group.
TEST(UndoContainer, UndoLeavesRecordsAddedWhileUndoing) {
  Journal journal;
  Group group(10, &journal);
  for (int id = 1; id <= 3; ++id) group.Push(new Record(id, &journal));
  auto* second = static_cast<Record*>(*std::next(group.GetChildren().begin()));
  // Undoing record 2 records changes of its own, at both ends and between
  // the records not yet undone.
  second->during_undo = [&] {
    // Trace: undoing 3 put 93 after head 1, giving 1,93,2,3, and 3 was then deleted. Undoing 2
    // gives 91,1,93,2,92,90, and 2 is then deleted. Deleting 1 last leaves 91,93,92,90.
    group.Push(new Record(90, &journal));
    group.AddHead(new Record(91, &journal));
    group.InsertBefore(group.GetTail(), new Record(92, &journal));
  };
  auto* third = static_cast<Record*>(group.GetTail());
  third->during_undo = [&] { group.InsertAfter(group.GetHead(), new Record(93, &journal)); };

  EXPECT_EQ(group.Undo(0), 1);

  EXPECT_EQ(journal.UndoneIds(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(Ids(group), (std::vector<int>{91, 93, 92, 90}));
  for (const CGkUndoPart* child : group.GetChildren()) EXPECT_EQ(child->GetOwner(), &group);
}

// Delete(), plain delete and GkDeletePart each unlink the part from its container. Children
// 1,2,3,4 lose index 1 (id 2), then index 2 (id 4), then index 0 (id 1).
TEST(OwnedTree, DeletingAPartTakesItOutOfItsContainer) {
  Journal journal;
  Group group(10, &journal);
  for (int id = 1; id <= 4; ++id) group.Push(new Record(id, &journal));
  auto child = [&](int index) { return *std::next(group.GetChildren().begin(), index); };

  child(1)->Delete();
  EXPECT_EQ(Ids(group), (std::vector<int>{1, 3, 4}));
  delete child(2);
  EXPECT_EQ(Ids(group), (std::vector<int>{1, 3}));
  GkDeletePart(child(0));
  EXPECT_EQ(Ids(group), std::vector<int>{3});
  EXPECT_EQ(journal.destroyed, (std::vector<int>{2, 4, 1}));

  // A null part is accepted and nothing happens.
  GkDeletePart<CGkUndoPart>(nullptr);  // nothing to do

  // A popped record is the caller's: it is no longer in the group.
  CGkUndoPart* popped = group.Pop();
  // Pop hands ownership to the caller and clears the owner link.
  EXPECT_EQ(popped->GetOwner(), nullptr);
  EXPECT_TRUE(group.IsEmpty());
  GkDeletePart(popped);
  EXPECT_EQ(group.Pop(), nullptr);
}

// The tree is manager → 100 → (10 → 1, 2, (20 → 3)), 4; deletion runs depth first from head to
// tail. The manager has no id, so it is not logged.
TEST(OwnedTree, DeletingATreeDeletesEveryPartDepthFirst) {
  Journal journal;
  auto* root = new Group(100, &journal);
  Group* inner = MakeGroup(10, {1, 2}, &journal);
  inner->Push(MakeGroup(20, {3}, &journal));
  root->Push(inner);
  root->Push(new Record(4, &journal));

  auto* outer = new CGkUndoManager;
  outer->Push(root);
  GkDeletePart(outer);

  // A group logs as its destruction begins, before its children go.
  EXPECT_EQ(journal.destroyed, (std::vector<int>{100, 10, 1, 2, 20, 3, 4}));
}

// Each case puts record 9 into children 1,2,3. A missing or null anchor, or NoPosition, sends
// InsertBefore to the head and InsertAfter to the tail.
TEST(OwnedTree, InsertionsPlaceThePartAndAnswerItsPosition) {
  using Position = CGkUndoContainer::Position;
  using Insert = std::function<Position(Group& group, CGkUndoPart* middle, CGkUndoPart* stranger, CGkUndoPart* part)>;
  const struct {
    std::string name;
    Insert insert;
    std::vector<int> order;  // 9 is the inserted part
  } cases[] = {
      {"AddHead", [](Group& g, auto, auto, auto p) { return g.AddHead(p); }, {9, 1, 2, 3}},
      {"AddTail", [](Group& g, auto, auto, auto p) { return g.AddTail(p); }, {1, 2, 3, 9}},
      {"before child", [](Group& g, auto m, auto, auto p) { return g.InsertBefore(m, p); }, {1, 9, 2, 3}},
      {"after child", [](Group& g, auto m, auto, auto p) { return g.InsertAfter(m, p); }, {1, 2, 9, 3}},
      {"before missing child", [](Group& g, auto, auto s, auto p) { return g.InsertBefore(s, p); }, {9, 1, 2, 3}},
      {"after missing child", [](Group& g, auto, auto s, auto p) { return g.InsertAfter(s, p); }, {1, 2, 3, 9}},
      {"before null child",
       [](Group& g, auto, auto, auto p) { return g.InsertBefore(static_cast<CGkUndoPart*>(nullptr), p); },
       {9, 1, 2, 3}},
      {"after null child",
       [](Group& g, auto, auto, auto p) { return g.InsertAfter(static_cast<CGkUndoPart*>(nullptr), p); },
       {1, 2, 3, 9}},
      {"before position", [](Group& g, auto m, auto, auto p) { return g.InsertBefore(g.Find(m), p); }, {1, 9, 2, 3}},
      {"after position", [](Group& g, auto m, auto, auto p) { return g.InsertAfter(g.Find(m), p); }, {1, 2, 9, 3}},
      {"after tail position",
       [](Group& g, auto, auto, auto p) { return g.InsertAfter(g.Find(g.GetTail()), p); },
       {1, 2, 3, 9}},
      {"before no position", [](Group& g, auto, auto, auto p) { return g.InsertBefore(g.NoPosition(), p); }, {9, 1, 2, 3}},
      {"after no position", [](Group& g, auto, auto, auto p) { return g.InsertAfter(g.NoPosition(), p); }, {1, 2, 3, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Journal journal;
    Group group(10, &journal);
    for (int id = 1; id <= 3; ++id) group.AddTail(new Record(id, &journal));
    // Lives on the stack and is never inserted, so it serves as an anchor that is not a child.
    Record stranger(8, &journal);
    auto* part = new Record(9, &journal);

    // The middle anchor is the second child, id 2.
    const Position at = c.insert(group, *std::next(group.GetChildren().begin()), &stranger, part);

    EXPECT_EQ(Ids(group), c.order);
    // Every insertion answers a position that dereferences to the part and equals Find's answer.
    ASSERT_NE(at, group.NoPosition());
    EXPECT_EQ(*at, part);
    EXPECT_EQ(group.Find(part), at);
    EXPECT_EQ(part->GetOwner(), &group);
    EXPECT_EQ(stranger.GetOwner(), nullptr);
  }
}

// Inserting a part that already has an owner moves it; it is not duplicated.
TEST(OwnedTree, InsertingAPartMovesItAndRefusesCycles) {
  Journal journal;
  Group* left = MakeGroup(10, {1, 2}, &journal);
  Group right(20, &journal);
  right.Push(left);
  right.Push(new Record(3, &journal));
  CGkUndoPart* two = left->GetTail();

  // Between containers, and within one.
  right.AddHead(two);
  EXPECT_EQ(Ids(*left), std::vector<int>{1});
  EXPECT_EQ(Ids(right), (std::vector<int>{2, 10, 3}));
  EXPECT_EQ(two->GetOwner(), &right);
  right.AddTail(two);
  EXPECT_EQ(Ids(right), (std::vector<int>{10, 3, 2}));
  // Inserting a part before itself leaves the order as it is.
  right.InsertBefore(two, two);
  EXPECT_EQ(Ids(right), (std::vector<int>{10, 3, 2}));

  // A container cannot hold itself or a container holding it.
  EXPECT_EQ(left->AddTail(left), left->NoPosition());
  EXPECT_EQ(left->AddTail(&right), left->NoPosition());
  EXPECT_EQ(left->AddTail(nullptr), left->NoPosition());
  EXPECT_EQ(Ids(*left), std::vector<int>{1});
  EXPECT_EQ(right.GetOwner(), nullptr);
  EXPECT_EQ(left->GetOwner(), &right);
}

/// Checks that copy has source's shape, classes, ids and owner links.
void ExpectSameTree(const CGkUndoPart& source, const CGkUndoPart& copy) {
  // Equal class record addresses mean the copy has the same class.
  EXPECT_EQ(&copy.GetClassInfo(), &source.GetClassInfo()) << copy.GetClassInfo().name;
  EXPECT_EQ(IdOf(&copy), IdOf(&source));
  const auto* from = dynamic_cast<const CGkUndoContainer*>(&source);
  if (from == nullptr) return;
  const auto* to = dynamic_cast<const CGkUndoContainer*>(&copy);
  ASSERT_NE(to, nullptr);
  EXPECT_EQ(to->GetLimit(), from->GetLimit());
  ASSERT_EQ(to->GetCount(), from->GetCount());
  auto it = to->GetChildren().begin();
  for (const CGkUndoPart* child : from->GetChildren()) {
    // A child of the copy must be a new object that points back to the copy's container.
    EXPECT_NE(*it, child);
    EXPECT_EQ((*it)->GetOwner(), to);
    ExpectSameTree(*child, **it);
    ++it;
  }
}

// Copies group 10 with a nested group that has limit 5, an empty plain container, a plain part and
// a record.
TEST(OwnedTree, CopyOfANestedContainerHasTheSameShapeAndNoOwner) {
  Journal journal;
  CGkUndoManager history;
  Group* source = MakeGroup(10, {1}, &journal);
  Group* nested = MakeGroup(11, {2, 3}, &journal);
  nested->SetLimit(5);
  nested->Push(new CGkUndoContainer);  // empty, plain
  source->Push(nested);
  source->Push(new CGkUndoPart);
  source->Push(new Record(4, &journal));
  history.Push(source);

  // The class record's factory makes an empty Group; CopyTo then fills it.
  auto* copy = static_cast<Group*>(source->GetClassInfo().create());
  ASSERT_TRUE(source->CopyTo(copy));

  ExpectSameTree(*source, *copy);
  EXPECT_EQ(copy->GetOwner(), nullptr);
  EXPECT_EQ(source->GetOwner(), &history);
  EXPECT_EQ(history.GetCount(), 1u);

  // The copy is a tree of its own: deleting it leaves the source whole.
  GkDeletePart(copy);
  // Copied records and groups came from the factories and have no journal, so deleting the copy
  // logs nothing.
  EXPECT_EQ(journal.destroyed, std::vector<int>{});
  EXPECT_EQ(source->GetCount(), 4u);
}

// Unmakeable children are left out at every depth, the rest is copied, and CopyTo answers false.
TEST(OwnedTree, CopyLeavesOutChildrenThatCannotBeMadeAndSaysSo) {
  Journal journal;
  Group source(10, &journal);
  source.Push(new Record(1, &journal));
  source.Push(new Unmakeable);
  source.Push(MakeGroup(11, {2}, &journal));
  static_cast<Group*>(source.GetTail())->Push(new Unmakeable);

  Group copy;
  EXPECT_FALSE(source.CopyTo(&copy));
  EXPECT_EQ(Ids(copy), (std::vector<int>{1, 11}));
  EXPECT_EQ(Ids(*static_cast<Group*>(copy.GetTail())), std::vector<int>{2});

  // A container's children have nowhere to go in a plain part.
  CGkUndoPart plain;
  // A plain part cannot take children, and a null target is refused.
  EXPECT_FALSE(source.CopyTo(&plain));
  EXPECT_FALSE(source.CopyTo(nullptr));
}

}  // namespace
