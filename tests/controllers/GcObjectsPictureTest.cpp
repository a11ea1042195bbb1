/*
 * Checks that CreateObjectsMetafile pictures a list of figures in export mode with no tool able to
 * reach the picture. It calls the given maker once, passing a frame that is the union of the
 * figures' bounds and a draw callback that strokes each figure onto a surface. Afterwards the
 * database is back in screen mode, the selection is empty and the neutral tool is active, whether
 * the maker succeeded, failed or threw. No page event is raised at any point. An empty list, or
 * one that holds a null entry, makes nothing and leaves the tool and selection alone.
 */
#include "controllers/GcObjectsPicture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../common/QtApplication.h"
#include "../common/RoutingTestKit.h"
#include "../common/TestFigures.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcSelection.h"
#include "figures/GmFigureKinds.h"
#include "figures/GmLine.h"
#include "model/GmModelEventReceiver.h"
#include "platform/testing/GkRecordingSurface.h"
#include "resources/PlotwiseCommands.h"

namespace {

/// Counts what the page announces: a picture must announce nothing.
class PageChanges : public GmModelEventReceiver {
 public:
  // Each handler only bumps one counter, so any add, remove or change announced while this
  // receiver is registered makes count non-zero.
  void OnObjectAdded(GmObject*) override { ++count; }
  void OnObjectRemoved(GmObject*) override { ++count; }
  void OnObjectChanged(GmObject*) override { ++count; }
  int count = 0;
};

/// The managers as the program starts them, a line tool at work with two
/// lines selected.
class ObjectsPictureTest : public RoutingTest {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
  // Figure kinds are registered before Line uses the factory, and controller kinds before the
  // controllers start. The receiver is added last, so the lines' own additions are never counted.
  void SetUp() override {
    RegisterFigureKinds();
    RegisterControllerKinds(Controllers().GetControllerTable());
    Views().Start();
    Controllers().Start();
    a = Line(1000, 2000, 5000, 2000);  // flat: its bounds have no height
    b = Line(2000, 1000, 3000, 4000);
    // Two selected lines let each test see the selection emptied by the picture.
    Controllers().GetSelection().Add(a);
    Controllers().GetSelection().Add(b);
    // Choosing free-line drawing makes a non-neutral tool active, so the tests can see it dropped.
    Controllers().OnCommand(kCmdDrawFreeLine);
    ASSERT_EQ(Controllers().GetActiveKind(), kControllerDrawLine);
    Model().GetDatabase().AddReceiver(&changes);
  }
  void TearDown() override {
    Model().GetDatabase().RemoveReceiver(&changes);
    Controllers().Stop();
    Views().Stop();
    RoutingTest::TearDown();
  }
  GmLine* Line(int x1, int y1, int x2, int y2) {
    auto* line = dynamic_cast<GmLine*>(Model().GetFactory().CreateObject(kKindLine));
    line->SetPoints(x1, y1, x2, y2);
    Model().GetDatabase().AddObject(line, false);
    return line;
  }
  // This is the state expected after any call that reached the maker. The selection is left empty
  // rather than restored, and the tool is left neutral rather than restored to line drawing.
  void ExpectPutBack() {
    EXPECT_EQ(Model().GetDatabase().GetDrawMode(), kRenderScreen);
    EXPECT_FALSE(Model().GetDatabase().IsExporting());
    EXPECT_TRUE(Controllers().GetSelection().GetObjects().empty());
    EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
  }

  GmLine* a = nullptr;
  GmLine* b = nullptr;
  PageChanges changes;
};

TEST_F(ObjectsPictureTest, OneDrawingPassInExportModeFramedByTheBoundsThenEverythingPutBack) {
  int calls = 0;
  GkRecordingSurface surface;
  // The expected frame is the smallest rectangle holding both lines' bounds: the smaller left and
  // top, the larger right and bottom.
  const bool made = CreateObjectsMetafile({a, b}, [&](const GkRect& frame, const GkPictureDraw& draw) {
    ++calls;
    GkRect expected = a->GetBounds();
    expected.left = std::min(expected.left, b->GetBounds().left);
    expected.top = std::min(expected.top, b->GetBounds().top);
    expected.right = std::max(expected.right, b->GetBounds().right);
    expected.bottom = std::max(expected.bottom, b->GetBounds().bottom);
    EXPECT_EQ(frame, expected);
    // While it draws, nothing of a tool is left to reach the picture.
    EXPECT_EQ(Model().GetDatabase().GetDrawMode(), kRenderExport);
    EXPECT_TRUE(Model().GetDatabase().IsExporting());
    EXPECT_TRUE(Controllers().GetSelection().GetObjects().empty());
    EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
    draw(surface);
    return true;
  });
  EXPECT_TRUE(made);
  EXPECT_EQ(calls, 1);
  // There is one stroke per figure, in list order.
  EXPECT_EQ(surface.Strokes(), (std::vector<std::string>{"(1000,2000)-(5000,2000)", "(2000,1000)-(3000,4000)"}));
  ExpectPutBack();
  EXPECT_EQ(changes.count, 0);
}

TEST_F(ObjectsPictureTest, TheFrameHoldsEveryFigureFlatOnesToo) {
  GkRect seen;
  EXPECT_TRUE(CreateObjectsMetafile({a}, [&](const GkRect& frame, const GkPictureDraw&) {
    seen = frame;
    return true;
  }));
  GkRect bounds = a->GetBounds();
  bounds.NormalizeRect();
  EXPECT_EQ(seen, bounds);
  // A flat box is drawn all the same.
  RegisterTestFigures();
  TestBox flat("flat", {1000, 2000, 5000, 2000});
  TestBox box("box", {2000, 1000, 2500, 1500});
  flat.Update();
  box.Update();
  const GkRect f = flat.GetBounds();
  const GkRect b = box.GetBounds();
  // Here `b` is the local box, not the fixture's line. The box lies within the flat box's x range
  // but above it, so only the top comes from the box.
  EXPECT_EQ(GcObjectsFrame({&flat, &box}), (GkRect{f.left, b.top, f.right, f.bottom}));
  EXPECT_EQ(GcObjectsFrame({&box}), b);
  // An empty list yields a default-constructed rectangle.
  EXPECT_EQ(GcObjectsFrame({}), GkRect{});
}

TEST_F(ObjectsPictureTest, FailuresAndErrorsPutEverythingBack) {
  // A false result from the maker is passed straight back, and the state is still put back.
  EXPECT_FALSE(CreateObjectsMetafile({a}, [](const GkRect&, const GkPictureDraw&) { return false; }));
  ExpectPutBack();
  // The tool is already neutral here, so this case checks only that the selection is emptied again
  // when the maker throws.
  Controllers().GetSelection().Add(a);
  // The exception leaves CreateObjectsMetafile unchanged.
  EXPECT_THROW(CreateObjectsMetafile({a}, [](const GkRect&, const GkPictureDraw&) -> bool {
    throw std::runtime_error("disk gone");
  }),
               std::runtime_error);
  ExpectPutBack();
  EXPECT_EQ(changes.count, 0);
}

TEST_F(ObjectsPictureTest, NothingToPictureMakesNothing) {
  bool called = false;
  const auto make = [&](const GkRect&, const GkPictureDraw&) { return called = true; };
  EXPECT_FALSE(CreateObjectsMetafile({}, make));
  // A single null entry rejects the whole list before any mode, selection or tool change.
  EXPECT_FALSE(CreateObjectsMetafile({a, nullptr}, make));
  EXPECT_FALSE(called);
  // Nothing was pictured, so the tool and its selection stay.
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerDrawLine);
}

}  // namespace
