#pragma once
// The "Contents" stream of a small document for the replay drivers: a box,
// a group holding a box and a group with one more box, and the figures with
// arrow heads and point lists of their own.

#include <cstdint>
#include <vector>

#include "../tests/common/TestFigures.h"
#include "document/GmDocument.h"
#include "figures/GmLine.h"
#include "figures/GmPolyline.h"
#include "figures/GmSplineCurve.h"
#include "model/GmGroup.h"
#include "model/GmModelManager.h"
#include "platform/GkArchive.h"

/// The sample's bytes; the test figures must be registered.
inline std::vector<std::uint8_t> SampleContents() {
  std::vector<std::uint8_t> bytes;
  {
    GmDocument document;
    GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
    auto* group = new GmGroup;
    group->AddMember(new TestBox);
    auto* inner = new GmGroup;
    inner->AddMember(new TestBox);
    group->AddMember(inner);
    page.AddObject(new TestBox, false);
    page.AddObject(group, false);
    auto* line = new GmLine;
    line->SetArrowHeadType(1, 4);
    line->SetPoints(0, 0, 300, 500);
    page.AddObject(line, false);
    auto* polyline = new GmPolyline;
    polyline->SetVertices({{0, 0}, {100, 0}, {100, 100}});
    page.AddObject(polyline, false);
    auto* curve = new GmSplineCurve;  // a Bezier segment: 21 samples
    curve->SetVertices({{0, 0}, {100, 50}});
    page.AddObject(curve, false);
    GkMemoryStream stream;
    GkArchive ar(stream, GkArchive::kStoring);
    document.Serialize(ar);
    bytes = stream.Bytes();
    GmModelManager::GetInstance().ClearModel();
  }
  GmModelManager::DestroyInstance();
  return bytes;
}
