/*
 * Binary serialization: GkMemoryStream and GkFileStream move raw bytes, and GkArchive turns
 * numbers, strings, counts and object graphs into little-endian bytes on them. An object is
 * written once; a later reference to the same object, or to a class already written, becomes a tag
 * carrying the index it was given, and reading numbers entries in the same order in loaded_ so the
 * tags resolve. Every failure throws GkArchiveException; reading checks stored lengths against the
 * remaining bytes before allocating, and a failed object read deletes what it made and forgets the
 * indices it handed out.
 */
#include "platform/GkArchive.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

#include "platform/GkCp932.h"

namespace {

// New objects of a failed read go with everything they read themselves.
struct UnclaimedDeleter {
  void operator()(GkObject* object) const {
    if (object != nullptr) object->DeleteUnclaimed();
  }
};


// Object reference tags.
constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kBigTag = 0x7FFF;  // a uint32 tag follows
constexpr std::uint16_t kClassBit16 = 0x8000;
// 0xFFFF opens a class record and 0x7FFF a 32-bit tag; the short form never produces either,
// because WriteTag sends index 0x7FFF and above the long way.
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint32_t kClassBit32 = 0x80000000u;
// Indices stop at 2^31 - 1 so the top bit of a 32-bit tag can only mark a class.
constexpr std::uint32_t kMaxIndex = 0x7FFFFFFFu;  // the class bit must stay free
// Class names this long or longer are refused; reading checks before any lookup.
constexpr std::size_t kMaxClassName = 64;
// Caps what a stored count may reserve up front; longer lists still grow.

[[noreturn]] void Fail(GkArchiveError cause, const std::string& what) { throw GkArchiveException(cause, what); }

[[noreturn]] void FailIndex(std::uint32_t index, const char* problem) {
  Fail(GkArchiveError::kBadIndex, "index " + std::to_string(index) + problem);
}

[[noreturn]] void FailWrongClass(const GkClassInfo& found, const GkClassInfo& expected) {
  Fail(GkArchiveError::kWrongClass, "object of class " + std::string(found.name) + ", expected " + std::string(expected.name));
}

template <typename U>
std::array<std::uint8_t, sizeof(U)> EncodeLe(U v) {
  std::array<std::uint8_t, sizeof(U)> b{};
  // Byte i holds bits 8i to 8i + 7, so 0x1234 as a uint16 becomes 34 12.
  for (std::size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * i));
  return b;
}

template <typename U>
U DecodeLe(const std::uint8_t* b) {
  U v = 0;
  // Each byte is widened to U before shifting, so the high bytes of an 8-byte value are not lost.
  for (std::size_t i = 0; i < sizeof(U); ++i) v = static_cast<U>(v | static_cast<U>(static_cast<U>(b[i]) << (8 * i)));
  return v;
}

