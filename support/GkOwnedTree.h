#pragma once
// Owned trees: a part knows the container that holds it, a container owns
// an ordered list of parts, is itself a part (so containers nest) and can
// copy itself deeply. Undo records and expression nodes are built on it.
//
// Invariants kept by every operation here:
// - a part is in at most one container's list, and its owner is exactly
//   that container (null while it is in none);
// - a container deletes its children when it is destroyed, and a part that
//   is destroyed while in a container leaves that container's list.

#include <cstddef>
#include <iterator>
#include <list>
#include <type_traits>

#include "platform/GkObject.h"

/// The root of the tree classes; it carries no data and stores nothing.
class CGkObject : public GkObject {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create() { return new CGkObject; }
  void Serialize(GkArchive&) override {}
};

inline const GkClassInfo CGkObject::kClassInfo{"CGkObject", 0, nullptr, &CGkObject::Create};

template <typename Part, typename Base, typename Container>
class CGkBaseContainer;

/// A part of a tree. Part is the tree's part class (deriving from this),
/// Container its container class.
template <typename Part, typename Container>
class CGkBasePart : public CGkObject {
 public:
  CGkBasePart() = default;
  CGkBasePart(const CGkBasePart&) = delete;
  CGkBasePart& operator=(const CGkBasePart&) = delete;
  ~CGkBasePart() override { Unlink(); }

  /// The container holding this part; null while it is in none.
  Container* GetOwner() const { return owner_; }

  /// Copies this part's own data into target, which must be of this part's
  /// exact class. Owner links are structure, not data: the target keeps
  /// the owner it has (a fresh object has none). Containers copy their
  /// children too. False when the copy is incomplete.
  virtual bool CopyTo(Part* target) const { return target != nullptr; }

  /// Deletes this part (leaving its container's list first). Use
  /// GkDeletePart when the part may be null.
  virtual void Delete() { delete this; }

 private:
  template <typename, typename, typename>
  friend class CGkBaseContainer;

  void Unlink() {
    if (owner_ == nullptr) return;
    owner_->children_.erase(pos_);
    owner_ = nullptr;
  }

  Container* owner_ = nullptr;
  // Where this part sits in its owner's list: list nodes never move, so
  // leaving the list costs nothing however long it is.
  typename std::list<Part*>::const_iterator pos_{};
};

/// Deletes a part through its own Delete; a null part is ignored. (A free
/// function because calling a member on a null pointer is undefined.)
template <typename P>
void GkDeletePart(P* part) {
  if (part != nullptr) part->Delete();
}

/// A part owning an ordered list of parts. Base is the class it derives
/// from (Part or a class derived from it); Container is the tree's
/// container class, which derives from this.
template <typename Part, typename Base, typename Container>
class CGkBaseContainer : public Base {
 public:
  /// A place in the list. Positions stay valid until their part leaves the
  /// list. NoPosition() (the list's end) stands for "no position".
  using Position = typename std::list<Part*>::const_iterator;

  CGkBaseContainer() = default;
  ~CGkBaseContainer() override {
    // Depth first: each child deletes its own children. The child leaves
    // the list before it is deleted, so its destructor never reaches back
    // into this half-destroyed container, and a Delete that a derived
    // part overrides cannot stall the loop.
    while (!children_.empty()) {
      Part* child = children_.front();
      children_.pop_front();
      child->owner_ = nullptr;
      child->Delete();
    }
  }

  /// Copies this container's own data, then appends to target a copy of
  /// every child, in order and recursively; each copy is a new object of
  /// the child's exact class, made by its class record's create. target
  /// must be a container; the copied children are owned by it, its own
  /// owner is left alone. A child whose class cannot be created this way
  /// (no create, or create makes another class) is a programming error:
  /// it is left out, the rest is still copied and the answer is false.
  bool CopyTo(Part* target) const override {
    if (!Base::CopyTo(target)) return false;
    auto* into = dynamic_cast<Container*>(target);
    if (into == nullptr) return false;
    bool complete = true;
    // Counted, so copying a container into itself copies each child once.
    auto it = children_.begin();
    for (std::size_t n = children_.size(); n > 0; --n, ++it) {
      const Part* child = *it;
      Part* copy = NewOfSameClass(*child);
      if (copy == nullptr) {
        complete = false;
        continue;
      }
      if (!child->CopyTo(copy)) complete = false;
      into->AddTail(copy);
    }
    return complete;
  }

