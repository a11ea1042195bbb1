// Fuzz target for the BMP reader of background pictures: arbitrary bytes
// must either be refused, leaving the picture as it was (empty here), or
// give a picture with exactly width x height pixels and a palette only up
// to 8 bits a pixel.
//
// With clang: -fsanitize=fuzzer,address,undefined. With any compiler,
// defining PLOTWISE_FUZZ_REPLAY adds the replay driver over samples of
// several headers and bit counts.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/CGkDIB.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CGkDIB dib;
  const bool read = dib.Read(std::span<const std::uint8_t>(data, size));
  const std::size_t pixels = static_cast<std::size_t>(dib.Width()) * static_cast<std::size_t>(dib.Height());
  if (read ? dib.Pixels().size() != pixels || pixels == 0 : !dib.IsEmpty()) std::abort();
  if (dib.GetBitCount() > 8 && !dib.GetPalette().empty()) std::abort();
  return 0;
}

#ifdef PLOTWISE_FUZZ_REPLAY

#include <vector>

#include "../tests/common/BmpFiles.h"
#include "FuzzReplay.h"

int main(int argc, char** argv) {
  const BmpFile samples[] = {
      {.width = 3, .height = -2, .bitCount = 24, .rows = std::vector<std::uint8_t>(24, 0x40)},
      {.width = 5, .bitCount = 4, .colourCount = 2, .palette = {0xFFFFFF, 0xFF0000}, .rows = {0x10, 0x10, 0x10, 0}},
      {.headerSize = 124, .width = 2, .bitCount = 32, .compression = 3, .masks = {0xFF00, 0xFF0000, 0xFF000000, 0},
       .rows = std::vector<std::uint8_t>(8, 0x99)},
      {.headerSize = 12, .width = 9, .bitCount = 1, .palette = {0, 0xFFFFFF}, .rows = {0xAA, 0x80, 0, 0}},
      {.width = 4, .height = 3, .bitCount = 8, .compression = 1, .colourCount = 3, .palette = {0xFFFFFF, 0xFF0000, 0xFF},
       .rows = {3, 1, 0, 0, 0, 2, 1, 1, 0, 3, 2, 1, 2, 0, 0, 1}},
      {.width = 5, .height = 2, .bitCount = 4, .compression = 2, .colourCount = 2, .palette = {0xFFFFFF, 0xFF},
       .rows = {5, 0x10, 0, 0, 0, 3, 0x01, 0x10, 0, 1}},
      {.width = 5, .bitCount = 2, .palette = {0, 0xFF0000, 0xFF00, 0xFF}, .rows = {0x1B, 0x40, 0, 0}},
  };
  if (argc >= 2) return RunFuzzReplay(argc, argv, {});
  for (const BmpFile& sample : samples) {
    if (RunFuzzReplay(argc, argv, sample.Bytes()) != 0) return 1;
  }
  return 0;
}

#endif
