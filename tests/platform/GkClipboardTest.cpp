/*
 * Tests the clipboard's copy and paste of object lists over a memory clipboard, plus the Qt
 * clipboard on its own. Copy serialises a list into one entry under the registered format,
 * followed by any extra entries. Paste rebuilds the objects through the class registry and keeps
 * only those of the family asked for. Live-instance counting on Item lets every test check that
 * failed or damaged pastes free whatever they built.
 */
#include "platform/GkClipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <string>

#include "../common/QtApplication.h"
#include "platform/GkArchive.h"
#include "platform/qt/GkQtClipboard.h"
#include "platform/testing/GkMemoryClipboard.h"

namespace {

// A parent class info with no factory; Item names it as its base, so Items pass
// IsKindOf(kItemBase) and Other, having no base, does not.
const GkClassInfo kItemBase{"TestClipItemBase", 1, nullptr, nullptr};

/// A numbered item that counts live instances, so a test sees every leak.
class Item : public GkObject {
 public:
  static const GkClassInfo kClass;
  explicit Item(std::int32_t v = 0) : value(v) { ++live; }
  ~Item() override { --live; }
  const GkClassInfo& GetClassInfo() const override { return kClass; }
  // A negative value throws while storing, which is how the tests make a copy fail partway through
  // a list.
  void Serialize(GkArchive& ar) override {
    if (ar.IsStoring()) {
      if (value < 0) throw GkArchiveException(GkArchiveError::kIo, "an item that cannot be written");
      ar << value;
    } else {
      ar >> value;
    }
  }
  std::int32_t value;
  static inline int live = 0;
};
const GkClassInfo Item::kClass{"TestClipItem", 1, &kItemBase, []() -> GkObject* { return new Item; }};

/// Of another family than the items.
class Other : public GkObject {
 public:
  static const GkClassInfo kClass;
  const GkClassInfo& GetClassInfo() const override { return kClass; }
};
const GkClassInfo Other::kClass{"TestClipOther", 1, nullptr, []() -> GkObject* { return new Other; }};

// Serialises a list the same way the format entry is expected to hold it, so a test can compare
// the clipboard bytes exactly.
std::vector<std::uint8_t> ListBytes(const std::vector<GkObject*>& list) {
  GkMemoryStream stream;
  GkArchive out(stream, GkArchive::kStoring);
  out.WriteObjectList(list);
  return stream.Bytes();
}

class ClipboardTest : public ::testing::Test {
 protected:
  // Both classes are registered so an archive can recreate them when loading. Each fixture has a
  // fresh clipboard, so this first registration must succeed.
  void SetUp() override {
    GkClassRegistry::Register(Item::kClass);
    GkClassRegistry::Register(Other::kClass);
    ASSERT_TRUE(clipboard.RegisterFormat("TEST_FORMAT"));
  }
  // Every Item made by a paste must have been deleted by the end of the test.
  void TearDown() override { EXPECT_EQ(Item::live, 0); }
  /// What a paste yields, as values; the objects are deleted.
  std::vector<int> Pasted(bool expectSuccess) {
    std::vector<GkObject*> out;
    EXPECT_EQ(clipboard.Paste(out, &kItemBase), expectSuccess);
    std::vector<int> values;
    for (GkObject* o : out) {
      // The cast relies on Paste having kept only objects of the kItemBase family.
      values.push_back(static_cast<Item*>(o)->value);
      delete o;
    }
    return values;
  }

