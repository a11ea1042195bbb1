#pragma once
// What the construct tests share: constructs put into formulas typed from
// text, the strokes a recording surface kept, and elements of a fixed
// size to fill boxes with.

#include <string>
#include <vector>

#include "LayoutTestKit.h"
#include "platform/testing/GkRecordingSurface.h"

class ConstructTest : public LayoutTest {
 protected:
  /// A construct of class T readied at the default size, put before the
  /// end marker of a formula typed from text.
  template <typename T>
  T* Put(CEContainer& row) {
    auto* construct = new T;
    EXPECT_TRUE(construct->InitContent(105));
    EXPECT_TRUE(row.InsertBefore(row.GetEndMarker(), construct));
    return construct;
  }
  /// A formula element holding a construct of class T, as scripts are
  /// held in a row.
  template <typename T>
  T* Hold(CEContainer& row) {
    auto* holder = new CENumericalFormula;
    EXPECT_TRUE(holder->CreateContentOfClass(T::kClassInfo, 105));
    EXPECT_TRUE(row.InsertBefore(row.GetEndMarker(), holder));
    return static_cast<T*>(holder->GetContent());
  }
  /// The strokes drawn with a pen of width, as "(x1,y1)-(x2,y2)".
  static std::vector<std::string> StrokesOfWidth(const GkRecordingSurface& surface, int width) {
    std::vector<std::string> strokes;
    for (const GkRecordingSurface::Call& call : surface.Calls()) {
      if ((call.op != GkRecordingSurface::Op::kLine && call.op != GkRecordingSurface::Op::kPolyline) ||
          call.state.pen.width != width) {
        continue;
      }
      for (std::size_t i = 1; i < call.points.size(); ++i) {
        const GkPoint a = call.points[i - 1];
        const GkPoint b = call.points[i];
        strokes.push_back("(" + std::to_string(a.x) + "," + std::to_string(a.y) + ")-(" + std::to_string(b.x) + "," +
                          std::to_string(b.y) + ")");
      }
    }
    return strokes;
  }
  static std::string Stroke(int x1, int y1, int x2, int y2) {
    return "(" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" + std::to_string(x2) + "," +
           std::to_string(y2) + ")";
  }
};

/// An element of a fixed size, to fill cells with.
class Block : public CEPart {
 public:
  Block(int width, int height) : size_{0, height * 4 / 5, width, height} {}
  void Measure(CEFontMetrics&) override { SetGlyphBox(size_); }

 private:
  CEGlyphBox size_;
};

