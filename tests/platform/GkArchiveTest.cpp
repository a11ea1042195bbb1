/*
 * Tests GkArchive, a binary serialiser that writes little-endian values, length-prefixed strings,
 * counts and object graphs to a GkMemoryStream or GkFileStream and reads them back. On bad input
 * it throws GkArchiveException carrying a GkArchiveError cause. Objects go through
 * GkClassRegistry. A class is written once as a record and then referenced by its index, and an
 * object already written is referenced by its own index, so shared objects come back shared. The
 * test classes count live instances, and the fixture checks after each test that every object a
 * read created was deleted exactly once, including after failures. The later tests feed truncated,
 * oversized and malformed input and expect the stated cause before anything is allocated.
 */
#include "platform/GkArchive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>

// gtest uses this to print GkArchiveError values in failure messages. The names are indexed by the
// enumerator's integer value, so their order must follow the enum.
static void PrintTo(GkArchiveError e, std::ostream* os) {
  static const char* const kNames[] = {"kEndOfData", "kBadSchema", "kBadClass", "kBadIndex", "kWrongClass", "kBadValue", "kIo"};
  *os << kNames[static_cast<int>(e)];
}

namespace {

// --- Serializable test classes ---------------------------------------------

// Counts live instances so every test can tell a leak or a double delete.
class TestObject : public GkObject {
 public:
  // Copying is deleted because a compiler-generated copy would skip this increment while its
  // destructor still decrements. A leak leaves live above the baseline and a double delete leaves
  // it below.
  TestObject() { ++live; }
  TestObject(const TestObject&) = delete;
  TestObject& operator=(const TestObject&) = delete;
  ~TestObject() override { --live; }
  static inline int live = 0;
};

// Abstract root of the point classes: readable only through derived classes.
const GkClassInfo kShapeClass{"TestShape", 100, nullptr, nullptr};

class TestPoint : public TestObject {
 public:
  static const GkClassInfo kClass;
  TestPoint(std::int32_t px = 0, std::int32_t py = 0) : x(px), y(py) {}
  const GkClassInfo& GetClassInfo() const override { return kClass; }
  // Storing and loading must visit the fields in the same order, x then y, because the bytes carry
  // no field names.
  void Serialize(GkArchive& ar) override {
    if (ar.IsStoring()) {
      ar << x << y;
    } else {
      ar >> x >> y;
    }
  }
  std::int32_t x;
  std::int32_t y;
};
// Schema 100 must match the schema read from the stream. Its base is kShapeClass, which lets a
// read expecting TestShape accept a TestPoint.
const GkClassInfo TestPoint::kClass{"TestPoint", 100, &kShapeClass, []() -> GkObject* { return new TestPoint; }};

class TestPoint3 : public TestPoint {
 public:
  static const GkClassInfo kClass;
  TestPoint3(std::int32_t px = 0, std::int32_t py = 0, std::int32_t pz = 0) : TestPoint(px, py), z(pz) {}
  const GkClassInfo& GetClassInfo() const override { return kClass; }
  void Serialize(GkArchive& ar) override {
    // Base fields come first and z follows, so the derived layout extends TestPoint's, as the
    // expected bytes x, y, z show.
    TestPoint::Serialize(ar);
    if (ar.IsStoring()) {
      ar << z;
    } else {
      ar >> z;
    }
  }
  std::int32_t z;
};
const GkClassInfo TestPoint3::kClass{"TestPoint3", 100, &TestPoint::kClass, []() -> GkObject* { return new TestPoint3; }};

// Owns what it refers to (once, if both members are the same object).
class TestPair : public TestObject {
 public:
  static const GkClassInfo kClass;
  TestPair(GkObject* a = nullptr, GkObject* b = nullptr) : first(a), second(b) {}
  // Deletes second only if it differs from first, so a pair read back with both members sharing
  // one object frees that object once.
  ~TestPair() override {
    delete first;
    if (second != first) delete second;
  }
  const GkClassInfo& GetClassInfo() const override { return kClass; }
  void Serialize(GkArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteObject(first);
      ar.WriteObject(second);
    } else {
      // ReadObject returns either a new object or one already read through this archive, so a
      // back-reference leaves both members pointing at the same object.
      first = ar.ReadObject();
      second = ar.ReadObject();
    }
  }
  GkObject* first;
  GkObject* second;
};
const GkClassInfo TestPair::kClass{"TestPair", 100, nullptr, []() -> GkObject* { return new TestPair; }};

// Class names at the length limit: 63 characters is the longest allowed.
constexpr std::string_view kName64 = "TestLongName_012345678901234567890123456789012345678901234567890";
// Checks that the constant really holds 64 characters, one past the limit. k63 uses its first 63.
static_assert(kName64.size() == 64);

class TestNamed : public TestObject {
 public:
  // Holds the class info by reference, so each instance reports whichever of the two classes its
  // factory passed in.
  explicit TestNamed(const GkClassInfo& cls) : cls_(cls) {}
  const GkClassInfo& GetClassInfo() const override { return cls_; }
  static const GkClassInfo k63;
  static const GkClassInfo k64;

