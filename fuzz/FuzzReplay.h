#pragma once
// The replay driver of a fuzz target built without libFuzzer: it runs the
// files named on the command line or, without any, every prefix and every
// single-byte change of a sample, so the test run exercises the reader's
// failure paths without a fuzzing campaign.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

inline int RunFuzzReplay(int argc, char** argv, const std::vector<std::uint8_t>& sample) {
  if (argc < 2) {
    for (std::size_t n = 0; n <= sample.size(); ++n) LLVMFuzzerTestOneInput(sample.data(), n);
    for (std::size_t i = 0; i < sample.size(); ++i) {
      std::vector<std::uint8_t> changed = sample;
      changed[i] ^= 0xFF;
      LLVMFuzzerTestOneInput(changed.data(), changed.size());
    }
    std::printf("%zu inputs\n", 2 * sample.size() + 1);
    return 0;
  }
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  return 0;
}
