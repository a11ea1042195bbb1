#pragma once
// The byte stream every document, parts file, clipboard entry and undo
// snapshot is written in: little-endian, no padding. Objects are written by
// reference with a table of classes and objects already seen, so each
// class record and each object appears once.
//
// Reading never trusts the data: every count and length is checked against
// the bytes that remain before anything is allocated, and every failure is
// a GkArchiveException of a definite cause.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/GkGeometry.h"
#include "platform/GkObject.h"

enum class GkArchiveError {
  kEndOfData,   // the data ends before the value does
  kBadSchema,   // a class record's schema differs from the class's
  kBadClass,    // unknown class name, or a name of 64 characters or more
  kBadIndex,    // a reference to an index not yet used, or a bad tag
  kWrongClass,  // an object of another class than the reader asked for
  kBadValue,    // a value outside what the format allows (for example a record version)
  kIo,          // the underlying file failed
};

class GkArchiveException : public std::runtime_error {
 public:
  GkArchiveException(GkArchiveError cause, const std::string& what) : std::runtime_error(what), cause_(cause) {}
  GkArchiveError Cause() const { return cause_; }

 private:
  GkArchiveError cause_;
};

/// Where the bytes go or come from.
class GkStream {
 public:
  virtual ~GkStream() = default;
  /// Appends size bytes; throws GkArchiveException(kIo) on failure.
  virtual void Write(const void* data, std::size_t size) = 0;
  /// Reads exactly size bytes or throws GkArchiveException(kEndOfData).
  virtual void Read(void* data, std::size_t size) = 0;
  /// Bytes left to read.
  virtual std::uint64_t Remaining() const = 0;
};

