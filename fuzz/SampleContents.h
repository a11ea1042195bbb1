#pragma once
// The "Contents" stream of a small document for the replay drivers: a box,
// then a group holding a box and a group with one more box.

#include <cstdint>
#include <vector>

#include "../tests/common/TestFigures.h"
#include "document/GmDocument.h"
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
    GkMemoryStream stream;
    GkArchive ar(stream, GkArchive::kStoring);
    document.Serialize(ar);
    bytes = stream.Bytes();
    GmModelManager::GetInstance().ClearModel();
  }
  GmModelManager::DestroyInstance();
  return bytes;
}
