// Fuzz target for the archive reader. Arbitrary bytes drive a sequence of
// reads (strings, counts, object references, object lists) with a few
// classes registered. Every failure must be a GkArchiveException (anything
// else escapes and counts as a crash), and once the objects handed out are
// deleted none may be left alive.
//
// With clang: -fsanitize=fuzzer,address,undefined. With any compiler,
// defining PLOTWISE_FUZZ_REPLAY adds a small driver that replays the files
// named on the command line or, without arguments, every prefix of a
// built-in sample archive.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "platform/GkArchive.h"

namespace {

// Objects alive, and a serial number per object: an object whose serial is
// above the counter's value before a read was created by that read.
std::set<const GkObject*>& LiveObjects() {
  static std::set<const GkObject*> live;
  return live;
}
std::uint64_t g_serial = 0;

class FuzzObject : public GkObject {
 public:
  FuzzObject() : serial_(++g_serial) { LiveObjects().insert(this); }
  FuzzObject(const FuzzObject&) = delete;
  FuzzObject& operator=(const FuzzObject&) = delete;
  ~FuzzObject() override { LiveObjects().erase(this); }

  std::uint64_t serial_;
  bool claimed_ = false;  // someone owns it
};

using Owned = std::vector<std::unique_ptr<GkObject>>;

// Takes ownership of obj when it was created after `before` and nobody owns
// it yet: back-references and the members of other objects stay with their
// owners, as a real reader would keep them.
void ClaimIfNew(GkObject* obj, std::uint64_t before, Owned& owned) {
  auto* f = static_cast<FuzzObject*>(obj);
  if (f == nullptr || f->serial_ <= before || f->claimed_) return;
  f->claimed_ = true;
  owned.push_back(std::unique_ptr<GkObject>(f));
}

GkObject* ReadClaimed(GkArchive& ar, Owned& owned, const GkClassInfo* expected) {
  const std::uint64_t before = g_serial;
  GkObject* obj = ar.ReadObject(expected);
  ClaimIfNew(obj, before, owned);
  return obj;
}

void ReadListClaimed(GkArchive& ar, Owned& owned, std::vector<GkObject*>& list, const GkClassInfo* expected) {
  const std::uint64_t before = g_serial;
  ar.ReadObjectList(list, expected);
  for (GkObject* obj : list) ClaimIfNew(obj, before, owned);
}

const GkClassInfo kShapeInfo{"FuzzShape", 1, nullptr, nullptr};

class FuzzLeaf : public FuzzObject {
 public:
  static const GkClassInfo kInfo;
  const GkClassInfo& GetClassInfo() const override { return kInfo; }
  void Serialize(GkArchive& ar) override {
    if (ar.IsStoring()) {
      ar << value_ << real_;
      ar.WriteString(text_);
      ar.WriteRect(rect_);
    } else {
      ar >> value_ >> real_;
      text_ = ar.ReadString();
      rect_ = ar.ReadRect();
    }
  }
  std::int32_t value_ = 0;
  double real_ = 0;
  std::string text_;
  GkRect rect_;
};
const GkClassInfo FuzzLeaf::kInfo{"FuzzLeaf", 1, &kShapeInfo, []() -> GkObject* { return new FuzzLeaf; }};

class FuzzSubLeaf : public FuzzLeaf {
 public:
  static const GkClassInfo kInfo;
  const GkClassInfo& GetClassInfo() const override { return kInfo; }
  void Serialize(GkArchive& ar) override {
    FuzzLeaf::Serialize(ar);
    if (ar.IsStoring()) {
      ar << extra_;
    } else {
      ar >> extra_;
    }
  }
  std::uint16_t extra_ = 0;
};
const GkClassInfo FuzzSubLeaf::kInfo{"FuzzSubLeaf", 3, &FuzzLeaf::kInfo, []() -> GkObject* { return new FuzzSubLeaf; }};

// A reference and a list of shapes: nesting, back-references and cycles.
class FuzzNode : public FuzzObject {
 public:
  static const GkClassInfo kInfo;
  const GkClassInfo& GetClassInfo() const override { return kInfo; }
  void Serialize(GkArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteObject(child_);
      ar.WriteObjectList(shapes_);
    } else {
      child_ = ReadClaimed(ar, owned_, nullptr);
      ReadListClaimed(ar, owned_, shapes_, &kShapeInfo);
    }
  }
  GkObject* child_ = nullptr;
  std::vector<GkObject*> shapes_;
  Owned owned_;
};
const GkClassInfo FuzzNode::kInfo{"FuzzNode", 2, nullptr, []() -> GkObject* { return new FuzzNode; }};

void RegisterClasses() {
  for (const GkClassInfo* c : {&kShapeInfo, &FuzzLeaf::kInfo, &FuzzSubLeaf::kInfo, &FuzzNode::kInfo}) {
    GkClassRegistry::Register(*c);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (RegisterClasses(), true);
  static_cast<void>(registered);
  static const GkClassInfo* const kExpected[] = {nullptr, &kShapeInfo, &FuzzLeaf::kInfo, &FuzzNode::kInfo};
  {
    GkMemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    GkArchive ar(stream, GkArchive::kLoading);
    Owned owned;
    try {
      // Each step starts with an operation byte.
      for (int step = 0; step < 64 && stream.Remaining() > 0; ++step) {
        std::uint8_t op = 0;
        ar >> op;
        const GkClassInfo* expected = kExpected[(op >> 3) % 4];
        switch (op % 5) {
          case 0:
            ar.ReadString();
            break;
          case 1:
            ar.ReadCount();
            break;
          case 2:
            ReadClaimed(ar, owned, expected);
            break;
          case 3: {
            std::vector<GkObject*> list;
            ReadListClaimed(ar, owned, list, expected);
            break;
          }
          default: {
            double d = 0;
            ar >> d;
            ar.ReadRect();
            break;
          }
        }
      }
    } catch (const GkArchiveException&) {
    }
  }
  if (!LiveObjects().empty()) {
    std::fprintf(stderr, "%zu objects neither handed out nor deleted\n", LiveObjects().size());
    std::abort();
  }
  return 0;
}

#ifdef PLOTWISE_FUZZ_REPLAY

#include "FuzzReplay.h"

namespace {

// One of each operation, with nesting and back-references.
std::vector<std::uint8_t> SampleInput() {
  auto leaf = std::make_unique<FuzzLeaf>();
  leaf->text_ = "QGH";
  auto sub = std::make_unique<FuzzSubLeaf>();
  FuzzNode inner;
  inner.shapes_ = {leaf.get(), sub.get(), leaf.get()};
  FuzzNode outer;
  outer.child_ = &inner;
  outer.shapes_ = {sub.get()};
  GkMemoryStream stream;
  GkArchive ar(stream, GkArchive::kStoring);
  ar << std::uint8_t{0};
  ar.WriteString("VER 108");
  ar << std::uint8_t{1};
  ar.WriteCount(0);
  ar << std::uint8_t{2};
  ar.WriteObject(&outer);
  ar << std::uint8_t{3};
  ar.WriteObjectList({leaf.get(), &inner, nullptr});
  ar << std::uint8_t{4} << 1.5;
  ar.WriteRect({1, 2, 3, 4});
  return stream.Bytes();
}

}  // namespace

int main(int argc, char** argv) { return RunFuzzReplay(argc, argv, SampleInput()); }

#endif
