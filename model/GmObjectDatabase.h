#pragma once
// The page's objects in stacking order (first at the bottom) and the model
// listeners. It is the only place where objects enter or leave the page,
// and it tells the listeners about each change.

#include <set>
#include <vector>

#include "platform/GkGeometry.h"
#include "support/GkEventReceiverList.h"

class GkSurface;
class GmObject;
class GmModelEventReceiver;

class GmObjectDatabase {
 public:
  GmObjectDatabase() = default;
  GmObjectDatabase(const GmObjectDatabase&) = delete;
  GmObjectDatabase& operator=(const GmObjectDatabase&) = delete;
  virtual ~GmObjectDatabase();

  void AddReceiver(GmModelEventReceiver* receiver);
  void RemoveReceiver(GmModelEventReceiver* receiver);

  /// Puts the object on top of the page (taking ownership) and announces it.
  void AddObject(GmObject* object);
  /// Takes the object off the page and hands it to the factory's discard
  /// set; listeners hear the object, then null. Absent objects are ignored.
  void RemoveObject(GmObject* object);
  /// Announces a change of an object on the page.
  void ObjectChanged(GmObject* object);
  /// Removes and discards everything, without notifications.
  void Clear();

  std::vector<GmObject*> GetObjects() const { return root_; }
  bool Contains(const GmObject* object) const;

  /// Offers the point to each object from the bottom up until one takes it.
  GkPoint SnapPoint(GkPoint point) const;

  /// Stores the drawing mode (1 screen, 8 export) and, given a surface,
  /// draws every object from the bottom up.
  void Draw(GkSurface* surface, int mode);
  /// The mode figures draw in (1 on screen, 8 for export).
  int GetDrawMode() const { return drawMode_; }

 private:
  std::vector<GmObject*> root_;
  std::set<GmObject*> leaving_;  // objects whose removal is being announced
  int drawMode_ = 1;
  GkEventReceiverList receivers_;
};