  GkMemoryClipboard system;
  GkClipboard clipboard;
};

TEST_F(ClipboardTest, AFormatIsRegisteredOnceAndForgottenByClear) {
  std::string name;
  EXPECT_TRUE(clipboard.GetFormatName(name));
  EXPECT_EQ(name, "TEST_FORMAT");
  // A second registration is refused and keeps the first name; only Clear frees the slot, and an
  // empty name is never accepted.
  EXPECT_FALSE(clipboard.RegisterFormat("OTHER"));
  EXPECT_TRUE(clipboard.GetFormatName(name));
  EXPECT_EQ(name, "TEST_FORMAT");
  clipboard.Clear();
  EXPECT_FALSE(clipboard.GetFormatName(name));
  EXPECT_FALSE(clipboard.RegisterFormat(""));
  EXPECT_TRUE(clipboard.RegisterFormat("OTHER"));
}

TEST_F(ClipboardTest, CopiesOneObjectListWithItsPicturesBesideAndPastesNewObjectsInOrder) {
  Item a(1), b(2), c(3);
  EXPECT_FALSE(clipboard.CanPaste());
  // The object list goes first, under the format, and the extra pictures follow in the order
  // given.
  ASSERT_TRUE(clipboard.Copy({&a, &b, &c}, {{"image/png", {1, 2, 3}}}));
  ASSERT_EQ(system.entries.size(), 2u);
  EXPECT_EQ(system.entries[0].format, "TEST_FORMAT");
  EXPECT_EQ(system.entries[0].data, ListBytes({&a, &b, &c}));  // the list and nothing else
  EXPECT_EQ(system.entries[1].format, "image/png");
  EXPECT_TRUE(clipboard.CanPaste());
  EXPECT_EQ(Pasted(true), (std::vector<int>{1, 2, 3}));
  // Pasting does not consume the entry, so a second paste builds new objects with the same values.
  EXPECT_EQ(Pasted(true), (std::vector<int>{1, 2, 3}));  // again, the same
}

TEST_F(ClipboardTest, AFailedCopyLeavesTheClipboardAsItWas) {
  Item good(1), unwritable(-1);
  ASSERT_TRUE(clipboard.Copy({&good}));
  const std::vector<GkClipboardEntry> before = system.entries;
  EXPECT_FALSE(clipboard.Copy({&good, &unwritable}));
  EXPECT_FALSE(clipboard.Copy({}));
  system.refuses = true;
  EXPECT_FALSE(clipboard.Copy({&good}));
  // Only the first copy reached the system: the three failures (a throwing item, an empty list, a
  // refusing system) left the entries and the count as they were.
  EXPECT_EQ(system.sets, 1);
  EXPECT_EQ(system.entries.size(), before.size());
  EXPECT_EQ(system.entries[0].data, before[0].data);

  // Without a registered format, copying and pasting both fail.
  GkClipboard unregistered;
  EXPECT_FALSE(unregistered.Copy({&good}));
  EXPECT_FALSE(unregistered.CanPaste());
  std::vector<GkObject*> out;
  EXPECT_FALSE(unregistered.Paste(out));
}

TEST_F(ClipboardTest, DamagedOrForeignDataPastesNothingAndLeaksNothing) {
  Item a(1), b(2);
  Other other;
  const std::vector<std::uint8_t> good = ListBytes({&a, &b});
  std::vector<std::vector<std::uint8_t>> payloads = {
      ListBytes({&a, &other}),  // not of the family asked for
      ListBytes({&a, nullptr}),
      ListBytes({&a, &a}),  // one object twice
      ListBytes({}),
      {},
  };
  // Every cut of a good list, and every byte of it spoilt.
  for (std::size_t size = 0; size < good.size(); ++size) payloads.emplace_back(good.begin(), good.begin() + size);
  for (std::size_t i = 0; i < good.size(); ++i) {
    std::vector<std::uint8_t> spoilt = good;
    spoilt[i] ^= 0xFF;
    payloads.push_back(spoilt);
  }
  for (const auto& payload : payloads) {
    system.entries = {{"TEST_FORMAT", payload}};
    // The leading null checks that Paste only appends and, on failure, leaves the caller's vector
    // untouched.
    std::vector<GkObject*> out{nullptr};  // what the caller had stays
    if (clipboard.Paste(out, &kItemBase)) {
      // A spoilt byte may still spell a list of items (another value).
      for (std::size_t i = 1; i < out.size(); ++i) {
        EXPECT_TRUE(out[i] != nullptr && out[i]->IsKindOf(kItemBase));
        delete out[i];
      }
    } else {
      EXPECT_EQ(out.size(), 1u);
    }
    // Only a and b may be alive, so no partly built object survives a rejected payload.
    EXPECT_EQ(Item::live, 2);
  }
  // Bytes after the list are left alone.
  std::vector<std::uint8_t> longer = good;
  longer.insert(longer.end(), {0xDE, 0xAD});
  system.entries = {{"TEST_FORMAT", longer}};
  // Reading stops at the end of the list, and the two trailing bytes do not spoil the paste.
  EXPECT_EQ(Pasted(true), (std::vector<int>{1, 2}));
  // Nothing under the format: nothing to paste.
  system.entries = {{"image/png", good}};
  EXPECT_FALSE(clipboard.CanPaste());
  EXPECT_EQ(Pasted(false), std::vector<int>{});
}

TEST(GkQtClipboard, EntriesGoToTheToolkitsClipboardUnderTheirFormats) {
  EnsureQtApplication();
  GkQtClipboard system;
  // The custom format's bytes include a zero, which must come back unchanged through the toolkit.
  ASSERT_TRUE(system.SetEntries({{"PLOTWISE_TEST", {1, 2, 0, 3}}, {"image/svg+xml", {'<', 's'}}}));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasFormat("PLOTWISE_TEST"));
  EXPECT_TRUE(system.HasFormat("image/svg+xml"));
  EXPECT_EQ(system.GetData("PLOTWISE_TEST"), (std::vector<std::uint8_t>{1, 2, 0, 3}));
  // A format that is not on the clipboard yields an empty optional rather than an empty vector.
  EXPECT_FALSE(system.GetData("image/png").has_value());
}

}  // namespace
