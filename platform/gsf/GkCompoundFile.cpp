/*
 * Reads and writes compound storage files through libgsf, turning a file's storages and streams
 * into a GkStorageEntry tree and back. Read checks the signature, opens the bytes in memory and
 * copies the tree recursively, with a depth limit and a byte budget equal to the file's size; any
 * warning the library logs meanwhile turns a good read into kDamaged, and root changes only on
 * kRead. Write hands GkReplaceFile a callback that writes each entry recursively, closes every
 * output whatever happened, and fails if any close, write or logged warning did.
 */
#include "platform/GkCompoundFile.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Deleter that lets unique_ptr own a GObject reference and release it on scope exit; null pointers
// are passed over.
struct Unref {
  void operator()(void* object) const {
    if (object != nullptr) g_object_unref(object);
  }
};
template <typename T>
using GPtr = std::unique_ptr<T, Unref>;

void EnsureInit() {
  // A function-local static, so gsf_init runs once even when called from several threads.
  static const bool initialised = [] {
    gsf_init();
    return true;
  }();
  (void)initialised;
}

/// The library reports damage it steps around (an entry seen twice, a
/// stream larger than the file) as log lines and carries on without the
/// entry. For as long as this lives those lines are counted instead of
/// printed; any warning or worse means the file is not sound.
class LibraryComplaints {
 public:
  // Takes over the default handler and one handler per library domain, so library lines reach
  // Collect wherever they are routed.
  LibraryComplaints() : previous_(g_log_set_default_handler(&Collect, this)) {
    for (std::size_t i = 0; i < kDomains.size(); ++i) {
      handlers_[i] = g_log_set_handler(kDomains[i], G_LOG_LEVEL_MASK, &Collect, this);
    }
  }
  // Undoes the constructor: removes the domain handlers by the ids they were given and puts the
  // saved default handler back.
  ~LibraryComplaints() {
    for (std::size_t i = 0; i < kDomains.size(); ++i) g_log_remove_handler(kDomains[i], handlers_[i]);
    g_log_set_default_handler(previous_, nullptr);
  }
  LibraryComplaints(const LibraryComplaints&) = delete;
  LibraryComplaints& operator=(const LibraryComplaints&) = delete;

  bool Any() const { return count_ > 0; }

 private:
  // Every level arrives here and none is printed; only warnings, criticals and errors are counted,
  // so messages and debug output do not mark a file damaged.
  static void Collect(const gchar*, GLogLevelFlags level, const gchar*, gpointer self) {
    if ((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0) {
      ++static_cast<LibraryComplaints*>(self)->count_;
    }
  }
  static constexpr std::array<const char*, 2> kDomains = {"libgsf", "libgsf:msole"};

  GLogFunc previous_;  // its data is not given back; the default handler needs none
  std::array<guint, kDomains.size()> handlers_{};
  int count_ = 0;
};

// Storages nest only so deep in real files; deeper is a damaged file.
constexpr int kMaxDepth = 64;

// The bytes a compound file starts with; Read compares them before the library sees the input, so
// other files never reach it.
constexpr std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

using GkCompoundFile::ReadStatus;

// budget is shared by the whole tree and falls by each stream's size, so declared sizes cannot add
// up beyond the file: in a 4096-byte file, streams of 3000 and then 2000 bytes fail at the second,
// as 2000 > 1096.
ReadStatus ReadInput(GsfInput* input, GkStorageEntry& entry, std::uint64_t& budget, int depth) {
  if (depth > kMaxDepth) return ReadStatus::kDamaged;
  // A negative child count marks an input that is a stream even when its type is an infile.
  if (GSF_IS_INFILE(input) && gsf_infile_num_children(GSF_INFILE(input)) >= 0) {
    entry.isStorage = true;
    GsfInfile* storage = GSF_INFILE(input);
    const int count = gsf_infile_num_children(storage);
    for (int i = 0; i < count; ++i) {
      const char* name = gsf_infile_name_by_index(storage, i);
      GPtr<GsfInput> child(gsf_infile_child_by_index(storage, i));
      // A missing name or child stops the whole read as damaged rather than skipping the entry.
      if (child == nullptr || name == nullptr) return ReadStatus::kDamaged;
      GkStorageEntry childEntry;
      childEntry.name = name;
      const ReadStatus status = ReadInput(child.get(), childEntry, budget, depth + 1);
      // The first status other than kRead ends the walk; the half-built tree is dropped, since
      // Read keeps it only on kRead.
      if (status != ReadStatus::kRead) return status;
      entry.children.push_back(std::move(childEntry));
    }
    return ReadStatus::kRead;
  }
  const gsf_off_t size = gsf_input_size(input);
  // A negative size is the library's failure to report one.
  if (size < 0 || static_cast<std::uint64_t>(size) > budget) return ReadStatus::kDamaged;
  budget -= static_cast<std::uint64_t>(size);
  // Copied once, straight from the library's blocks: never cleared first.
  entry.data.reserve(static_cast<std::size_t>(size));
  while (entry.data.size() < static_cast<std::size_t>(size)) {
    // Read in blocks of at most 64 KiB: 150000 bytes come as 65536, 65536 and 18928.
    const std::size_t chunk = std::min<std::size_t>(static_cast<std::size_t>(size) - entry.data.size(), 1 << 16);
    const guint8* block = gsf_input_read(input, chunk, nullptr);
    // A block that cannot be read part-way through makes the entry kTruncated.
    if (block == nullptr) return ReadStatus::kTruncated;
    entry.data.insert(entry.data.end(), block, block + chunk);
  }
  return ReadStatus::kRead;
}

// Creates the child under parent as a storage or a stream, fills it, and closes it even after a
// failed write, so the result is false if any step failed.
bool WriteEntry(GsfOutfile* parent, const GkStorageEntry& entry) {
  GPtr<GsfOutput> child(gsf_outfile_new_child(parent, entry.name.c_str(), entry.isStorage));
  if (child == nullptr) return false;
  bool ok = true;
  if (entry.isStorage) {
    for (const GkStorageEntry& grandchild : entry.children) {
      // Stops at the first grandchild that fails; the child is still closed below.
      if (!(ok = WriteEntry(GSF_OUTFILE(child.get()), grandchild))) break;
    }
  } else if (!entry.data.empty()) {
    // An empty stream is created and closed without any write call.
    ok = gsf_output_write(child.get(), entry.data.size(), entry.data.data());
  }
  return gsf_output_close(child.get()) && ok;
}

}  // namespace