 private:
  const GkClassInfo& cls_;
};
const GkClassInfo TestNamed::k63{kName64.substr(0, 63), 100, nullptr, []() -> GkObject* { return new TestNamed(k63); }};
const GkClassInfo TestNamed::k64{kName64, 100, nullptr, []() -> GkObject* { return new TestNamed(k64); }};

// --- Helpers -----------------------------------------------------------------

// Expected bytes, spelled out field by field.
class Bytes {
 public:
  Bytes& U8(std::uint8_t v) {
    b_.push_back(v);
    return *this;
  }
  // Each wider writer is built from two narrower halves with the low half first, which gives
  // little-endian bytes at every width.
  Bytes& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
  Bytes& U32(std::uint32_t v) { return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16)); }
  Bytes& U64(std::uint64_t v) { return U32(static_cast<std::uint32_t>(v)).U32(static_cast<std::uint32_t>(v >> 32)); }
  Bytes& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
  Bytes& Text(std::string_view s) {
    b_.insert(b_.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& Fill(std::size_t n, std::uint8_t v = 0) {
    b_.insert(b_.end(), n, v);
    return *this;
  }
  // A new-class tag and class record.
  Bytes& Class(std::string_view name, std::uint16_t schema = 100) {
    // A class record is the 0xFFFF tag, a 16-bit schema and a 16-bit name length, followed by the
    // name bytes with no terminator.
    return U16(0xFFFF).U16(schema).U16(static_cast<std::uint16_t>(name.size())).Text(name);
  }
  const std::vector<std::uint8_t>& v() const { return b_; }

 private:
  std::vector<std::uint8_t> b_;
};

// Runs write against a fresh storing archive over memory and returns every byte it produced.
std::vector<std::uint8_t> Written(const std::function<void(GkArchive&)>& write) {
  GkMemoryStream stream;
  GkArchive ar(stream, GkArchive::kStoring);
  write(ar);
  return stream.Bytes();
}

// The cause of the archive exception f throws; nothing when it succeeds.
// Any other exception escapes and fails the test.
std::optional<GkArchiveError> CauseOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const GkArchiveException& e) {
    return e.Cause();
  }
  return std::nullopt;
}

// Deletes what a list read handed over: each object once, however often it
// appears.
struct OwnedList {
  std::vector<GkObject*> items;
  ~OwnedList() {
    // Deduplicates through a set first, so an object listed more than once, as a back-reference
    // is, gets deleted once.
    for (GkObject* o : std::set<GkObject*>(items.begin(), items.end())) delete o;
  }
};

class GkArchiveTest : public ::testing::Test {
 protected:
  // Registers all six test classes once for the suite, including the abstract root and both
  // long-name classes, because reading resolves class names through the registry.
  static void SetUpTestSuite() {
    for (const GkClassInfo* c : {&kShapeClass, &TestPoint::kClass, &TestPoint3::kClass, &TestPair::kClass, &TestNamed::k63,
                                 &TestNamed::k64}) {
      GkClassRegistry::Register(*c);
    }
  }
  // Records the counter on entry, so Live measures only the objects of this test.
  void SetUp() override { baseline_ = TestObject::live; }
  void TearDown() override { EXPECT_EQ(Live(), 0) << "objects leaked or deleted twice"; }
  // Test objects alive now that were not before the test: a leak in one
  // test must not fail the next.
  int Live() const { return TestObject::live - baseline_; }

 private:
  int baseline_ = 0;
};

// --- Values, strings, counts -------------------------------------------------

TEST_F(GkArchiveTest, FixedSizeValuesAreLittleEndian) {
  const auto bytes = Written([](GkArchive& ar) {
    // Covers signed and unsigned widths from 8 to 64 bits, plus a float and a double. At each
    // width, -2 becomes all one bits except the lowest.
    ar << std::int8_t{-2} << std::uint8_t{0xAB} << std::int16_t{-2} << std::uint16_t{0x1234} << std::int32_t{-2}
       << std::uint32_t{0x12345678} << std::int64_t{-2} << std::uint64_t{0x0102030405060708} << 1.5f << -0.5;
    // The rectangle is written as four signed 32-bit values in the order given.
    ar.WriteRect({1, -2, 3, 0x01020304});
  });
  const Bytes expected = Bytes()
                             .U8(0xFE)
                             .U8(0xAB)
                             .U16(0xFFFE)
                             .U16(0x1234)
                             .U32(0xFFFFFFFE)
                             .U32(0x12345678)
                             .U64(0xFFFFFFFFFFFFFFFE)
                             .U64(0x0102030405060708)
                             .U32(0x3FC00000)          // 1.5f
                             .U64(0xBFE0000000000000)  // -0.5
                             .I32(1)
                             .I32(-2)
                             .I32(3)
                             .I32(0x01020304);
  EXPECT_EQ(bytes, expected.v());

  GkMemoryStream stream(bytes);
  GkArchive ar(stream, GkArchive::kLoading);
  std::int8_t i8 = 0;
  std::uint8_t u8 = 0;
  std::int16_t i16 = 0;
  std::uint16_t u16 = 0;
  std::int32_t i32 = 0;
  std::uint32_t u32 = 0;
  std::int64_t i64 = 0;
  std::uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  ar >> i8 >> u8 >> i16 >> u16 >> i32 >> u32 >> i64 >> u64 >> f >> d;
  EXPECT_EQ(i8, -2);
  EXPECT_EQ(u8, 0xAB);
  EXPECT_EQ(i16, -2);
  EXPECT_EQ(u16, 0x1234);
  EXPECT_EQ(i32, -2);
  EXPECT_EQ(u32, 0x12345678u);
  EXPECT_EQ(i64, -2);
  EXPECT_EQ(u64, 0x0102030405060708u);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(d, -0.5);
  EXPECT_EQ(ar.ReadRect(), (GkRect{1, -2, 3, 0x01020304}));
  // Nothing left over shows that the reader consumed exactly what was written.
  EXPECT_EQ(stream.Remaining(), 0u);
}

