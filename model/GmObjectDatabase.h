#pragma once
// The page: its objects in stacking order (first at the bottom), the copy
// buffer, the undo history and the model listeners. It is the
// only place where objects enter or leave the page, and it tells the
// listeners about each change.

#include <optional>
#include <set>
#include <vector>

#include "model/GmCopy.h"
#include "model/GmGroup.h"
#include "model/GmRenderMode.h"
#include "model/GmUndoHistory.h"
#include "platform/GkArchive.h"
#include "platform/GkGeometry.h"
#include "support/GkEventReceiverList.h"

class GkSurface;
class GmModelEventReceiver;

class GmObjectDatabase : private GmTreeWatcher {
 public:
  GmObjectDatabase();
  GmObjectDatabase(const GmObjectDatabase&) = delete;
  GmObjectDatabase& operator=(const GmObjectDatabase&) = delete;
  virtual ~GmObjectDatabase();

  void AddReceiver(GmModelEventReceiver* receiver);
  void RemoveReceiver(GmModelEventReceiver* receiver);

  // Content.
  std::vector<GmObject*> GetObjects() const { return root_.GetMembers(); }
  std::vector<GmObject*> GetFigures() const { return root_.GetFigures(); }
  std::vector<GmObject*> GetObjectsOfKind(int kind) const;
  /// Top-level objects only. The object may be gone already: tools ask
  /// about objects they remember.
  bool Contains(const GmObject* object) const { return root_.Lists(object); }
  const GmGroup& GetRoot() const { return root_; }
  std::vector<GmObject*> GetCopyObjects() const { return copyBuffer_.GetMembers(); }
  void ClearCopyBuffer() { copyBuffer_.RemoveAll(); }
  /// Keeps a clone of the object in the copy buffer.
  void AddToCopyBuffer(GmObject* object) { copyBuffer_.AddMember(object); }

  // Changes.
  /// Puts the object on top of the page (which owns it from now on) and
  /// announces it; with recordUndo the page is snapshotted first. An
  /// object already on the page is refused (false).
  bool AddObject(GmObject* object, bool recordUndo);
  /// Takes a top-level object off the page into the discard set; listeners
  /// hear the object, then null. Anything else (even an object gone
  /// already) is ignored.
  void RemoveObject(GmObject* object, bool recordUndo);
  /// Makes newGroup (holding page objects) one object on top of the page,
  /// its members in their former stacking order.
  void GroupObjects(GmGroup* newGroup);
  /// Puts the group's members back on top of the page and discards it;
  /// with recordUndo the page is snapshotted first.
  void UngroupObject(GmGroup* group, bool recordUndo = true);
  void ShiftObject(GmObject* object, int direction) { root_.ShiftMember(object, direction); }
  void MoveObjectToBottom(GmObject* object) { root_.MoveMemberToBottom(object); }
  void MoveObjectToTop(GmObject* object) { root_.MoveMemberToTop(object); }
  /// Announces a change; paint fills around a changed figure fill again
  /// (at the end of the batch, when one is open).
  void ObjectChanged(GmObject* object);
  /// Asked by a paint fill that updates: while a batch is open a fill on
  /// the page is kept to be filled once when it ends, with the whole page
  /// in place (true); otherwise false, and the fill fills now.
  bool RefillsLater(GmObject* fill);

  /// Opens a batch of changes to many objects (opening a file, Undo, the
  /// school type, a group's transform, adding, removing and pasting):
  /// every change is still announced as it happens, but the paint fills
  /// it touches, and those that came onto the page, are refilled once,
  /// when the outermost batch ends. Batches nest.
  void BeginChanges() { ++batches_; }
  void EndChanges();
  /// A batch for as long as it lives.
  class ChangeBatch {
   public:
    explicit ChangeBatch(GmObjectDatabase& database) : database_(database) { database_.BeginChanges(); }
    ~ChangeBatch() { database_.EndChanges(); }
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;

   private:
    GmObjectDatabase& database_;
  };
  /// Discards everything, the undo history and the copy buffer; no
  /// notifications.
  void Clear();

