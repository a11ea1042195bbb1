#include "platform/GkCompoundFile.h"

#include "platform/GkFileReplace.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct Unref {
  void operator()(void* object) const {
    if (object != nullptr) g_object_unref(object);
  }
};
template <typename T>
using GPtr = std::unique_ptr<T, Unref>;

std::string Message(GError* error, const char* fallback) {
  std::string text = error != nullptr && error->message != nullptr ? error->message : fallback;
  if (error != nullptr) g_error_free(error);
  return text;
}

void EnsureInit() {
  static const bool initialised = [] {
    gsf_init();
    return true;
  }();
  (void)initialised;
}

// Storages nest only so deep in real files; deeper is a damaged file.
constexpr int kMaxDepth = 64;

bool ReadInput(GsfInput* input, GkStorageEntry& entry, std::uint64_t& budget, int depth, std::string& error) {
  if (depth > kMaxDepth) {
    error = "storages nested too deeply";
    return false;
  }
  if (GSF_IS_INFILE(input) && gsf_infile_num_children(GSF_INFILE(input)) >= 0) {
    entry.isStorage = true;
    GsfInfile* storage = GSF_INFILE(input);
    const int count = gsf_infile_num_children(storage);
    for (int i = 0; i < count; ++i) {
      const char* name = gsf_infile_name_by_index(storage, i);
      GPtr<GsfInput> child(gsf_infile_child_by_index(storage, i));
      if (child == nullptr || name == nullptr) {
        error = "an entry of the file cannot be read";
        return false;
      }
      GkStorageEntry childEntry;
      childEntry.name = name;
      if (!ReadInput(child.get(), childEntry, budget, depth + 1, error)) return false;
      entry.children.push_back(std::move(childEntry));
    }
    return true;
  }
  const gsf_off_t size = gsf_input_size(input);
  if (size < 0 || static_cast<std::uint64_t>(size) > budget) {
    error = "a stream is larger than the file";
    return false;
  }
  budget -= static_cast<std::uint64_t>(size);
  entry.data.resize(static_cast<std::size_t>(size));
  std::size_t done = 0;
  while (done < entry.data.size()) {
    const std::size_t chunk = std::min<std::size_t>(entry.data.size() - done, 1 << 16);
    if (gsf_input_read(input, chunk, entry.data.data() + done) == nullptr) {
      error = "a stream ends early";
      return false;
    }
    done += chunk;
  }
  return true;
}

bool WriteEntry(GsfOutfile* parent, const GkStorageEntry& entry, std::string& error) {
  GPtr<GsfOutput> child(gsf_outfile_new_child(parent, entry.name.c_str(), entry.isStorage));
  if (child == nullptr) {
    error = "cannot create " + entry.name;
    return false;
  }
  bool ok = true;
  if (entry.isStorage) {
    for (const GkStorageEntry& grandchild : entry.children) {
      if (!(ok = WriteEntry(GSF_OUTFILE(child.get()), grandchild, error))) break;
    }
  } else if (!entry.data.empty()) {
    ok = gsf_output_write(child.get(), entry.data.size(), entry.data.data());
    if (!ok) error = "cannot write " + entry.name;
  }
  if (!gsf_output_close(child.get()) && ok) {
    error = "cannot finish " + entry.name;
    ok = false;
  }
  return ok;
}

}  // namespace

const GkStorageEntry* GkStorageEntry::Find(const std::string& childName) const {
  const auto it = std::find_if(children.begin(), children.end(), [&](const GkStorageEntry& c) { return c.name == childName; });
  return it == children.end() ? nullptr : &*it;
}

namespace GkCompoundFile {

bool Read(const std::string& path, GkStorageEntry& root, std::string& error) {
  EnsureInit();
  GError* gerror = nullptr;
  GPtr<GsfInput> input(gsf_input_stdio_new(path.c_str(), &gerror));
  if (input == nullptr) {
    error = Message(gerror, "cannot open the file");
    return false;
  }
  std::uint64_t budget = static_cast<std::uint64_t>(std::max<gsf_off_t>(gsf_input_size(input.get()), 0));
  GPtr<GsfInfile> storage(gsf_infile_msole_new(input.get(), &gerror));
  if (storage == nullptr) {
    error = Message(gerror, "not a structured storage file");
    return false;
  }
  GkStorageEntry read;
  read.isStorage = true;
  if (!ReadInput(GSF_INPUT(storage.get()), read, budget, 0, error)) return false;
  root = std::move(read);
  return true;
}

bool Write(const std::string& path, const GkStorageEntry& root, std::string& error) {
  EnsureInit();
  error = "cannot write the file";
  return GkReplaceFile(path, [&](std::FILE* file) {
    GPtr<GsfOutput> sink(gsf_output_stdio_new_FILE(path.c_str(), file, true));
    if (sink == nullptr) return false;
    bool ok = true;
    {
      GPtr<GsfOutfile> storage(gsf_outfile_msole_new(sink.get()));
      for (const GkStorageEntry& child : root.children) {
        if (!(ok = WriteEntry(storage.get(), child, error))) break;
      }
      ok = gsf_output_close(GSF_OUTPUT(storage.get())) && ok;
    }
    // The storage may have closed its sink itself.
    if (!gsf_output_is_closed(sink.get())) ok = gsf_output_close(sink.get()) && ok;
    return ok;
  });
}

}  // namespace GkCompoundFile