TEST_F(GkArchiveTest, StringLengthPrefixAtEveryBoundary) {
  struct Case {
    std::size_t length;
    Bytes prefix;
  };
  // Lengths up to 254 take one byte, and 0xFF announces a 16-bit length. Within that field, 0xFFFF
  // announces a 32-bit length and 0xFFFE marks a wide string, so neither value can be a 16-bit
  // length and both are forced into the 32-bit form.
  const Case cases[] = {
      {0, Bytes().U8(0)},
      {254, Bytes().U8(254)},
      {255, Bytes().U8(0xFF).U16(255)},
      {0xFFFD, Bytes().U8(0xFF).U16(0xFFFD)},
      {0xFFFE, Bytes().U8(0xFF).U16(0xFFFF).U32(0xFFFE)},  // 0xFFFE would read as the wide marker
      {0x10000, Bytes().U8(0xFF).U16(0xFFFF).U32(0x10000)},
  };
  for (const Case& c : cases) {
    std::string text(c.length, '\0');
    // The letters cycle from a to z, so a dropped or shifted byte changes the text.
    for (std::size_t i = 0; i < c.length; ++i) text[i] = static_cast<char>('a' + i % 26);
    const auto bytes = Written([&](GkArchive& ar) { ar.WriteString(text); });
    const auto& prefix = c.prefix.v();
    ASSERT_EQ(bytes.size(), prefix.size() + c.length) << c.length;
    EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), bytes.begin())) << c.length;

    GkMemoryStream stream(bytes);
    GkArchive ar(stream, GkArchive::kLoading);
    EXPECT_EQ(ar.ReadString(), text) << c.length;
    EXPECT_EQ(stream.Remaining(), 0u) << c.length;
  }
}

TEST_F(GkArchiveTest, ReadsEveryLengthFormAndWideStringsAsCp932) {
  std::u16string wide256(256, u'A');
  // A wide string is 0xFF, then 0xFFFE, then its length in characters in the same 8-bit or
  // 0xFF-plus-16-bit form (256 here), then one 16-bit unit per character.
  Bytes wide256Bytes = Bytes().U8(0xFF).U16(0xFFFE).U8(0xFF).U16(256);
  for (char16_t ch : wide256) wide256Bytes.U16(ch);
  struct Case {
    const char* name;
    Bytes bytes;
    std::string text;
  };
  // Wide text is converted to CP932 on read, and characters with no mapping become '?'. The four
  // units of the unmappable case give three characters, so the surrogate pair yields a single '?'.
  const Case cases[] = {
      {"8-byte length", Bytes().U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFF).U64(3).Text("abc"), "abc"},
      {"4-byte length for a short string", Bytes().U8(0xFF).U16(0xFFFF).U32(3).Text("abc"), "abc"},
      {"wide", Bytes().U8(0xFF).U16(0xFFFE).U8(2).U16(u'図').U16(u'形'), "\x90\x7D\x8C\x60"},
      {"wide, 2-byte length", wide256Bytes, std::string(256, 'A')},
      {"wide, 4-byte length", Bytes().U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFF).U32(2).U16(u'図').U16(u'形'), "\x90\x7D\x8C\x60"},
      {"wide, unmappable", Bytes().U8(0xFF).U16(0xFFFE).U8(4).U16(u'a').U16(0x20AC).U16(0xD83D).U16(0xDE00), "a??"},
      {"wide, empty", Bytes().U8(0xFF).U16(0xFFFE).U8(0), ""},
  };
  for (const Case& c : cases) {
    GkMemoryStream stream(c.bytes.v());
    GkArchive ar(stream, GkArchive::kLoading);
    EXPECT_EQ(ar.ReadString(), c.text) << c.name;
    EXPECT_EQ(stream.Remaining(), 0u) << c.name;
  }
}

