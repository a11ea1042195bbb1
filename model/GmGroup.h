#pragma once
// An ordered set of page objects that acts as one: the page itself, user
// groups, the selection and the undo snapshot. The order is the stacking
// order, first at the bottom. A group does not own its members' lifetime
// in the sense of deleting them: removed members go to the factory's
// discard set, and destroying a group deletes nothing.
//
// Membership questions cost the depth of the tree, not its size: a group
// that owns its members marks each with itself (GmObject's placement), so
// "is this inside that" walks up from the object. A group that only refers
// to objects owned elsewhere (the selection) keeps a set of them.

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "model/GmFigureAttribute.h"
#include "model/GmObject.h"

/// Hears objects entering and leaving the tree below a top group on which
/// it is installed (the page), so that an index over the tree stays
/// current. An object is announced with everything it holds.
class GmTreeWatcher {
 public:
  virtual ~GmTreeWatcher() = default;
  virtual void OnEntered(GmObject* object) = 0;
  virtual void OnLeft(GmObject* object) = 0;
};

class GmGroup : public GmObject, public GmFigureAttribute {
  GK_DECLARE_CLASS()

 public:
  enum class Membership {
    kOwns,    // members are held here and placed in this group
    kRefers,  // members are owned elsewhere and only listed (the selection)
  };

  GmGroup();
  explicit GmGroup(Membership membership);
  ~GmGroup() override = default;

  /// The object as a group when it is one, otherwise null: a test by
  /// category, never by a failing cast.
  static GmGroup* Of(GmObject* object);
  static const GmGroup* Of(const GmObject* object);
  /// Calls visit for object when it is a paint fill and for every paint
  /// fill the groups it is or holds own, at any depth; groups without
  /// fills below them are not entered.
  static void ForEachFill(GmObject* object, const std::function<void(GmObject*)>& visit);

  /// How many paint fills this group owns, at any depth.
  int FillsBelow() const { return fillsBelow_; }
  /// Installs the watcher of the tree below this group (null removes it).
  void SetTreeWatcher(GmTreeWatcher* watcher) { watcher_ = watcher; }

  /// Appends at the top. Null, an object already in the group, and the
  /// group itself or a group holding it are refused (false).
  virtual bool AddMember(GmObject* object);
  /// Takes the member out of the list; nothing else.
  virtual void DetachMember(GmObject* object);
  virtual void DetachAll();
  /// Takes out, in one pass, every member for which leaving answers true;
  /// the others keep their order.
  void DetachWhere(const std::function<bool(const GmObject*)>& leaving);
  /// Takes a direct member out and discards it (a group emptied first).
  /// Anything else is ignored.
  virtual void RemoveMember(GmObject* object);
  /// Discards every member (groups emptied first) and empties the list.
  virtual void RemoveAll();
  /// Discards this group's members, then takes over other's placement and
  /// members (both groups own theirs); other is left empty.
  void TakeOver(GmGroup& other);
  /// One step toward the bottom (direction < 0) or the top; nothing at the end.
  virtual void ShiftMember(GmObject* object, int direction);
  virtual void MoveMemberToBottom(GmObject* object);
  virtual void MoveMemberToTop(GmObject* object);

  int GetCount() const { return static_cast<int>(members_.size()); }
  GmObject* GetAt(int index) const;
  bool IsEmpty() const { return members_.empty(); }
  /// Direct members only; object must be alive (or null).
  bool Contains(const GmObject* object) const;
  /// Whether the pointer is one of the direct members, without touching
  /// the object it names (which may be gone already); linear.
  bool Lists(const GmObject* object) const;
  /// True when object (alive, or null) is this group or lies somewhere
  /// inside it.
  bool Holds(const GmObject* object) const;
  const std::vector<GmObject*>& GetMembers() const { return members_; }
  /// Every figure inside, descending into member groups (which are not listed).
  std::vector<GmObject*> GetFigures() const;

  // GmObject, forwarded to the members as a whole.
  void Serialize(GkArchive& ar) override;
  /// A group read in a failed read owns the members read with it.
  void DeleteUnclaimed() override;
  void SetHighlight(int state) override;
  void AttachItem(const void* source) override;
  void Draw(GkSurface* surface) override;
  void DrawMovePreview(int dx, int dy, GkSurface* surface) override;
  void DrawScalePreview(int cx, int cy, float sx, float sy, GkSurface* surface) override;
  void DrawRotatePreview(int cx, int cy, float angle, GkSurface* surface) override;
  GmObject* Clone(GmObject* source) override;
  bool CanMove() override;
  void Move(int dx, int dy) override;
  bool CanScale() override;
  void Scale(int cx, int cy, float sx, float sy) override;
  bool CanRotate() override;
  void Rotate(int cx, int cy, float angle) override;
  bool CanReflect() override;
  bool CanPointReflect() override;
  void Reflect(const GkPoint* p1, const GkPoint* p2) override;
  bool HitTest(int x, int y) override;
  bool HitTestArea(int x, int y) override;
  bool HitTestBounds(int x, int y) override;
  bool HitTestOutline(int x, int y) override;
  bool HitTestLoose(int x, int y) override;
  bool IsInRect(const GkRect* rect) override;
  void RecalcBounds() override;
  bool SnapPoint(GkPoint* point) override;

  // The members' attributes as one: the same value everywhere, or none.
  bool HasFillColor() override;
  bool SetFillColor(COLORREF c) override;
  bool GetFillColor(COLORREF* out) override;
  bool HasLineStyle() override;
  bool SetLineStyle(int style) override;
  bool GetLineStyle(int* out) override;
  bool HasLineWidth() override;
  bool SetLineWidth(int width) override;
  bool GetLineWidth(int* out) override;
  bool HasLineColor() override;
  bool SetLineColor(COLORREF c) override;
  bool GetLineColor(COLORREF* out) override;
  bool HasFigureAttributes() override;
  bool HasFillPattern() override;
  bool SetFillPattern(int bitmapId) override;
  bool GetFillPattern(int* out) override;

 private:
  /// The member list changed: the member is placed here, or let go.
  void Adopt(GmObject* member);
  void Release(GmObject* member);
  /// The watcher of the tree this group belongs to, if its top has one.
  GmTreeWatcher* WatcherAbove() const;
  /// Adds delta to the count of fills below this group and the groups it
  /// lies in.
  void CountFills(int delta);
  /// Holds by walking down: for objects held by more than one group.
  bool HoldsByScan(const GmObject* object) const;

  template <typename Predicate>
  bool Every(Predicate predicate);
  template <typename Predicate>
  bool AnyInside(int x, int y, Predicate predicate);
  template <typename T, typename Getter>
  bool Common(T* out, Getter getter);
  template <typename Setter>
  bool SetOnAll(Setter setter);
  bool Index(const GmObject* object, std::size_t& index) const;

  std::vector<GmObject*> members_;
  Membership membership_ = Membership::kOwns;
  std::unique_ptr<std::unordered_set<const GmObject*>> referred_;  // kRefers: the members, for lookups
  GmTreeWatcher* watcher_ = nullptr;
  int fillsBelow_ = 0;  // paint fills this group owns at any depth
};
