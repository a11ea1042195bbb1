// Entry point of every test program: runs headless however it is started
// (ctest, by hand, under a debugger).

#include <gtest/gtest.h>

#include <cstdlib>

// The font configuration library keeps caches for the life of the process;
// they are not our leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