TEST_F(GkArchiveTest, CountPrefixAtBoundaries) {
  struct Case {
    std::uint32_t count;
    Bytes prefix;
  };
  // Counts below 0xFFFF take two bytes. 0xFFFF itself announces a 32-bit count, so every count
  // from 0xFFFF up takes six bytes.
  const Case cases[] = {
      {0, Bytes().U16(0)},
      {0xFFFE, Bytes().U16(0xFFFE)},
      {0xFFFF, Bytes().U16(0xFFFF).U32(0xFFFF)},
      {0x12345, Bytes().U16(0xFFFF).U32(0x12345)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Written([&](GkArchive& ar) { ar.WriteCount(c.count); }), c.prefix.v()) << c.count;
    // A count promises at least two bytes per element; supply exactly that.
    Bytes data = c.prefix;
    // For example, 0x12345 needs 0x2468A filler bytes. ReadCount consumes only the prefix and
    // leaves them all.
    data.Fill(2 * std::size_t{c.count});
    GkMemoryStream stream(data.v());
    GkArchive ar(stream, GkArchive::kLoading);
    EXPECT_EQ(ar.ReadCount(), c.count);
    EXPECT_EQ(stream.Remaining(), 2 * std::uint64_t{c.count});
  }
}

// --- Object references -------------------------------------------------------

TEST_F(GkArchiveTest, ObjectListWritesEachClassRecordAndObjectOnce) {
  TestPoint p1(1, 2);
  TestPoint p2(3, 4);
  TestPoint3 p3(5, 6, 7);
  auto* shared = new TestPoint(8, 9);
  TestPair pair(shared, shared);
  // The list has six entries: p1 twice, a null, a derived object, and a pair holding one object in
  // both members. Classes and objects share one index sequence, numbered in order of first
  // appearance.
  const auto bytes = Written([&](GkArchive& ar) { ar.WriteObjectList({&p1, &p2, &p1, nullptr, &p3, &pair}); });
  // Indices: 1 TestPoint, 2 p1, 3 p2, 4 TestPoint3, 5 p3, 6 TestPair, 7 pair, 8 shared.
  const Bytes expected = Bytes()
                             .U16(6)
                             .Class("TestPoint").I32(1).I32(2)
                             .U16(0x8001).I32(3).I32(4)  // known class by index
                             .U16(0x0002)                // p1 again
                             .U16(0x0000)
                             .Class("TestPoint3").I32(5).I32(6).I32(7)
                             .Class("TestPair").U16(0x8001).I32(8).I32(9).U16(0x0008);
  EXPECT_EQ(bytes, expected.v());

  GkMemoryStream stream(bytes);
  GkArchive ar(stream, GkArchive::kLoading);
  OwnedList read;
  read.items.push_back(nullptr);  // a list read appends
  ar.ReadObjectList(read.items);
  // Seven items: the null already present plus the six read.
  ASSERT_EQ(read.items.size(), 7u);
  EXPECT_EQ(read.items[0], nullptr);
  const auto* r1 = dynamic_cast<TestPoint*>(read.items[1]);
  const auto* r2 = dynamic_cast<TestPoint*>(read.items[2]);
  ASSERT_TRUE(r1 && r2);
  EXPECT_NE(r1, r2);
  EXPECT_EQ(read.items[3], r1);
  EXPECT_EQ(read.items[4], nullptr);
  EXPECT_EQ((std::vector{r1->x, r1->y, r2->x, r2->y}), (std::vector{1, 2, 3, 4}));
  const auto* r3 = dynamic_cast<TestPoint3*>(read.items[5]);
  ASSERT_TRUE(r3);
  EXPECT_EQ((std::vector{r3->x, r3->y, r3->z}), (std::vector{5, 6, 7}));
  const auto* rp = dynamic_cast<TestPair*>(read.items[6]);
  ASSERT_TRUE(rp);
  // Both members are the same object, so the sharing survived the round trip.
  EXPECT_EQ(rp->first, rp->second);
  const auto* rs = dynamic_cast<TestPoint*>(rp->first);
  ASSERT_TRUE(rs);
  EXPECT_EQ(&rs->GetClassInfo(), &TestPoint::kClass);
  EXPECT_EQ((std::vector{rs->x, rs->y}), (std::vector{8, 9}));
  EXPECT_EQ(stream.Remaining(), 0u);
}