// Linear search by exact name; with duplicate names the first child wins, and null means none
// matched.
const GkStorageEntry* GkStorageEntry::Find(const std::string& childName) const {
  const auto it = std::find_if(children.begin(), children.end(), [&](const GkStorageEntry& c) { return c.name == childName; });
  return it == children.end() ? nullptr : &*it;
}

GkStorageEntry* GkStorageEntry::Find(const std::string& childName) {
  // Reuses the const search and drops const from its result, which is an element of this entry's
  // own children.
  return const_cast<GkStorageEntry*>(std::as_const(*this).Find(childName));
}

namespace GkCompoundFile {

// A short input or a wrong signature is kNotStorageFile before the library is initialised or
// logging is diverted.
ReadStatus Read(const std::uint8_t* bytes, std::size_t size, GkStorageEntry& root) {
  if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) {
    return ReadStatus::kNotStorageFile;
  }
  EnsureInit();
  // Alive for the whole read, including the releases at the end of the inner block.
  const LibraryComplaints complaints;
  GkStorageEntry read;
  ReadStatus status = ReadStatus::kDamaged;
  {
    // The false argument leaves bytes owned by the caller; the input only reads them while the
    // block lasts.
    GPtr<GsfInput> input(gsf_input_memory_new(bytes, static_cast<gsf_off_t>(size), false));
    if (input == nullptr) return ReadStatus::kDamaged;
    GError* error = nullptr;
    GPtr<GsfInfile> storage(gsf_infile_msole_new(input.get(), &error));
    // The error's detail is dropped; a null storage leaves status kDamaged.
    if (error != nullptr) g_error_free(error);
    if (storage != nullptr) {
      std::uint64_t budget = size;
      read.isStorage = true;
      // read is marked a storage first; the walk then fills in its children.
      status = ReadInput(GSF_INPUT(storage.get()), read, budget, 0);
    }
  }
  // Logged warnings override success, since the library carries on past damage it only reports.
  if (status == ReadStatus::kRead && complaints.Any()) status = ReadStatus::kDamaged;
  // On any other status root keeps its previous content.
  if (status == ReadStatus::kRead) root = std::move(read);
  return status;
}

GkReplaceResult Write(const std::string& path, const GkStorageEntry& root) {
  EnsureInit();
  const LibraryComplaints complaints;
  return GkReplaceFile(path, [&](std::FILE* file) {
    // The sink writes through the FILE given by GkReplaceFile; the path is passed along with it.
    GPtr<GsfOutput> sink(gsf_output_stdio_new_FILE(path.c_str(), file, true));
    if (sink == nullptr) return false;
    bool ok = true;
    {
      GPtr<GsfOutfile> storage(gsf_outfile_msole_new(sink.get()));
      // Only root's children are written: root itself stands for the file, and its name and data
      // are not used.
      for (const GkStorageEntry& child : root.children) {
        if (!(ok = WriteEntry(storage.get(), child))) break;
      }
      // Closed even after a failure, and the close result joins ok.
      ok = gsf_output_close(GSF_OUTPUT(storage.get())) && ok;
    }
    // The storage may have closed its sink itself.
    if (!gsf_output_is_closed(sink.get())) ok = gsf_output_close(sink.get()) && ok;
    // Anything the library had to complain about means the file is not sound.
    return ok && !complaints.Any();
  });
}

}  // namespace GkCompoundFile