// Restores the nesting depth however the nested call ends.
class DepthGuard {
 public:
  // Raises depth_ for its scope; WriteObject and ReadObjectImpl use it so kMaxNesting bounds
  // recursion through Serialize, and the count drops back even when Serialize throws.
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

// ---------------------------------------------------------------------------
// Streams

void GkMemoryStream::Write(const void* data, std::size_t size) {
  if (size == 0) return;
  const auto* p = static_cast<const std::uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

void GkMemoryStream::Read(void* data, std::size_t size) {
  // Compared as a subtraction so a huge size cannot wrap; the check comes before the zero-size
  // return, so reading nothing succeeds at any position.
  if (size > bytes_.size() - position_) Fail(GkArchiveError::kEndOfData, "unexpected end of data");
  if (size == 0) return;
  std::memcpy(data, bytes_.data() + position_, size);
  position_ += size;
}

// Holding the FILE here closes it whenever the stream goes, including when the constructor throws
// after fopen.
struct GkFileStream::Impl {
  std::FILE* file = nullptr;
  std::uint64_t size = 0;  // reading: the file's size when opened
  std::uint64_t position = 0;

  ~Impl() {
    if (file != nullptr) std::fclose(file);
  }
};

GkFileStream::GkFileStream(const std::string& path, Mode mode) : impl_(std::make_unique<Impl>()) {
  // Binary mode; writing truncates an existing file.
  impl_->file = std::fopen(path.c_str(), mode == kRead ? "rb" : "wb");
  if (impl_->file == nullptr) Fail(GkArchiveError::kIo, "cannot open " + path);
  if (mode == kRead) {
    // Only regular files have a size to bound reads by; a directory, for
    // one, opens fine and reports nonsense.
    struct stat st {};
    if (fstat(fileno(impl_->file), &st) != 0 || !S_ISREG(st.st_mode)) Fail(GkArchiveError::kIo, "not a file: " + path);
    // Taken once at opening; Remaining counts down from it as reads advance.
    impl_->size = static_cast<std::uint64_t>(st.st_size);
  }
}

// Defaulted here, where Impl is a complete type, as unique_ptr needs to delete it.
GkFileStream::~GkFileStream() = default;

void GkFileStream::Write(const void* data, std::size_t size) {
  if (size == 0) return;
  if (std::fwrite(data, 1, size, impl_->file) != size) Fail(GkArchiveError::kIo, "write failed");
}

void GkFileStream::Read(void* data, std::size_t size) {
  // Refused from the known size before fread, so a stored length beyond the file fails without
  // reading anything.
  if (size > Remaining()) Fail(GkArchiveError::kEndOfData, "unexpected end of file");
  if (size == 0) return;
  const std::size_t got = std::fread(data, 1, size, impl_->file);
  impl_->position += got;
  if (got != size) {
    // A short read is an I/O error when the stream reports one; otherwise the file ended early,
    // for example because it shrank after opening.
    if (std::ferror(impl_->file)) Fail(GkArchiveError::kIo, "read failed");
    Fail(GkArchiveError::kEndOfData, "unexpected end of file");
  }
}

std::uint64_t GkFileStream::Remaining() const {
  return impl_->position < impl_->size ? impl_->size - impl_->position : 0;
}

void GkFileStream::Flush() {
  if (std::fflush(impl_->file) != 0) Fail(GkArchiveError::kIo, "flush failed");
}

// ---------------------------------------------------------------------------
// Archive

GkArchive::GkArchive(GkStream& stream, Mode mode) : stream_(stream), mode_(mode) {
  // Reading numbers classes and objects in the order they appear; the empty entry at index 0 is
  // what tag 0 resolves to.
  if (mode == kLoading) loaded_.push_back({});  // index 0 is null
}

void GkArchive::Get(void* data, std::size_t size) { stream_.Read(data, size); }

void GkArchive::Require(std::uint64_t size) const {
  // Lets readers refuse a stored length before reserving memory for it.
  if (size > stream_.Remaining()) Fail(GkArchiveError::kEndOfData, "stored length exceeds the data");
}

GkArchive& GkArchive::operator<<(std::uint8_t v) {
  Put(&v, 1);
  return *this;
}
GkArchive& GkArchive::operator<<(std::uint16_t v) {
  const auto b = EncodeLe(v);
  Put(b.data(), b.size());
  return *this;
}
GkArchive& GkArchive::operator<<(std::uint32_t v) {
  const auto b = EncodeLe(v);
  Put(b.data(), b.size());
  return *this;
}
GkArchive& GkArchive::operator<<(std::uint64_t v) {
  const auto b = EncodeLe(v);
  Put(b.data(), b.size());
  return *this;
}
// Signed values go out as the same bits unsigned, so -1 as an int16 is FF FF.
GkArchive& GkArchive::operator<<(std::int8_t v) { return *this << static_cast<std::uint8_t>(v); }
GkArchive& GkArchive::operator<<(std::int16_t v) { return *this << static_cast<std::uint16_t>(v); }
GkArchive& GkArchive::operator<<(std::int32_t v) { return *this << static_cast<std::uint32_t>(v); }
GkArchive& GkArchive::operator<<(std::int64_t v) { return *this << static_cast<std::uint64_t>(v); }
// bit_cast keeps a float's exact bit pattern, NaNs and negative zero included.
GkArchive& GkArchive::operator<<(float v) { return *this << std::bit_cast<std::uint32_t>(v); }
GkArchive& GkArchive::operator<<(double v) { return *this << std::bit_cast<std::uint64_t>(v); }

GkArchive& GkArchive::operator>>(std::uint8_t& v) {
  Get(&v, 1);
  return *this;
}
GkArchive& GkArchive::operator>>(std::uint16_t& v) {
  std::uint8_t b[2];
  Get(b, sizeof b);
  v = DecodeLe<std::uint16_t>(b);
  return *this;
}
GkArchive& GkArchive::operator>>(std::uint32_t& v) {
  std::uint8_t b[4];
  Get(b, sizeof b);
  v = DecodeLe<std::uint32_t>(b);
  return *this;
}
GkArchive& GkArchive::operator>>(std::uint64_t& v) {
  std::uint8_t b[8];
  Get(b, sizeof b);
  v = DecodeLe<std::uint64_t>(b);
  return *this;
}

namespace {

template <typename Signed, typename Unsigned>
void ReadAs(GkArchive& ar, Signed& v) {
  Unsigned u = 0;
  ar >> u;
  v = static_cast<Signed>(u);
}

}  // namespace

GkArchive& GkArchive::operator>>(std::int8_t& v) {
  ReadAs<std::int8_t, std::uint8_t>(*this, v);
  return *this;
}
GkArchive& GkArchive::operator>>(std::int16_t& v) {
  ReadAs<std::int16_t, std::uint16_t>(*this, v);
  return *this;
}
GkArchive& GkArchive::operator>>(std::int32_t& v) {
  ReadAs<std::int32_t, std::uint32_t>(*this, v);
  return *this;
}
GkArchive& GkArchive::operator>>(std::int64_t& v) {
  ReadAs<std::int64_t, std::uint64_t>(*this, v);
  return *this;
}
GkArchive& GkArchive::operator>>(float& v) {
  std::uint32_t u = 0;
  *this >> u;
  v = std::bit_cast<float>(u);
  return *this;
}
GkArchive& GkArchive::operator>>(double& v) {
  std::uint64_t u = 0;
  *this >> u;
  v = std::bit_cast<double>(u);
  return *this;
}

void GkArchive::WriteRaw(const void* data, std::size_t size) { Put(data, size); }
void GkArchive::ReadRaw(void* data, std::size_t size) { Get(data, size); }

void GkArchive::WriteRect(const GkRect& r) {
  *this << std::int32_t{r.left} << std::int32_t{r.top} << std::int32_t{r.right} << std::int32_t{r.bottom};
}

GkRect GkArchive::ReadRect() {
  std::int32_t v[4] = {};
  *this >> v[0] >> v[1] >> v[2] >> v[3];
  return GkRect{v[0], v[1], v[2], v[3]};
}

// ---------------------------------------------------------------------------
// Strings and counts

void GkArchive::WriteString(std::string_view cp932) {
  // Lengths under 255 take one byte; otherwise 0xFF, then two bytes, or 0xFFFF and four, or
  // 0xFFFFFFFF and eight. 0xFFFE is never written as a two-byte length because reading takes it as
  // the wide marker: 300 bytes start FF 2C 01, while 65534 bytes start FF FF FF FE FF 00 00.
  const std::uint64_t n = cp932.size();
  if (n < 0xFF) {
    *this << static_cast<std::uint8_t>(n);
  } else {
    *this << std::uint8_t{0xFF};
    if (n < 0xFFFE) {
      *this << static_cast<std::uint16_t>(n);
    } else {
      *this << std::uint16_t{0xFFFF};
      if (n < 0xFFFFFFFF) {
        *this << static_cast<std::uint32_t>(n);
      } else {
        *this << std::uint32_t{0xFFFFFFFF} << n;
      }
    }
  }
  // The bytes go out as given; only reading converts, and only wide strings.
  Put(cp932.data(), cp932.size());
}

std::uint64_t GkArchive::ReadStringLength(bool& wide) {
  wide = false;
  std::uint8_t b = 0;
  *this >> b;
  if (b < 0xFF) return b;
  std::uint16_t w = 0;
  *this >> w;
  if (w == 0xFFFE) {
    // Wide marker: the length starts over. Inside it 0xFFFE is an ordinary
    // two-byte length; there is no second marker to look for.
    wide = true;
    *this >> b;
    if (b < 0xFF) return b;
    *this >> w;
  }
  if (w < 0xFFFF) return w;
  std::uint32_t d = 0;
  *this >> d;
  if (d < 0xFFFFFFFF) return d;
  std::uint64_t q = 0;
  *this >> q;
  return q;
}

std::string GkArchive::ReadString() {
  bool wide = false;
  const std::uint64_t n = ReadStringLength(wide);
  // Checked before allocating: a hostile length must not reserve memory
  // the data cannot fill. Dividing avoids overflow of 2 * n.
  if (n > stream_.Remaining() / (wide ? 2 : 1)) Fail(GkArchiveError::kEndOfData, "string length exceeds the data");
  const auto count = static_cast<std::size_t>(n);
  if (!wide) {
    std::string s(count, '\0');
    Get(s.data(), count);
    return s;
  }
  // Wide data holds count UTF-16 units, little-endian, converted through GkCp932::FromUtf16 so
  // both kinds of string come back as the same byte encoding.
  std::vector<std::uint8_t> raw(count * 2);
  Get(raw.data(), raw.size());
  std::u16string utf16(count, u'\0');
  for (std::size_t i = 0; i < count; ++i) utf16[i] = DecodeLe<char16_t>(&raw[2 * i]);
  return GkCp932::FromUtf16(utf16).bytes;
}

void GkArchive::WriteCount(std::uint32_t count) {
  // Counts below 0xFFFF take two bytes; 0xFFFF itself and above go as 0xFFFF followed by four
  // bytes.
  if (count < 0xFFFF) {
    *this << static_cast<std::uint16_t>(count);
  } else {
    *this << std::uint16_t{0xFFFF} << count;
  }
}

std::uint32_t GkArchive::ReadCount() {
  std::uint16_t w = 0;
  *this >> w;
  std::uint32_t count = w;
  if (w == 0xFFFF) *this >> count;
  // Refuses a count unless two bytes per element remain, before any caller reserves for it;
  // widened to 64 bits so 2^32 - 1 cannot wrap.
  Require(std::uint64_t{count} * 2);
  return count;
}

// ---------------------------------------------------------------------------
// Object references

std::uint32_t GkArchive::TakeStoreIndex() {
  // Classes and objects take indices from one counter, in the order they are written, matching the
  // order loaded_ grows when reading.
  if (nextStoreIndex_ > kMaxIndex) Fail(GkArchiveError::kBadValue, "too many objects in one archive");
  return nextStoreIndex_++;
}

void GkArchive::WriteTag(std::uint32_t tag) {
  const std::uint32_t index = tag & ~kClassBit32;
  // Class index 5 goes as 0x8005 in two bytes; index 0x8000 goes as 7F FF followed by the full
  // four-byte tag.
  if (index < kBigTag) {
    const std::uint16_t classBit = (tag & kClassBit32) != 0 ? kClassBit16 : 0;
    *this << static_cast<std::uint16_t>(classBit | index);
  } else {
    *this << kBigTag << tag;
  }
}

void GkArchive::WriteObject(const GkObject* obj) {
  if (obj == nullptr) {
    *this << kNullTag;
    return;
  }
  // One lookup: either the object was written before, or it is entered
  // now and given its index once its class has one.
  const auto [entry, isNew] = writtenIndex_.try_emplace(obj, 0);
  if (!isNew) {
    WriteTag(entry->second);
    return;
  }
  std::uint32_t& objectIndex = entry->second;  // stays valid as the map grows
  try {
    if (depth_ >= kMaxNesting) Fail(GkArchiveError::kBadValue, "objects nested too deeply to be read back");
    const GkClassInfo& cls = obj->GetClassInfo();
    // A class seen before is written as its tag; the first time, its record (0xFFFF, schema, name
    // length, name) is written and takes the next index, so the object's index follows it, the
    // same order ReadClassRecord and ReadObjectImpl append to loaded_.
    if (const auto it = writtenIndex_.find(&cls); it != writtenIndex_.end()) {
      WriteTag(kClassBit32 | it->second);
    } else {
      // A name this long could never be read back.
      if (cls.name.size() >= kMaxClassName) {
        Fail(GkArchiveError::kBadClass, "class name too long: " + std::string(cls.name));
      }
      *this << kNewClassTag << cls.schema << static_cast<std::uint16_t>(cls.name.size());
      Put(cls.name.data(), cls.name.size());
      writtenIndex_.emplace(&cls, TakeStoreIndex());
    }
    // The index is taken before the data so that the object's own data may
    // refer back to it.
    objectIndex = TakeStoreIndex();
  } catch (...) {
    writtenIndex_.erase(obj);  // not written after all
    throw;
  }
  DepthGuard guard(depth_);
  // Serialize serves both directions and so is not const; writing leaves
  // the object unchanged.
  const_cast<GkObject*>(obj)->Serialize(*this);
}

void GkArchive::WriteListCount(std::size_t size) {
  // A stored count holds at most 2^32 - 1.
  if (size > 0xFFFFFFFFu) Fail(GkArchiveError::kBadValue, "list too long");
  WriteCount(static_cast<std::uint32_t>(size));
}

const GkClassInfo* GkArchive::ReadClassRecord() {
  std::uint16_t schema = 0;
  std::uint16_t length = 0;
  *this >> schema >> length;
  if (length >= kMaxClassName) Fail(GkArchiveError::kBadClass, "class name too long");
  std::string name(length, '\0');
  Get(name.data(), name.size());
  // The class must be registered under that name, with the same schema and a creator; a record
  // whose schema differs is refused rather than read with another layout.
  const GkClassInfo* cls = GkClassRegistry::Find(name);
  if (cls == nullptr) Fail(GkArchiveError::kBadClass, "unknown class " + name);
  if (cls->schema != schema) {
    Fail(GkArchiveError::kBadSchema, "class " + name + " has schema " + std::to_string(cls->schema) + ", data has " +
                                         std::to_string(schema));
  }
  if (cls->create == nullptr) Fail(GkArchiveError::kBadClass, "abstract class " + name);
  // The class takes the next index, with no object, in step with the writer.
  loaded_.push_back({cls, nullptr});
  return cls;
}

GkObject* GkArchive::ReadObjectImpl(const GkClassInfo* expected, bool& created) {
  created = false;
  // Marks the entries this call may add, class records included, so a failure can remove them all.
  const std::size_t start = loaded_.size();
  try {
    std::uint16_t w = 0;
    *this >> w;
    const GkClassInfo* cls = nullptr;
    if (w == kNewClassTag) {
      cls = ReadClassRecord();
    } else {
      std::uint32_t tag = w;
      if (w == kBigTag) {
        *this >> tag;
      } else if ((w & kClassBit16) != 0) {
        tag = kClassBit32 | (w & ~kClassBit16);
      }
      const std::uint32_t index = tag & ~kClassBit32;
      // Only indices already handed out may be referred to, so a tag can never point forward.
      if (index >= loaded_.size()) FailIndex(index, " not yet read");
      const LoadedEntry& entry = loaded_[index];
      if ((tag & kClassBit32) == 0) {
        // Tag 0 is null and needs no class check.
        if (index == 0) return nullptr;
        if (entry.obj == nullptr) FailIndex(index, " is a class, not an object");
        // A back-reference returns the object read before; created stays false, so the caller
        // knows no new object was made.
        if (expected != nullptr && !entry.obj->IsKindOf(*expected)) FailWrongClass(entry.obj->GetClassInfo(), *expected);
        return entry.obj;
      }
      if (entry.cls == nullptr) FailIndex(index, " is not a class");
      cls = entry.cls;
    }
    // Checked from the class record, before any of the object's data.
    if (expected != nullptr && !cls->IsDerivedFrom(*expected)) FailWrongClass(*cls, *expected);
    if (depth_ >= kMaxNesting) Fail(GkArchiveError::kBadValue, "objects nested too deeply");
    // Held through UnclaimedDeleter until Serialize returns, so a throw disposes of it through
    // DeleteUnclaimed.
    std::unique_ptr<GkObject, UnclaimedDeleter> obj(cls->create());
    if (obj == nullptr) Fail(GkArchiveError::kBadClass, "class " + std::string(cls->name) + " made no object");
    // Entered before its data so that the data may refer back to it.
    loaded_.push_back({nullptr, obj.get()});
    {
      DepthGuard guard(depth_);
      obj->Serialize(*this);
    }
    // Set only for an object this call made and hands over, never for a back-reference or null.
    created = true;
    return obj.release();
  } catch (...) {
    // The object (if any) is already deleted; forget every index this call
    // handed out, including those of objects it owned.
    loaded_.resize(start);
    throw;
  }
}

GkObject* GkArchive::ReadObject(const GkClassInfo* expected) {
  bool created = false;
  // Drops the created flag; callers that must tell new objects from back-references need it from
  // ReadObjectImpl.
  return ReadObjectImpl(expected, created);
}

void GkArchive::DeleteRead(GkObject* object) {
  // Disposes of a read object the same way a failed read does, through DeleteUnclaimed; null does
  // nothing.
  if (object != nullptr) object->DeleteUnclaimed();
}

void GkArchive::FailOwnedBackReference() {
  // Thrown as a bad index when an owned list entry resolved to an object read before.
  throw GkArchiveException(GkArchiveError::kBadIndex, "an owned list refers to an object read before");
}