TEST_F(GkArchiveTest, IndicesFrom0x7FFFUseTheLongTag) {
  // Class TestPoint takes index 1, the points 2 to 0x7FFE; the next entries
  // no longer fit the short tag.
  std::vector<std::unique_ptr<TestPoint>> points;
  std::vector<GkObject*> list;
  // 0x7FFD points take indices 2 to 0x7FFE, after their class at 1.
  for (int i = 0; i < 0x7FFD; ++i) {
    points.push_back(std::make_unique<TestPoint>(i, -i));
    list.push_back(points.back().get());
  }
  TestPair pairA;
  TestPair pairB;
  const auto bytes = Written([&](GkArchive& ar) {
    ar.WriteObjectList(list);
    ar.WriteObject(list.back());  // index 0x7FFE
    ar.WriteObject(&pairA);       // class 0x7FFF, object 0x8000
    ar.WriteObject(&pairB);       // object 0x8001
    ar.WriteObject(&pairA);
  });
  // 0x7FFE still fits the short tag. Beyond it, the 0x7FFF tag is followed by a 32-bit value, with
  // the top bit set for a class reference (class 0x7FFF) and clear for an object (0x8000). The two
  // U16(0) are each pair's null members.
  const Bytes tail = Bytes()
                         .U16(0x7FFE)
                         .Class("TestPair").U16(0).U16(0)
                         .U16(0x7FFF).U32(0x80007FFF).U16(0).U16(0)
                         .U16(0x7FFF).U32(0x8000);
  ASSERT_GT(bytes.size(), tail.v().size());
  EXPECT_TRUE(std::equal(tail.v().begin(), tail.v().end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.v().size())));

  GkMemoryStream stream(bytes);
  GkArchive ar(stream, GkArchive::kLoading);
  OwnedList read;
  ar.ReadObjectList(read.items);
  ASSERT_EQ(read.items.size(), list.size());
  EXPECT_EQ(static_cast<TestPoint*>(read.items.back())->x, 0x7FFC);
  EXPECT_EQ(ar.ReadObject(), read.items.back());
  // Passing an expected class makes the read check the object's class before accepting it.
  std::unique_ptr<GkObject> a(ar.ReadObject(&TestPair::kClass));
  std::unique_ptr<GkObject> b(ar.ReadObject(&TestPair::kClass));
  ASSERT_TRUE(a && b);
  // The unique_ptr comparison compares the held pointers, so the two reads produced distinct
  // objects.
  EXPECT_NE(a, b);
  EXPECT_EQ(&b->GetClassInfo(), &TestPair::kClass);
  EXPECT_EQ(ar.ReadObject(), a.get());
  EXPECT_EQ(stream.Remaining(), 0u);
}

TEST_F(GkArchiveTest, ExpectedClassAcceptsDerivedClassesOnly) {
  // Classes and objects get indices in order of appearance, so TestPoint3 is class 1 and its
  // object 2, and TestPair is class 3 and its object 4.
  const Bytes bytes = Bytes()
                          .Class("TestPoint3").I32(1).I32(2).I32(3)  // class 1, object 2
                          .U16(0x0002)
                          .Class("TestPair").U16(0).U16(0)  // class 3, object 4
                          .U16(0x0004)
                          .U16(0x8003);  // a new TestPair, refused before its data
  GkMemoryStream stream(bytes.v());
  GkArchive ar(stream, GkArchive::kLoading);
  // Accepted because TestPoint3's base chain reaches kShapeClass through TestPoint.
  std::unique_ptr<GkObject> p3(ar.ReadObject(&kShapeClass));  // through two bases
  ASSERT_TRUE(p3);
  EXPECT_EQ(ar.ReadObject(&TestPoint::kClass), p3.get());
  std::unique_ptr<GkObject> pair(ar.ReadObject());
  // The first call meets the reference to the pair already read, and the second meets a new
  // TestPair by class index. Both are refused as the wrong class, and the fixture's live check
  // shows the refused new pair leaves nothing behind.
  EXPECT_EQ(CauseOf([&] { ar.ReadObject(&TestPoint::kClass); }), GkArchiveError::kWrongClass);
  EXPECT_EQ(CauseOf([&] { ar.ReadObject(&TestPoint::kClass); }), GkArchiveError::kWrongClass);
}

TEST_F(GkArchiveTest, ClassNamesUpTo63CharactersAreAccepted) {
  TestNamed named63(TestNamed::k63);
  const auto bytes = Written([&](GkArchive& ar) { ar.WriteObject(&named63); });
  // The bytes are the class record alone, since TestNamed adds no fields.
  EXPECT_EQ(bytes, Bytes().Class(TestNamed::k63.name).v());
  GkMemoryStream stream(bytes);
  GkArchive in(stream, GkArchive::kLoading);
  std::unique_ptr<GkObject> read(in.ReadObject());
  ASSERT_TRUE(read);
  EXPECT_EQ(&read->GetClassInfo(), &TestNamed::k63);

  // 64 is refused on both sides, although the class is registered.
  TestNamed named64(TestNamed::k64);
  GkMemoryStream out;
  GkArchive ar(out, GkArchive::kStoring);
  EXPECT_EQ(CauseOf([&] { ar.WriteObject(&named64); }), GkArchiveError::kBadClass);
  GkMemoryStream stream64(Bytes().Class(kName64).v());
  GkArchive in64(stream64, GkArchive::kLoading);
  EXPECT_EQ(CauseOf([&] { in64.ReadObject(); }), GkArchiveError::kBadClass);
}