  // Each insertion makes this container the part's owner and answers the
  // part's new position. A part already in a container (this one included)
  // is moved. Null, this container itself and any container holding it
  // are refused (they would make a cycle): the answer is then NoPosition()
  // and nothing changes.

  virtual Position AddHead(Part* part) { return Place(children_.begin(), part); }
  virtual Position AddTail(Part* part) { return Place(children_.end(), part); }
  /// pos is a position of this list; NoPosition() inserts at the head.
  virtual Position InsertBefore(Position pos, Part* part) {
    return Place(pos == children_.end() ? children_.begin() : pos, part);
  }
  /// A child that is not in this list inserts at the head.
  virtual Position InsertBefore(const Part* child, Part* part) { return InsertBefore(Find(child), part); }
  /// pos is a position of this list; NoPosition() inserts at the tail.
  virtual Position InsertAfter(Position pos, Part* part) {
    return Place(pos == children_.end() ? pos : std::next(pos), part);
  }
  /// A child that is not in this list inserts at the tail.
  virtual Position InsertAfter(const Part* child, Part* part) { return InsertAfter(Find(child), part); }

  /// Takes the part at pos out of the list without deleting it; the caller
  /// then owns it. Null for NoPosition().
  Part* Detach(Position pos) {
    if (pos == children_.end()) return nullptr;
    Part* part = *pos;
    children_.erase(pos);
    part->owner_ = nullptr;
    return part;
  }

  /// The children, first to last.
  const std::list<Part*>& GetChildren() const { return children_; }
  std::size_t GetCount() const { return children_.size(); }
  bool IsEmpty() const { return children_.empty(); }
  Part* GetHead() const { return children_.empty() ? nullptr : children_.front(); }
  Part* GetTail() const { return children_.empty() ? nullptr : children_.back(); }
  Position NoPosition() const { return children_.end(); }
  /// The position of child in this list, or NoPosition().
  Position Find(const Part* child) const {
    return child != nullptr && child->owner_ == Self() ? child->pos_ : children_.end();
  }

 private:
  friend class CGkBasePart<Part, Container>;

  const Container* Self() const {
    static_assert(std::is_base_of_v<CGkBaseContainer, Container>, "Container must derive from CGkBaseContainer");
    return static_cast<const Container*>(this);
  }

  bool IsSelfOrAncestor(const Part* part) const {
    for (const Container* c = Self(); c != nullptr; c = c->GetOwner()) {
      if (static_cast<const Part*>(c) == part) return true;
    }
    return false;
  }

  Position Place(Position before, Part* part) {
    if (part == nullptr || IsSelfOrAncestor(part)) return children_.end();
    if (part->owner_ != nullptr) {
      // Splicing keeps the node, so part->pos_ stays valid and before is
      // not disturbed even when part is moved within this list.
      children_.splice(before, part->owner_->children_, part->pos_);
    } else {
      part->pos_ = children_.insert(before, part);
    }
    part->owner_ = const_cast<Container*>(Self());
    return part->pos_;
  }

  static Part* NewOfSameClass(const Part& part) {
    const GkClassInfo& cls = part.GetClassInfo();
    if (cls.create == nullptr) return nullptr;
    GkObject* made = cls.create();
    auto* copy = dynamic_cast<Part*>(made);
    if (copy == nullptr || &copy->GetClassInfo() != &cls) {
      delete made;
      return nullptr;
    }
    return copy;
  }

  std::list<Part*> children_;
};
