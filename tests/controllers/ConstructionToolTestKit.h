#pragma once
// A page with the construction tools: figures to pick are put on it
// directly, and refusals are recorded instead of shown.

#include <string>
#include <vector>

#include "DrawToolTestKit.h"
#include "controllers/GcConstructionController.h"
#include "figures/GmEllipse.h"
#include "figures/GmLine.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingMessageSink.h"

class ConstructionToolTest : public DrawToolTest {
 protected:
  template <typename Figure>
  static Figure* Add(int kind) {
    auto* figure = dynamic_cast<Figure*>(Model().GetFactory().CreateObject(kind));
    Model().GetDatabase().AddObject(figure, false);
    return figure;
  }
  static GmLine* Line(GkPoint a, GkPoint b) {
    auto* line = Add<GmLine>(kKindLine);
    line->SetPoints(a.x, a.y, b.x, b.y);
    return line;
  }
  static GmEllipse* Circle(GkPoint c, int r, int ry = -1) {
    auto* circle = Add<GmEllipse>(kKindEllipse);
    circle->SetEllipse(c.x, c.y, c.x + r, c.y + (ry < 0 ? r : ry));
    return circle;
  }
  static GcConstructionController* Construction() {
    return dynamic_cast<GcConstructionController*>(Controllers().GetActiveController());
  }
  /// The ends of a line on the page.
  static std::vector<GkPoint> Ends(GmObject* object) {
    auto* line = dynamic_cast<GmLine*>(object);
    if (line == nullptr) return {};
    GkPoint p1, p2;
    line->GetPoints(p1, p2);
    return {p1, p2};
  }
  /// The messages shown so far (UTF-8), then forgotten.
  std::vector<std::string> TakeMessages() {
    std::vector<std::string> texts;
    for (const auto& entry : messages.Messages()) texts.push_back(entry.text);
    messages.Clear();
    return texts;
  }
  /// The phase and guidance step of the active construction tool.
  static std::pair<int, int> PhaseAndStep() {
    GcConstructionController* tool = Construction();
    return tool == nullptr ? std::pair{-1, -1} : std::pair{tool->GetPhase(), tool->GetCurrentStep()};
  }

  GkRecordingMessageSink messages;
};