// --- Hostile input -----------------------------------------------------------

// Writes strings of two length forms, an object list with a back-reference
// and nested objects, a derived object, a rectangle and a double.
void WriteSample(GkArchive& ar) {
  // The pair owns its two new points and frees them at the end of scope. p1 appears twice in the
  // list, so its second entry is written as a back-reference.
  TestPoint p1(1, 2);
  TestPair pair(new TestPoint(3, 4), new TestPoint(5, 6));
  TestPoint3 p3(7, 8, 9);
  ar.WriteString("QGH");
  // 300 characters exceed 254, so this string takes the 16-bit length form.
  ar.WriteString(std::string(300, 'x'));
  ar.WriteObjectList({&p1, &pair, &p1});
  ar.WriteObject(&p3);
  ar.WriteRect({1, 2, 3, 4});
  ar << 2.5;
}

void ReadSample(GkArchive& ar) {
  EXPECT_EQ(ar.ReadString(), "QGH");
  EXPECT_EQ(ar.ReadString(), std::string(300, 'x'));
  OwnedList list;
  ar.ReadObjectList(list.items);
  EXPECT_EQ(list.items.size(), 3u);
  // Reads must follow WriteSample's order exactly, with TestPoint3 as the expected class.
  std::unique_ptr<GkObject> p3(ar.ReadObject(&TestPoint3::kClass));
  EXPECT_EQ(ar.ReadRect(), (GkRect{1, 2, 3, 4}));
  double d = 0;
  ar >> d;
  EXPECT_EQ(d, 2.5);
}

TEST_F(GkArchiveTest, TruncatedDataFailsCleanlyAtEveryLength) {
  const auto full = Written(WriteSample);
  {
    GkMemoryStream stream(full);
    GkArchive ar(stream, GkArchive::kLoading);
    ReadSample(ar);
    EXPECT_EQ(stream.Remaining(), 0u);
  }
  // Every cut shorter than the full sample must fail with kEndOfData, wherever it falls: in a
  // length, a tag, a class name or an object's fields. Live back at 0 shows that partly read
  // objects were deleted.
  for (std::size_t n = 0; n < full.size(); ++n) {
    GkMemoryStream stream(std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)));
    GkArchive ar(stream, GkArchive::kLoading);
    EXPECT_EQ(CauseOf([&] { ReadSample(ar); }), GkArchiveError::kEndOfData) << "length " << n;
    EXPECT_EQ(Live(), 0) << "length " << n;
  }
}

TEST_F(GkArchiveTest, HostileLengthsFailBeforeAnythingIsAllocated) {
  enum Op { kString, kCount, kList };
  struct Case {
    const char* name;
    Op op;
    Bytes prefix;
  };
  // Each prefix claims more data than the ten filler bytes behind it, and the reader must check
  // that claim against what remains rather than allocate first.
  const Case cases[] = {
      {"string, 4-byte length", kString, Bytes().U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFE)},
      {"string, 8-byte length", kString, Bytes().U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFF).U64(0xFFFFFFFF)},
      {"string, largest length", kString, Bytes().U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFF).U64(~std::uint64_t{0})},
      {"string, one byte short", kString, Bytes().U8(11)},
      {"wide, 4-byte length", kString, Bytes().U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFF).U32(0x7FFFFFFF)},
      // Twice this length wraps to 0 in 64 bits.
      {"wide, length overflowing", kString,
       Bytes().U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFF).U64(0x8000000000000000)},
      {"wide, one byte short", kString, Bytes().U8(0xFF).U16(0xFFFE).U8(6)},
      {"count", kCount, Bytes().U16(0xFFFF).U32(0xFFFFFFFF)},
      {"count, one byte short", kCount, Bytes().U16(6)},
      {"list", kList, Bytes().U16(0xFFFF).U32(0xFFFFFFFF)},
  };
  // For example, "count, one byte short" promises 6 * 2 = 12 bytes where 10 remain, and "wide, one
  // byte short" claims 6 characters, also 12 bytes.
  for (const Case& c : cases) {
    Bytes data = c.prefix;
    data.Fill(10);
    GkMemoryStream stream(data.v());
    GkArchive ar(stream, GkArchive::kLoading);
    std::vector<GkObject*> out;
    const auto cause = CauseOf([&] {
      if (c.op == kString) ar.ReadString();
      if (c.op == kCount) ar.ReadCount();
      if (c.op == kList) ar.ReadObjectList(out);
    });
    EXPECT_EQ(cause, GkArchiveError::kEndOfData) << c.name;
    // Refused on the prefix alone: none of the data behind it was touched.
    EXPECT_EQ(stream.Remaining(), 10u) << c.name;
    EXPECT_TRUE(out.empty()) << c.name;
  }
}

