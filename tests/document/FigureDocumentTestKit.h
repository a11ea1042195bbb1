#pragma once
// A document with fresh managers for tests of figures on a saved page:
// figures made by kind as the tools make them, the page's --dump JSON and
// the bytes of a saved file's "Contents" stream.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../common/RoutingTestKit.h"
#include "../common/TestDirectory.h"
#include "document/DocumentDump.h"
#include "document/GmDocument.h"
#include "platform/GkCompoundFile.h"
#include "platform/testing/GkRecordingMessageSink.h"

class FigureDocumentTest : public RoutingTest {
 protected:
  explicit FigureDocumentTest(const std::string& folder) : files(folder) {}
  void TearDown() override {
    document.reset();
    RoutingTest::TearDown();
  }
  std::string PathOf(const std::string& name) const { return files.PathOf(name); }
  GmObjectDatabase& Page() { return Model().GetDatabase(); }
  /// A new figure of a kind, made as the tools make them.
  template <typename Figure>
  Figure* Make(int kind) {
    return dynamic_cast<Figure*>(Model().GetFactory().CreateObject(kind));
  }
  std::string Json() {
    std::ostringstream out;
    WriteDocumentJson(*document, out);
    return out.str();
  }
  /// The "Contents" stream of a saved file.
  std::vector<std::uint8_t> Contents(const std::string& name) {
    std::ifstream in(PathOf(name), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    GkStorageEntry root;
    EXPECT_EQ(GkCompoundFile::Read(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), root),
              GkCompoundFile::ReadStatus::kRead);
    const GkStorageEntry* contents = root.Find(GmDocument::kContentsStream);
    return contents != nullptr ? contents->data : std::vector<std::uint8_t>{};
  }

  TestDirectory files;
  GkRecordingMessageSink messages;
  std::unique_ptr<GmDocument> document = std::make_unique<GmDocument>();
};
