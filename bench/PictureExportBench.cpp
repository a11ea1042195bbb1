// A full worksheet leaving as a 300-dpi PNG (2480 x 3508 pixels): 1,000
// mixed figures (lines with heads, polylines, circles, filled and
// patterned polygons) over the A4 page. Drawing and PNG encoding are timed
// apart; the whole of `plotwise --export` is timed by running the program,
// with its peak memory against the image's size (goal: at most 1 s, and at
// most twice the image beyond what the program holds anyway). The page is
// left as bench-export/page.qgd and page.svg for other renderers.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QImageWriter>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "BenchApplication.h"
#include "app/PictureExport.h"
#include "controllers/GcObjectsPicture.h"
#include "document/GmDocument.h"
#include "figures/GmEllipse.h"
#include "figures/GmLine.h"
#include "figures/GmPolygon.h"
#include "figures/GmPolyline.h"
#include "model/GmModelManager.h"
#include "platform/GkFileReplace.h"
#include "platform/GkPicture.h"
#include "platform/qt/GkPainterSurface.h"

namespace {

// Page sizes are in the logical units Mapping uses, 2540 to the inch, so 21000 x 29700 is the A4
// page in hundredths of a millimetre.
constexpr int kPageWidth = 21000;
constexpr int kPageHeight = 29700;
constexpr int kDpi = 300;

// Made under the working directory on every call; create_directories leaves an existing folder as
// it is, so the files land wherever the benchmark is started.
std::filesystem::path Folder() {
  const std::filesystem::path folder = std::filesystem::current_path() / "bench-export";
  std::filesystem::create_directories(folder);
  return folder;
}

/// The worksheet, saved once as page.qgd and page.svg; its figures stay
/// as objects of their own for the drawing benchmark.
const std::vector<GmObject*>& Worksheet() {
  // Filled once per process and never emptied, so the first benchmark to call this pays for
  // building and saving the page, and later calls get the same clones.
  static std::vector<GmObject*> figures;
  if (!figures.empty()) return figures;
  BenchApplication();
  auto document = std::make_unique<GmDocument>();
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  GmObjectFactory& factory = GmModelManager::GetInstance().GetFactory();
  // A fixed seed, so every run builds and saves the same worksheet.
  std::mt19937 random(21);
  auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto colour = [&] { return GkRgb(uniform(0, 255), uniform(0, 255), uniform(0, 255)); };
  for (int i = 0; i < 1000; ++i) {
    const int cx = uniform(1000, kPageWidth - 1000);
    const int cy = uniform(1000, kPageHeight - 1000);
    GmObject* made = nullptr;
    // i % 4 picks the kind, giving 250 each of lines, polylines, circles and polygons.
    switch (i % 4) {
      case 0: {
        auto* line = static_cast<GmLine*>(factory.CreateObject(kKindLine));
        line->SetPoints(cx - uniform(0, 900), cy - uniform(0, 900), cx + uniform(0, 900), cy + uniform(0, 900));
        // Only lines reach here, so i % 8 == 0 is every second line (i = 0, 8, 16 …), drawn 30
        // wide; the rest keep width 0.
        line->SetLineWidth(i % 8 == 0 ? 30 : 0);
        line->SetArrowHeadType(1, uniform(0, 15));
        made = line;
        break;
      }
      case 1: {
        auto* polyline = static_cast<GmPolyline*>(factory.CreateObject(kKindPolyline));
        std::vector<GkPoint> points;
        for (int k = 0; k < 6; ++k) points.push_back({cx + uniform(-900, 900), cy + uniform(-900, 900)});
        polyline->SetVertices(points);
        polyline->SetLineStyle(i % 3 + 1);
        made = polyline;
        break;
      }
      case 2: {
        auto* circle = static_cast<GmEllipse*>(factory.CreateObject(kKindEllipse));
        const int r = uniform(200, 900);
        circle->SetFillColor(colour());
        // Half the circles (i = 2, 10, 18 …) get a pattern over their fill.
        if (i % 8 == 2) circle->SetFillPattern(uniform(557, 573));
        circle->SetEllipse(cx, cy, cx + r, cy + r);
        made = circle;
        break;
      }
      default: {
        auto* polygon = static_cast<GmPolygon*>(factory.CreateObject(kKindPolygon));
        std::vector<GkPoint> vertices;
        for (int k = 0, n = uniform(3, 8); k < n; ++k) vertices.push_back({cx + uniform(-900, 900), cy + uniform(-900, 900)});
        // Over the polygons i % 3 cycles 0, 1, 2 (i = 3, 7, 11 …): a third filled and patterned, a
        // third plain filled, a third unfilled.
        if (i % 3 != 2) polygon->SetFillColor(colour());
        if (i % 3 == 0) polygon->SetFillPattern(uniform(557, 573));
        polygon->SetVertices(vertices);
        made = polygon;
        break;
      }
    }
    page.AddObject(made, false);
  }
  const std::filesystem::path folder = Folder();
  document->OnSaveDocument((folder / "page.qgd").string());
  const std::vector<GmObject*> objects = page.GetObjects();
  GkReplaceFile((folder / "page.svg").string(), [&](std::FILE* file) {
    return GkWritePicture(file, GkPictureFormat::kSvg, GcObjectsFrame(objects), 96,
                          [&](GkSurface& s) { GcDrawExported(objects, s); });
  });
  // The figures leave the page but live on for the drawing benchmark.
  for (GmObject* object : objects) figures.push_back(object->Clone(object));
  // The clones were made first, so figures holds objects of its own whatever clearing the model
  // does to the page's ones.
  document.reset();
  GmModelManager::GetInstance().ClearModel();
  return figures;
}

// Maps 2540 logical units to kDpi pixels from the frame's top-left, e.g. a 21000-unit width
// becomes 21000 × 300 / 2540 ≈ 2480 pixels.
GkMapping Mapping(const GkRect& frame) {
  GkMapping mapping;
  mapping.windowOrg = frame.TopLeft();
  mapping.windowExt = {2540, 2540};
  mapping.viewportExt = {kDpi, kDpi};
  return mapping;
}

void BM_ExportDrawAt300(benchmark::State& state) {
  const std::vector<GmObject*>& figures = Worksheet();
  const GkRect frame = GcObjectsFrame(figures);
  for (auto _ : state) {
    // A fresh surface each iteration, so allocating the 2480 × 3508 image is timed with the
    // drawing.
    GkImageSurface surface(GkPicturePixels(frame, kDpi), Mapping(frame));
    surface.SetTextSmoothing(false);
    // Patterns are scaled by kDpi / 96 = 3.125, the ratio of this image's resolution to 96 dpi.
    surface.SetPatternScale(kDpi / 96.0);
    GcDrawExported(figures, surface);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_ExportDrawAt300)->Unit(benchmark::kMillisecond);

void BM_ExportEncodePng(benchmark::State& state) {
  const std::vector<GmObject*>& figures = Worksheet();
  const GkRect frame = GcObjectsFrame(figures);
  // Drawn once outside the loop, so only the encoding below is timed.
  GkImageSurface surface(GkPicturePixels(frame, kDpi), Mapping(frame));
  GcDrawExported(figures, surface);
  surface.Finish();
  for (auto _ : state) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(surface.Image());
    state.counters["png_MB"] = static_cast<double>(png.size()) / 1e6;
  }
}
BENCHMARK(BM_ExportEncodePng)->Unit(benchmark::kMillisecond);

/// Runs the program on the saved page; its peak memory in megabytes.
double RunExport(int dpi, const std::string& out) {
  const std::string page = (Folder() / "page.qgd").string();
  const std::string dpiText = std::to_string(dpi);
  // The child replaces itself with the program; exit status 127 is the usual one for a program
  // that could not be run.
  const pid_t child = fork();
  if (child == 0) {
    execl(PLOTWISE_PROGRAM, PLOTWISE_PROGRAM, "--export", page.c_str(), out.c_str(), "--dpi", dpiText.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 gives the child's own resource use; on Linux ru_maxrss is in kilobytes, so dividing by
  // 1024 gives megabytes.
  wait4(child, &status, 0, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ExportWholeCommandAt300(benchmark::State& state) {
  // Makes sure page.qgd exists before the program is asked to read it.
  Worksheet();
  const std::string out = (Folder() / "page.png").string();
  double peak = 0;
  for (auto _ : state) peak = RunExport(kDpi, out);
  // A 1-dpi export has an image of almost no size, so its peak stands for what the program holds
  // anyway.
  const double base = RunExport(1, (Folder() / "tiny.png").string());
  const GkSize pixels = GkPicturePixels(GcObjectsFrame(Worksheet()), kDpi);
  // Four bytes a pixel: a 2480 × 3508 image gives 2480 × 3508 × 4 / 2^20 ≈ 33.2 MB.
  const double image = static_cast<double>(pixels.cx) * pixels.cy * 4 / (1024.0 * 1024.0);
  state.counters["peak_MB"] = peak;
  state.counters["program_MB"] = base;
  state.counters["image_MB"] = image;
  state.counters["added_per_image"] = (peak - base) / image;
}
// Real time, because the work runs in a child process whose CPU time the benchmark thread does not
// count; five runs, each a whole program start.
BENCHMARK(BM_ExportWholeCommandAt300)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