TEST_F(GkArchiveTest, MalformedReferencesFailWithTheirCause) {
  struct Case {
    const char* name;
    Bytes bytes;
    const GkClassInfo* expected;
    GkArchiveError cause;
  };
  // Each case reads one object, and a null expected class accepts any class. As the cases show,
  // tag 0x0000 is null, 0x0001 to 0x7FFE name objects, 0x8000 plus n names class n, 0x7FFF starts
  // the long form and 0xFFFF a new class. Class index 0 is refused.
  const Case cases[] = {
      {"unknown class", Bytes().Class("TestNowhere"), nullptr, GkArchiveError::kBadClass},
      {"schema differs", Bytes().Class("TestPoint", 101).I32(1).I32(2), nullptr, GkArchiveError::kBadSchema},
      {"abstract class", Bytes().Class("TestShape"), nullptr, GkArchiveError::kBadClass},
      {"64-character name", Bytes().Class(kName64), nullptr, GkArchiveError::kBadClass},
      {"name length refused before reading", Bytes().U16(0xFFFF).U16(100).U16(0xFFFF).Text("Test"), nullptr,
       GkArchiveError::kBadClass},
      {"index not yet used", Bytes().U16(0x0001), nullptr, GkArchiveError::kBadIndex},
      {"long index not yet used", Bytes().U16(0x7FFF).U32(0x00000005), nullptr, GkArchiveError::kBadIndex},
      {"class index not yet used", Bytes().U16(0x8001), nullptr, GkArchiveError::kBadIndex},
      {"class index 0", Bytes().U16(0x8000), nullptr, GkArchiveError::kBadIndex},
      // Inside a pair: 1 TestPair, 2 the pair, 3 TestPoint, 4 its first member.
      {"class index where an object is expected", Bytes().Class("TestPair").Class("TestPoint").I32(1).I32(2).U16(0x0003),
       nullptr, GkArchiveError::kBadIndex},
      {"object index where a class is expected", Bytes().Class("TestPair").Class("TestPoint").I32(1).I32(2).U16(0x8004),
       nullptr, GkArchiveError::kBadIndex},
      {"nested index not yet used", Bytes().Class("TestPair").Class("TestPoint").I32(1).I32(2).U16(0x0005), nullptr,
       GkArchiveError::kBadIndex},
      {"unrelated class, refused before its data", Bytes().Class("TestPair"), &TestPoint::kClass, GkArchiveError::kWrongClass},
      {"base class where derived is expected", Bytes().Class("TestPoint").I32(1).I32(2), &TestPoint3::kClass,
       GkArchiveError::kWrongClass},
  };
  for (const Case& c : cases) {
    GkMemoryStream stream(c.bytes.v());
    GkArchive ar(stream, GkArchive::kLoading);
    EXPECT_EQ(CauseOf([&] { ar.ReadObject(c.expected); }), c.cause) << c.name;
    EXPECT_EQ(Live(), 0) << c.name;
  }
}

TEST_F(GkArchiveTest, FailedReadsForgetTheIndicesOfDeletedObjects) {
  // A pair whose second member is bad (pair 2, point 4 are deleted), then
  // references to both.
  const Bytes bytes =
      Bytes().Class("TestPair").Class("TestPoint").I32(1).I32(2).U16(0x0009).U16(0x0002).U16(0x0004);
  GkMemoryStream stream(bytes.v());
  GkArchive ar(stream, GkArchive::kLoading);
  // The pair fails at the unused index 9. The next two reads name the deleted pair (2) and its
  // deleted first member (4), and must fail as unknown indices rather than return freed objects.
  EXPECT_EQ(CauseOf([&] { ar.ReadObject(); }), GkArchiveError::kBadIndex);
  EXPECT_EQ(CauseOf([&] { ar.ReadObject(); }), GkArchiveError::kBadIndex);
  EXPECT_EQ(CauseOf([&] { ar.ReadObject(); }), GkArchiveError::kBadIndex);
}

TEST_F(GkArchiveTest, FailedListDeletesOnlyWhatItCreated) {
  const Bytes bytes = Bytes()
                          .Class("TestPoint").I32(1).I32(2)  // X: class 1, object 2, read on its own
                          .U16(4)
                          .U16(0x8001).I32(3).I32(4)  // A, new: index 3
                          .U16(0x0003)                // A again
                          .U16(0x0002)                // X, owned by the caller
                          .U16(0x0009)                // bad
                          .U16(0x0003);               // A after the failure
  GkMemoryStream stream(bytes.v());
  GkArchive ar(stream, GkArchive::kLoading);
  std::unique_ptr<GkObject> x(ar.ReadObject());
  TestPoint sentinel;
  std::vector<GkObject*> out{&sentinel};
  // The failing list deletes A once, though it appears twice, and leaves X alone because it only
  // referenced it. out is left holding just the sentinel.
  EXPECT_EQ(CauseOf([&] { ar.ReadObjectList(out); }), GkArchiveError::kBadIndex);
  EXPECT_EQ(out, std::vector<GkObject*>{&sentinel});
  EXPECT_EQ(Live(), 2);  // X and the sentinel; A deleted once
  EXPECT_EQ(static_cast<TestPoint*>(x.get())->x, 1);
  // A's index 3 was forgotten when A was deleted, so the later reference to it fails.
  EXPECT_EQ(CauseOf([&] { ar.ReadObject(); }), GkArchiveError::kBadIndex);
}

