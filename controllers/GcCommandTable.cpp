#include "controllers/GcCommandTable.h"

#include <algorithm>
#include <array>

namespace {

constexpr GcCommandScope kAll = GcCommandScope::kAllTools;
constexpr GcCommandScope kSel = GcCommandScope::kSelectionTools;

constexpr GcToolCommand kToolCommands[] = {
    // Draw > Lines.
    {32775, 25, kAll}, {32792, 26, kAll}, {32827, 27, kAll}, {32858, 31, kAll},
    {32828, 28, kAll}, {32857, 29, kAll}, {32848, 30, kAll}, {32996, 33, kAll},
    // Draw > Quadrilaterals, Triangles, Polygons.
    {32779, 34, kAll}, {32771, 35, kAll}, {32983, 36, kAll},
    {32789, 37, kAll}, {32788, 38, kAll}, {32990, 39, kAll}, {32991, 40, kAll}, {32992, 41, kAll},
    {32797, 42, kAll}, {32801, 43, kAll}, {33006, 44, kAll},
    // Draw > Circles, circles through three points.
    {32773, 45, kAll}, {32780, 46, kAll}, {32781, 47, kAll}, {32782, 48, kAll}, {32783, 49, kAll},
    {32784, 50, kAll}, {32785, 51, kAll}, {32786, 52, kAll}, {32787, 53, kAll},
    // Draw > Tangents and centre lines.
    {32859, 54, kAll}, {32984, 55, kAll}, {32985, 56, kAll}, {32986, 57, kAll},
    // Draw > Fill, spray, free hand; grid.
    {32776, 58, kAll}, {32860, 59, kAll}, {32778, 32, kAll}, {32840, 60, kAll},
    // Draw > Marks.
    {32842, 61, kAll}, {32844, 62, kAll}, {32843, 63, kAll}, {32993, 64, kAll},
    {32845, 65, kAll}, {32846, 66, kAll}, {33032, 100, kAll},
    // Draw > Points, dividing points and bisectors.
    {32794, 67, kAll}, {32795, 68, kAll}, {32796, 69, kAll},
    {32830, 70, kAll}, {32831, 71, kAll}, {32832, 72, kAll}, {32839, 73, kAll},
    // Draw > Solids.
    {32833, 74, kAll}, {32834, 75, kAll}, {32835, 76, kAll}, {32836, 77, kAll},
    {32837, 78, kAll}, {32838, 79, kAll}, {32861, 80, kAll},
    // Draw > Text and formulas (32826 edits a formula; no menu item).
    {32824, 81, kAll}, {32825, 82, kAll}, {33000, 97, kAll}, {32826, 85, kAll},
    // Draw > Function graphs, number lines.
    {32863, 91, kAll}, {32864, 94, kAll}, {32865, 95, kAll}, {32866, 96, kAll},
    {32999, 98, kAll}, {33001, 99, kAll},
    // Modify > Vertices.
    {32850, 86, kAll}, {32851, 87, kAll}, {32852, 88, kAll},
    // Draw > End drawing: back to the selection tool.
    {kEndDrawingCommand, 1, kAll},

    // Modify > Symmetry.
    {32853, 7, kSel}, {32854, 8, kSel}, {32855, 9, kSel}, {32856, 10, kSel},
    // Modify > Order and grouping.
    {32798, 11, kSel}, {32799, 12, kSel}, {32804, 13, kSel},
    {32806, 14, kSel}, {32807, 15, kSel}, {32808, 16, kSel},
    // Palette: scale by percent.
    {32809, 17, kSel},
    // Modify > Rotation; palette: rotate left / right by the entered angle.
    {32802, 18, kSel}, {32803, 19, kSel}, {32800, 22, kSel}, {32994, 23, kSel}, {32995, 24, kSel},
    {32973, 21, kSel}, {32974, 20, kSel},
    // Edit > Insert new embedded object; editing one (no menu item).
    {57856, 83, kSel}, {32849, 84, kSel},
};

constexpr GcZoomCommand kZoomCommands[] = {
    {33012, 0.3f}, {33011, 0.5f}, {32815, 1.0f}, {33013, 1.5f},
    {33014, 2.0f}, {33015, 3.0f}, {33016, 4.0f}, {33017, 5.0f},
};

constexpr std::array kOneShotKinds{7, 8, 11, 12, 18, 19, 20, 21, 83, 84};
constexpr std::array kSelectionLikeKinds{13, 14, 15, 16, 17, 22};

constexpr float kZoomTolerance = 1e-3f;

}  // namespace

std::span<const GcToolCommand> GcToolCommands() { return kToolCommands; }

const GcToolCommand* GcFindToolCommand(UINT id) {
  const auto it = std::find_if(std::begin(kToolCommands), std::end(kToolCommands),
                               [id](const GcToolCommand& c) { return c.id == id; });
  return it == std::end(kToolCommands) ? nullptr : &*it;
}

GcToolLifecycle GcLifecycleOfKind(int kind) {
  if (kind == 1) return GcToolLifecycle::kSelection;
  if (std::find(kOneShotKinds.begin(), kOneShotKinds.end(), kind) != kOneShotKinds.end()) {
    return GcToolLifecycle::kOneShot;
  }
  if (std::find(kSelectionLikeKinds.begin(), kSelectionLikeKinds.end(), kind) != kSelectionLikeKinds.end()) {
    return GcToolLifecycle::kSelectionLike;
  }
  return GcToolLifecycle::kSticky;
}

std::span<const GcZoomCommand> GcZoomCommands() { return kZoomCommands; }

const GcZoomCommand* GcZoomCommandFor(float zoom) {
  for (const GcZoomCommand& step : kZoomCommands) {
    if (zoom <= step.factor + kZoomTolerance) return &step;
  }
  return nullptr;
}