/// A growable block of memory.
class GkMemoryStream final : public GkStream {
 public:
  GkMemoryStream() = default;
  explicit GkMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  void Write(const void* data, std::size_t size) override;
  void Read(void* data, std::size_t size) override;
  std::uint64_t Remaining() const override { return bytes_.size() - position_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  /// Starts reading from the beginning.
  void Rewind() { position_ = 0; }
  /// Empties the stream for new data, keeping its memory.
  void Clear() {
    bytes_.clear();
    position_ = 0;
  }
  /// Makes room for size bytes at once, so writing them grows nothing.
  void Reserve(std::size_t size) { bytes_.reserve(size); }
  /// Hands the bytes over and leaves the stream empty.
  std::vector<std::uint8_t> TakeBytes() {
    position_ = 0;
    std::vector<std::uint8_t> taken;
    taken.swap(bytes_);
    return taken;
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

/// A file opened for reading or for writing (created or truncated).
class GkFileStream final : public GkStream {
 public:
  enum Mode { kRead, kWrite };
  /// Throws GkArchiveException(kIo) when the file cannot be opened.
  GkFileStream(const std::string& path, Mode mode);
  ~GkFileStream() override;
  GkFileStream(const GkFileStream&) = delete;
  GkFileStream& operator=(const GkFileStream&) = delete;
  void Write(const void* data, std::size_t size) override;
  void Read(void* data, std::size_t size) override;
  std::uint64_t Remaining() const override;
  /// Flushes written data; throws GkArchiveException(kIo) on failure.
  void Flush();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class GkArchive {
 public:
  enum Mode { kStoring, kLoading };
  /// The version of the format this program writes.
  static constexpr int kCurrentFileVersion = 108;
  /// How many objects may be nested inside one another. Deeper data is
  /// refused (kBadValue) so hostile input cannot exhaust the stack; writing
  /// refuses it too, so the program never writes what it could not read.
  static constexpr int kMaxNesting = 256;

  GkArchive(GkStream& stream, Mode mode);
  GkArchive(const GkArchive&) = delete;
  GkArchive& operator=(const GkArchive&) = delete;

  bool IsStoring() const { return mode_ == kStoring; }
  bool IsLoading() const { return mode_ == kLoading; }
  GkStream& Stream() { return stream_; }

  /// The version number of the data being read (104 to 108); 108 when
  /// writing. Readers consult it for older layouts.
  int GetFileVersion() const { return fileVersion_; }
  void SetFileVersion(int version) { fileVersion_ = version; }

  // Fixed-size values.
  // A bool has no size of its own in the format: say which one is meant.
  GkArchive& operator<<(bool) = delete;
  GkArchive& operator>>(bool&) = delete;
  GkArchive& operator<<(std::int8_t v);
  GkArchive& operator<<(std::uint8_t v);
  GkArchive& operator<<(std::int16_t v);
  GkArchive& operator<<(std::uint16_t v);
  GkArchive& operator<<(std::int32_t v);
  GkArchive& operator<<(std::uint32_t v);
  GkArchive& operator<<(std::int64_t v);
  GkArchive& operator<<(std::uint64_t v);
  GkArchive& operator<<(float v);
  GkArchive& operator<<(double v);
  GkArchive& operator>>(std::int8_t& v);
  GkArchive& operator>>(std::uint8_t& v);
  GkArchive& operator>>(std::int16_t& v);
  GkArchive& operator>>(std::uint16_t& v);
  GkArchive& operator>>(std::int32_t& v);
  GkArchive& operator>>(std::uint32_t& v);
  GkArchive& operator>>(std::int64_t& v);
  GkArchive& operator>>(std::uint64_t& v);
  GkArchive& operator>>(float& v);
  GkArchive& operator>>(double& v);

  /// Raw blocks: the bytes as they are (a rectangle is left, top, right,
  /// bottom as int32).
  void WriteRaw(const void* data, std::size_t size);
  void ReadRaw(void* data, std::size_t size);
  void WriteRect(const GkRect& r);
  GkRect ReadRect();

  /// A CP932 string with its length prefix.
  void WriteString(std::string_view cp932);
  /// Reads a string; a wide (UTF-16) string comes back as CP932.
  std::string ReadString();

  /// The element count of an object list.
  void WriteCount(std::uint32_t count);
  /// Fails with kEndOfData when fewer than 2 bytes per element remain
  /// (each element of an object list is a reference of 2 bytes or more).
  std::uint32_t ReadCount();

  /// Writes a reference to obj (null allowed): its class record and data
  /// the first time, its index afterwards.
  void WriteObject(const GkObject* obj);
  /// Reads a reference. A new object is created from the class table and
  /// read; the caller owns it. A back-reference returns the object read
  /// before. Null is allowed. With expected given, an object of another
  /// class fails with kWrongClass. When reading a new object fails, that
  /// object is deleted before the exception leaves.
  GkObject* ReadObject(const GkClassInfo* expected = nullptr);

  /// An object list: count, then each element as a reference.
  template <typename T>
  void WriteObjectList(const std::vector<T*>& list) {
    WriteListCount(list.size());
    for (const T* obj : list) WriteObject(obj);
  }
  void WriteObjectList(const std::vector<GkObject*>& list) { WriteObjectList<GkObject>(list); }
  /// Appends the list to out only when the whole list was read; on failure
  /// the new objects it created are deleted and out is unchanged. Elements
  /// that refer back to objects read before are never deleted here. A list
  /// that owns its elements (a group's members) accepts no such element:
  /// an object cannot belong to two owners (kBadIndex).
  /// The elements go straight into out, converted to T (a class of
  /// objects that expected, when given, guarantees).
  template <typename T>
  void ReadObjectList(std::vector<T*>& out, const GkClassInfo* expected = nullptr, bool ownsElements = false);

 private:
  /// A hostile count must not reserve memory the data cannot fill.
  static constexpr std::size_t kListReserve = 4096;

  void Put(const void* data, std::size_t size) { stream_.Write(data, size); }
  void Get(void* data, std::size_t size);
  /// Throws kEndOfData unless size bytes remain.
  void Require(std::uint64_t size) const;

  /// An object or class index, with 0x80000000 marking a class.
  void WriteTag(std::uint32_t tag);
  std::uint32_t TakeStoreIndex();
  /// Length prefix of a string; wide is set for UTF-16 data.
  std::uint64_t ReadStringLength(bool& wide);
  /// Reads a class record (after its 0xFFFF tag) and enters the class.
  const GkClassInfo* ReadClassRecord();
  /// ReadObject that also tells whether the object was created by this call
  /// (as opposed to a back-reference).
  GkObject* ReadObjectImpl(const GkClassInfo* expected, bool& created);
  void WriteListCount(std::size_t size);
  /// Deletes an object a failed read made (with what it owns).
  static void DeleteRead(GkObject* object);
  [[noreturn]] static void FailOwnedBackReference();

  GkStream& stream_;
  Mode mode_;
  int fileVersion_ = kCurrentFileVersion;
  int depth_ = 0;  // objects currently being written or read inside one another
  // Writing: classes and objects already written, by index. Class records
  // and objects never share an address, so one map serves both.
  std::unordered_map<const void*, std::uint32_t> writtenIndex_;
  std::uint32_t nextStoreIndex_ = 1;
  // Reading: index -> class or object already read (entry 0 is null). On a
  // failed read the entries it added are dropped, so no index ever leads to
  // an object that was deleted.
  struct LoadedEntry {
    const GkClassInfo* cls = nullptr;
    GkObject* obj = nullptr;
  };
  std::vector<LoadedEntry> loaded_;
};

template <typename T>
void GkArchive::ReadObjectList(std::vector<T*>& out, const GkClassInfo* expected, bool ownsElements) {
  static_assert(std::is_base_of_v<GkObject, T>, "lists hold serializable objects");
  const std::size_t start = loaded_.size();
  const std::size_t first = out.size();
  // Only elements this list created are its to delete: a back-reference
  // (to an earlier list element, or to an object read before) belongs to
  // someone else. An owned list refuses back-references, so all it holds
  // is its own.
  std::vector<GkObject*> created;
  try {
    const std::uint32_t count = ReadCount();
    out.reserve(first + std::min<std::size_t>(count, kListReserve));
    for (std::uint32_t i = 0; i < count; ++i) {
      // Room first: an element once read is never without an owner.
      out.push_back(nullptr);
      if (!ownsElements) created.push_back(nullptr);
      bool isNew = false;
      GkObject* obj = ReadObjectImpl(expected, isNew);
      if (ownsElements) {
        if (obj != nullptr && !isNew) FailOwnedBackReference();
      } else if (isNew) {
        created.back() = obj;
      } else {
        created.pop_back();
      }
      out.back() = static_cast<T*>(obj);
    }
  } catch (...) {
    if (ownsElements) {
      for (std::size_t i = first; i < out.size(); ++i) DeleteRead(out[i]);
    } else {
      for (GkObject* obj : created) DeleteRead(obj);
    }
    out.resize(first);
    loaded_.resize(start);
    throw;
  }
}
