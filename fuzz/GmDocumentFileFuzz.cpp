// Fuzz target for opening a document file: the bytes are written to a file
// that goes through the same open as `--dump` (the path checked and read,
// the structured storage taken apart, then "Contents" with its items and
// page). Any input must end either in a dump without a message or in a
// refusal with a message, never in a crash, a leak or a line of the storage
// library's own text.
//
// With clang: -fsanitize=fuzzer,address,undefined. With any compiler,
// defining PLOTWISE_FUZZ_REPLAY adds a driver that replays the files named
// on the command line or, without arguments, every prefix and every
// single-byte change of a built-in sample file.

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "../tests/common/TestFigures.h"
#include "document/DocumentDump.h"
#include "platform/GkMessage.h"

namespace {

class CountingSink final : public GkMessageSink {
 public:
  int Show(std::string_view, UINT style) override {
    ++count;
    return GkSafeAnswer(style);
  }
  int count = 0;
};

CountingSink& Messages() {
  static CountingSink sink;
  return sink;
}

/// Anything the storage library logs outside the reader's own collection
/// would reach standard error: that counts as a crash.
void LibraryTextEscaped(const gchar* domain, GLogLevelFlags, const gchar* text, gpointer) {
  std::fprintf(stderr, "library text escaped (%s): %s\n", domain != nullptr ? domain : "-", text);
  std::abort();
}

/// The one file every input is written to, in a folder of its own that is
/// removed at exit. It is rewritten in place, never truncated to nothing
/// first: some file systems flush such a file to the disk when it is closed.
class InputFile {
 public:
  InputFile() {
    std::string folder = (std::filesystem::temp_directory_path() / "plotwise-fuzz-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    folder_ = folder;
    path_ = folder + "/input.qgd";
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) std::abort();
  }
  ~InputFile() {
    ::close(fd_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& Write(const std::uint8_t* data, std::size_t size) const {
    if (::pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size) || ::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
      std::abort();
    }
    return path_;
  }

 private:
  std::string folder_;
  std::string path_;
  int fd_ = -1;
};

void Prepare() {
  static const bool prepared = [] {
    GkSetMessageSink(&Messages());
    g_log_set_default_handler(&LibraryTextEscaped, nullptr);
    RegisterTestFigures();
    return true;
  }();
  static_cast<void>(prepared);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Prepare();
  static const InputFile file;
  const std::string& path = file.Write(data, size);
  Messages().count = 0;
  std::ostringstream json;
  const int code = DumpDocumentFile(path, json);
  const bool dumped = code == 0 && !json.str().empty() && Messages().count == 0;
  const bool refused = code == 1 && json.str().empty() && Messages().count > 0;
  if (!dumped && !refused) {
    std::fprintf(stderr, "exit %d with %d messages and %zu bytes of output\n", code, Messages().count, json.str().size());
    std::abort();
  }
  return 0;
}

#ifdef PLOTWISE_FUZZ_REPLAY

#include <vector>

#include "FuzzReplay.h"
#include "SampleContents.h"
#include "platform/GkCompoundFile.h"
#include "platform/GkFileRead.h"

namespace {

/// The sample document in a file, beside a storage with a stream, the way
/// an embedded item keeps its data.
std::vector<std::uint8_t> SampleInput() {
  Prepare();
  GkStorageEntry root;
  root.isStorage = true;
  root.children.push_back({GmDocument::kContentsStream, false, SampleContents(), {}});
  GkStorageEntry storage{"Embedding 1", true, {}, {}};
  storage.children.push_back({"Native", false, std::vector<std::uint8_t>(100, 0x5A), {}});
  root.children.push_back(storage);

  const std::string path =
      (std::filesystem::temp_directory_path() / ("plotwise-sample-" + std::to_string(::getpid()) + ".qgd")).string();
  GkFileBytes bytes;
  const bool made = GkCompoundFile::Write(path, root) == GkReplaceResult::kReplaced &&
                    GkReadRegularFile(path, 1 << 20, bytes) == GkReadStatus::kRead;
  std::filesystem::remove(path);
  if (!made) std::abort();
  return std::vector<std::uint8_t>(bytes.Data(), bytes.Data() + bytes.Size());
}

}  // namespace

int main(int argc, char** argv) { return RunFuzzReplay(argc, argv, SampleInput()); }

#endif
