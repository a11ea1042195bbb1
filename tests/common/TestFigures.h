#pragma once
// Small concrete figures for model tests: a named box that stores itself,
// a paint fill, and a box that refuses to be read back.

#include <string>

#include "model/GmFigure.h"
#include "model/GmModelManager.h"
#include "model/GmObjectFactory.h"
#include "platform/GkArchive.h"
#include "platform/GkSurface.h"

/// A rectangle (left, top, width, height in local units) with a name.
class TestBox : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kKind = 200;

  TestBox() { SetKind(kKind); }
  TestBox(std::string name, GkRect r) : name(std::move(name)), rect(r) { SetKind(kKind); }

  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* s) override {
    const GkPoint corners[4] = {PlacePoint(rect.left, rect.top, preview), PlacePoint(rect.right, rect.top, preview),
                                PlacePoint(rect.right, rect.bottom, preview),
                                PlacePoint(rect.left, rect.bottom, preview)};
    int style = 1, width = 0;
    GetLineStyle(&style);
    GetLineWidth(&width);
    if (mode == kRenderScreen || mode == kRenderExport) {
      DrawStyledPolygon(*s, corners, 4, style, width);
    } else {
      s->Polygon(corners, 4);
    }
  }
  void Serialize(GkArchive& ar) override {
    GmFigure::Serialize(ar);
    if (ar.IsStoring()) {
      if (failsToWrite) throw GkArchiveException(GkArchiveError::kIo, "box that cannot be written");
      ar.WriteString(name);
      ar.WriteRect(rect);
      ar << static_cast<std::uint8_t>(poisoned);
    } else {
      name = ar.ReadString();
      rect = ar.ReadRect();
      std::uint8_t p = 0;
      ar >> p;
      if (p != 0) throw GkArchiveException(GkArchiveError::kBadValue, "poisoned box");
    }
  }
  GmObject* CloneFigure(GmObject*) override { return GmModelManager::GetInstance().GetFactory().CloneBySerialization(this); }

  using GmObject::SetKind;
  std::string name;
  GkRect rect{0, 0, 1000, 1000};
  bool poisoned = false;  // written as such, it fails to be read back
  bool failsToWrite = false;
};

inline const GkClassInfo TestBox::kClassInfo{"TestBox", 100, &GmFigure::kClassInfo,
                                             []() -> GkObject* { return new TestBox; }};

/// A paint fill: kind 20, filled.
class TestPaint : public TestBox {
 public:
  TestPaint() { SetKind(kKindPaint); }
  TestPaint(std::string name, GkRect r) : TestBox(std::move(name), r) {
    SetKind(kKindPaint);
    SetFillColor(GkRgb(255, 255, 0));
  }
  void Update() override {
    ++updates;
    TestBox::Update();
  }
  int updates = 0;
};

/// Makes the test figures known to the archive and the factory.
inline void RegisterTestFigures() {
  GmObjectFactory::RegisterKind(TestBox::kKind, TestBox::kClassInfo);
}
