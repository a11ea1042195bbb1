#pragma once
// The "Contents" stream of a document holding the sample page, for the
// replay drivers.

#include <cstdint>
#include <vector>

#include "FuzzSamplePage.h"
#include "document/GmDocument.h"
#include "model/GmModelManager.h"
#include "platform/GkArchive.h"

/// The sample's bytes; the test figures must be registered.
inline std::vector<std::uint8_t> SampleContents() {
  std::vector<std::uint8_t> bytes;
  {
    GmDocument document;
    AddSampleObjects();
    GkMemoryStream stream;
    GkArchive ar(stream, GkArchive::kStoring);
    document.Serialize(ar);
    bytes = stream.Bytes();
    GmModelManager::GetInstance().ClearModel();
  }
  GmModelManager::DestroyInstance();
  return bytes;
}
