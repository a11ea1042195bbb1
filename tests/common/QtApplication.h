#pragma once
// The toolkit's application object, which fonts, images and windows need:
// made by the first test that asks and kept until the test program ends.
// Tests of windows ask for a QApplication, the rest for a QGuiApplication.

#include <QGuiApplication>

template <typename Application = QGuiApplication>
void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "plotwise-tests";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) new Application(argc, argv);
}
