#pragma once
// The toolkit's application object that fonts and painting need, made
// once on the offscreen platform and kept while the benchmarks run.

#include <QGuiApplication>

inline QGuiApplication& BenchApplication() {
  static int argc = 1;
  static char name[] = "plotwise-bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  return app;
}