TEST_F(GkArchiveTest, NestingDeeperThanTheLimitIsRefused) {
  // A chain of pairs, each the first member of the one before.
  const auto chainBytes = [](int depth) {
    // One class record and depth - 1 class references for the nested pairs, then depth + 1 nulls:
    // the innermost pair's first member and every pair's second member.
    Bytes b;
    b.Class("TestPair");
    for (int i = 1; i < depth; ++i) b.U16(0x8001);
    for (int i = 0; i <= depth; ++i) b.U16(0);
    return b;
  };
  const auto makeChain = [](int depth) {
    auto root = std::make_unique<TestPair>();
    TestPair* last = root.get();
    for (int i = 1; i < depth; ++i) {
      auto* next = new TestPair;
      last->first = next;
      last = next;
    }
    return root;
  };
  const int limit = GkArchive::kMaxNesting;
  // The limit is pinned to 256, so the layout and counts below are checked at a known depth.
  ASSERT_EQ(limit, 256);
  {
    const auto chain = makeChain(limit);
    const auto bytes = Written([&](GkArchive& ar) { ar.WriteObject(chain.get()); });
    EXPECT_EQ(bytes, chainBytes(limit).v());
    GkMemoryStream stream(bytes);
    GkArchive ar(stream, GkArchive::kLoading);
    std::unique_ptr<GkObject> read(ar.ReadObject());
    // Two chains of 256 pairs are alive: the one written and the one read.
    EXPECT_EQ(Live(), 2 * limit);
  }
  {
    const auto chain = makeChain(limit + 1);
    GkMemoryStream out;
    GkArchive writer(out, GkArchive::kStoring);
    // Both the writer and the reader refuse a depth of 257 with kBadValue. The partly read chain
    // is deleted, leaving only the 257 pairs of the written chain alive.
    EXPECT_EQ(CauseOf([&] { writer.WriteObject(chain.get()); }), GkArchiveError::kBadValue);
    GkMemoryStream stream(chainBytes(limit + 1).v());
    GkArchive ar(stream, GkArchive::kLoading);
    EXPECT_EQ(CauseOf([&] { ar.ReadObject(); }), GkArchiveError::kBadValue);
    EXPECT_EQ(Live(), limit + 1);
  }
}

// --- Files -------------------------------------------------------------------

TEST_F(GkArchiveTest, FileStreamWritesTheSameBytesAndReadsThemBack) {
  // The process id keeps concurrent runs from sharing a file.
  const std::string path = ::testing::TempDir() + "GkArchiveTest_" + std::to_string(getpid()) + ".bin";
  {
    GkFileStream file(path, GkFileStream::kWrite);
    GkArchive ar(file, GkArchive::kStoring);
    WriteSample(ar);
    // Flushed inside the scope, so the file holds every byte before the raw read compares it with
    // the in-memory output.
    file.Flush();
  }
  const auto expected = Written(WriteSample);
  std::ifstream raw(path, std::ios::binary);
  EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(raw), {}), expected);
  {
    GkFileStream file(path, GkFileStream::kRead);
    EXPECT_EQ(file.Remaining(), expected.size());
    GkArchive ar(file, GkArchive::kLoading);
    ReadSample(ar);
    EXPECT_EQ(file.Remaining(), 0u);
    std::uint8_t extra = 0;
    // Reading past the end of a file stream fails with kEndOfData, just as with memory.
    EXPECT_EQ(CauseOf([&] { ar >> extra; }), GkArchiveError::kEndOfData);
  }
  std::remove(path.c_str());
}

TEST_F(GkArchiveTest, FileStreamFailuresAreIoErrors) {
  const std::string missing = ::testing::TempDir() + "GkArchiveTest_missing_" + std::to_string(getpid());
  // Opening a missing file for reading, writing under a missing directory and reading a directory
  // all throw kIo from the constructor.
  EXPECT_EQ(CauseOf([&] { GkFileStream f(missing, GkFileStream::kRead); }), GkArchiveError::kIo);
  EXPECT_EQ(CauseOf([&] { GkFileStream f(missing + "/sub/file", GkFileStream::kWrite); }), GkArchiveError::kIo);
  EXPECT_EQ(CauseOf([&] { GkFileStream f(::testing::TempDir(), GkFileStream::kRead); }), GkArchiveError::kIo);
  // Skipped on systems without /dev/full.
  if (std::filesystem::exists("/dev/full")) {
    // The device accepts the open and fails the write once it reaches it.
    EXPECT_EQ(CauseOf([&] {
                GkFileStream f("/dev/full", GkFileStream::kWrite);
                const std::uint8_t byte = 1;
                f.Write(&byte, 1);
                f.Flush();
              }),
              GkArchiveError::kIo);
  }
}

}  // namespace
