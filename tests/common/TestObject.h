#pragma once
// A page object that does nothing of its own, for tests that need objects
// on the page but not their drawing.

#include "model/GmObject.h"

class TestObject : public GmObject {
 public:
  const GkClassInfo& GetClassInfo() const override {
    static const GkClassInfo info{"TestObject", 100, nullptr, nullptr};
    return info;
  }
  void Draw(GkSurface*) override {}
  GmObject* Clone(GmObject*) override { return nullptr; }
  BOOL HitTest(int, int) override { return FALSE; }
  BOOL HitTestArea(int, int) override { return FALSE; }
  BOOL HitTestBounds(int, int) override { return FALSE; }
  BOOL HitTestOutline(int, int) override { return FALSE; }
  BOOL HitTestLoose(int, int) override { return FALSE; }
  BOOL IsInRect(const GkRect*) override { return FALSE; }

  using GmObject::SetKind;
};
