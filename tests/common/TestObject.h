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
  bool HitTest(int, int) override { return false; }
  bool HitTestArea(int, int) override { return false; }
  bool HitTestBounds(int, int) override { return false; }
  bool HitTestOutline(int, int) override { return false; }
  bool HitTestLoose(int, int) override { return false; }
  bool IsInRect(const GkRect*) override { return false; }

  using GmObject::SetKind;
};
