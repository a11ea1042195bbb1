#include "platform/qt/GkHeadlessToolkit.h"

#include <QGuiApplication>
#include <cstdlib>

struct GkHeadlessToolkit::Impl {
  int argc = 1;
  char name[9] = "plotwise";
  char* argv[2] = {name, nullptr};
  QGuiApplication toolkit{argc, argv};
};

namespace {

// No window is ever shown; an explicit choice of the user still wins.
const char* PreferOffscreen() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return nullptr;
}

}  // namespace

GkHeadlessToolkit::GkHeadlessToolkit() : impl_((PreferOffscreen(), std::make_unique<Impl>())) {}

GkHeadlessToolkit::~GkHeadlessToolkit() = default;