  // Undo and redo.
  /// Remembers the page as it is now, for Undo, and forgets what was
  /// undone.
  void TakeSnapshot();
  /// Puts the page back as it was at the last snapshot that differs from
  /// it, keeping the page it replaces for Redo; with no such snapshot left,
  /// the page the last Undo restored is put back again. Nothing happens
  /// when no snapshot was taken since the page was cleared or read.
  /// Listeners hear OnPageRestored, not each object: they drop what they
  /// kept of the page.
  void Undo();
  bool CanUndo() const { return history_.CanUndo(); }
  /// Puts back the page the last Undo replaced, as Undo does.
  void Redo();
  bool CanRedo() const { return history_.CanRedo(); }
  /// How many steps (1 … 1000) and how many bytes the history keeps; the
  /// oldest steps go first.
  void SetUndoLimits(int levels, std::size_t memory) { history_.SetLimits(levels, memory); }
  const GmUndoHistory& GetUndoHistory() const { return history_; }

  // Hit tests, from the top down.
  /// The object under the point; paint fills only when nothing else is near.
  GmObject* HitTestObject(int x, int y) const;
  GmObject* HitTestFigureLoose(int x, int y) const;
  /// The side under the point of the figure found there.
  bool FindSegment(int x, int y, std::vector<GkPoint>& out, GmObject** found) const;

  // Drawing.
  /// Stores the drawing mode (1 screen, 8 export) and, given a surface,
  /// draws every object from the bottom up.
  void Draw(GkSurface* surface, GmRenderMode mode);
  GmRenderMode GetDrawMode() const { return drawMode_; }
  void SetExporting(bool exporting) { exporting_ = exporting; }
  bool IsExporting() const { return exporting_; }

  /// A change only of how an object looks (a hover highlight), which is no
  /// change of the page's content; nested calls count.
  void BeginCosmeticChange() { ++cosmetic_; }
  void EndCosmeticChange() { --cosmetic_; }
  bool IsCosmeticChange() const { return cosmetic_ > 0; }

  // Settings.
  /// Offers the point to each object from the bottom up until one takes it.
  GkPoint SnapPoint(GkPoint point);
  /// Brings every object to the school type (2 junior high, 3 high school).
  void SetSchoolType(int type);

  // Persistence.
  /// The page as the root group's data, without a class record. Reading
  /// replaces the page only when the whole page was read.
  void Serialize(GkArchive& ar);
  /// A group's data; reading replaces the group's members only when all
  /// were read.
  void SerializeObject(GmGroup& group, GkArchive& ar);

 private:
  /// Refills the paint fills whose area the change of object touched.
  void RefreshPaintFills(GmObject* object);
  /// The page as the bytes a snapshot keeps; empty when it cannot be
  /// written.
  std::optional<GmUndoHistory::Page> WritePage();
  /// Makes the page the one page holds; false, with the page left as it
  /// was, when it cannot be read.
  bool RestorePage(GmUndoHistory::Page page);
  /// The area an object added or removed takes, for the fills around it.
  void NoteArea(const GmObject* object);
  /// Refills the fills given and every paint fill that overlaps one of the
  /// areas, each once.
  void RefillAround(const std::vector<GkRect>& areas, const std::set<GmObject*>& fills);

  // GmTreeWatcher: the index of paint fills follows the page.
  void OnEntered(GmObject* object) override;
  void OnLeft(GmObject* object) override;

  GmGroup root_;
  GmCopy copyBuffer_;
  GmUndoHistory history_;
  std::size_t pageSize_ = 0;  // the bytes the page was last written as, reserved for the next time
  GkEventReceiverList<GmModelEventReceiver> receivers_;
  GmRenderMode drawMode_ = kRenderScreen;
  bool exporting_ = false;
  int cosmetic_ = 0;
  std::set<GmObject*> leaving_;  // objects whose removal is being announced
  std::set<GmObject*> fills_;    // the paint fills on the page, in groups too
  int batches_ = 0;
  std::vector<GkRect> changedAreas_;  // in a batch: where changed figures were and are
  std::set<GmObject*> pendingFills_;  // in a batch: fills that came or updated, to fill at its end
};
