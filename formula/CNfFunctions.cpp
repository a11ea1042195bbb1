/*
 * Implements the named-function constructs, permutation/combination, and absolute value bars:
 * their boxes, layout, extra strokes, stored kinds and expression nodes. CNfNamedFunction derives
 * box order from ScriptKind and HasArgument: name at 0, then the script if any, then the argument
 * last. Subclasses override only those answers, the name text and face, or layout. Expression
 * building makes CMEx nodes from the boxes; where there is an argument, CMExMoveArgumentTail then
 * gets the node holding it and target.
 */
#include "formula/CNfFunctions.h"

#include <algorithm>

#include "expression/CMExLeaves.h"
#include "expression/CMExNodes.h"
#include "formula/CEExpressionBuilding.h"
#include "formula/CEFaces.h"
#include "formula/CEFieldSerialization.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo CNfLimit::kClassInfo{"CNfLimit", 100, &CNfNumericalFormula::kClassInfo, &CNfLimit::Create};
const GkClassInfo CNfLogarithm::kClassInfo{"CNfLogarithm", 100, &CNfNumericalFormula::kClassInfo,
                                           &CNfLogarithm::Create};
const GkClassInfo CNfCommonLogarithm::kClassInfo{"CNfCommonLogarithm", 100, &CNfNumericalFormula::kClassInfo,
                                                 &CNfCommonLogarithm::Create};
// CNfSin2 and CNfSin3 register under CNfSin; the upper and bottom boxes register under
// CNfContainer.
const GkClassInfo CNfSin::kClassInfo{"CNfSin", 100, &CNfNumericalFormula::kClassInfo, &CNfSin::Create};
const GkClassInfo CNfSin2::kClassInfo{"CNfSin2", 100, &CNfSin::kClassInfo, &CNfSin2::Create};
const GkClassInfo CNfSin3::kClassInfo{"CNfSin3", 100, &CNfSin::kClassInfo, &CNfSin3::Create};
const GkClassInfo CNfAbsolute::kClassInfo{"CNfAbsolute", 100, &CNfNumericalFormula::kClassInfo, &CNfAbsolute::Create};
const GkClassInfo CNfUpperContainer::kClassInfo{"CNfUpperContainer", 100, &CNfContainer::kClassInfo,
                                                &CNfUpperContainer::Create};
const GkClassInfo CNfBottomContainer::kClassInfo{"CNfBottomContainer", 100, &CNfContainer::kClassInfo,
                                                 &CNfBottomContainer::Create};

const GkClassInfo CNfProbability::kClassInfo{"CNfProbability", 100, &CNfNumericalFormula::kClassInfo,
                                             &CNfProbability::Create};

GkObject* CNfProbability::Create() { return new CNfProbability; }
GkObject* CNfLimit::Create() { return new CNfLimit; }
GkObject* CNfLogarithm::Create() { return new CNfLogarithm; }
GkObject* CNfCommonLogarithm::Create() { return new CNfCommonLogarithm; }
GkObject* CNfSin::Create() { return new CNfSin; }
GkObject* CNfSin2::Create() { return new CNfSin2; }
GkObject* CNfSin3::Create() { return new CNfSin3; }
GkObject* CNfAbsolute::Create() { return new CNfAbsolute; }
GkObject* CNfUpperContainer::Create() { return new CNfUpperContainer; }
GkObject* CNfBottomContainer::Create() { return new CNfBottomContainer; }

namespace {
// The limit box's distance below "lim".
constexpr int kLimitGap = 10;
}  // namespace

// The roman face for every named function except CNfSin3, whose "e" uses the roman italic face.
std::string_view CNfNamedFunction::NameFace() const { return CEFaces::kRoman; }
std::string_view CNfSin3::NameFace() const { return CEFaces::kRomanItalic; }

// Kind 1 and any unknown kind give "sin"; kExp gives "e", the name CNfSin3 uses.
std::string_view CNfSin::NameText() const {
  switch (kind_) {
    case kCos: return "cos";
    case kTan: return "tan";
    case kLog: return "log";
    case kExp: return "e";
    case kArcSin: return "asin";
    case kArcCos: return "acos";
    case kArcTan: return "atan";
    default: return "sin";
  }
}

bool CNfNamedFunction::MakeBoxes(int level, int base) {
  // Boxes are made in index order. The script is always at the script level, while the argument
  // takes the construct's level. StoredBoxCount counts the same boxes, so the two must change
  // together.
  if (AddSymbol(level, base, NameFace(), NameText()) == nullptr) return false;
  if (ScriptKind() != Script::kNone && AddBox(kScriptLevel, base) == nullptr) return false;
  return !HasArgument() || AddBox(level, base) != nullptr;
}

std::size_t CNfNamedFunction::StoredBoxCount() const {
  // For example, CNfSin2 gives 1+1+1 = 3, CNfSin3 gives 1+1+0 = 2, and CNfCommonLogarithm gives
  // 1+0+1 = 2.
  return 1 + (ScriptKind() != Script::kNone ? 1 : 0) + (HasArgument() ? 1 : 0);
}

// With a script and an argument, the script is box 1 and the argument box 2.
int CNfNamedFunction::BoxAbove(std::size_t index) const {
  // With a lowered script, the lower box is the script (1) and Up leads to the argument (2). With
  // a raised script, the lower box is the argument (2) and Up leads to the script (1). 3 − lower
  // picks the other box.
  if (ScriptKind() == Script::kNone || !HasArgument()) return -1;
  const std::size_t lower = ScriptKind() == Script::kLowered ? 1 : 2;
  return index == lower ? static_cast<int>(3 - lower) : -1;
}

int CNfNamedFunction::BoxBelow(std::size_t index) const {
  if (ScriptKind() == Script::kNone || !HasArgument()) return -1;
  // The mirror of BoxAbove: the upper box leads Down to the other of boxes 1 and 2.
  const std::size_t upper = ScriptKind() == Script::kLowered ? 2 : 1;
  return index == upper ? static_cast<int>(3 - upper) : -1;
}

void CNfNamedFunction::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  const CEFontInfo font = ConstructFont(metrics);
  // Placed around a baseline at 0, then moved below the top.
  const CEGlyphBox name = GetName()->GetGlyphBox();
  const long long nameTop = -name.ascent;
  PlaceChild(*GetName(), Cell(0, nameTop, name.width, name.height));
  long long right = name.width;
  if (CNfContainer* script = GetScript()) {
    const CEGlyphBox box = script->GetGlyphBox();
    // Example with a name ascent of 160 and a script height of 120: raised gives a top of −80−120
    // = −200, lowered gives −160+80 = −80.
    const long long top = ScriptKind() == Script::kRaised ? -name.ascent / 2 - box.height : nameTop + name.ascent / 2;
    PlaceChild(*script, Cell(name.width, top, box.width, box.height));
    right += box.width;
  }
  if (CNfContainer* argument = GetArgument()) {
    const CEGlyphBox box = argument->GetGlyphBox();
    // The argument starts a fifth of the font height past the name and any script, on the name's
    // baseline.
    PlaceChild(*argument, Cell(right + font.height / 5, -box.ascent, box.width, box.height));
  }
  MoveBoxesBelowTop();
  // After the shift, the construct's baseline is the name's new top plus its ascent.
  SetSizeFromBoxes(GkClampToInt(0LL + GetName()->GetCellRect().top + name.ascent));
}

void CNfLimit::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  const CEFontInfo font = ConstructFont(metrics);
  const CEGlyphBox name = GetName()->GetGlyphBox();
  const CEGlyphBox limit = GetLimit()->GetGlyphBox();
  const CEGlyphBox expression = GetArgument()->GetGlyphBox();
  // "lim" and the limit box are centred in a column as wide as the wider of the two.
  const long long column = std::max(name.width, limit.width);
  PlaceChild(*GetName(), Cell((column - name.width) / 2, -name.ascent, name.width, name.height));
  // The limit's top is kLimitGap below the name's bottom: with name height 200 and ascent 160, it
  // is 40+10 = 50.
  PlaceChild(*GetLimit(), Cell((column - limit.width) / 2, 0LL + name.height - name.ascent + kLimitGap, limit.width,
                               limit.height));
  PlaceChild(*GetArgument(), Cell(column + font.height / 5, -expression.ascent, expression.width, expression.height));
  MoveBoxesBelowTop();
  SetSizeFromBoxes(GkClampToInt(0LL + GetName()->GetCellRect().top + name.ascent));
}

void CNfSin::SerializeFields(GkArchive& ar) {
  CNfNamedFunction::SerializeFields(ar);
  // The kind is written after the base fields; it decides the name and expression node.
  CESerializeInt32(ar, kind_);
}

void CNfAbsolute::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  const CEGlyphBox content = GetContent()->GetGlyphBox();
  // The content sits at x kMargin, and the width adds a margin on each side, so a content width of
  // 300 becomes 420. The ascent and height are the content's own.
  PlaceChild(*GetContent(), Cell(kMargin, 0, content.width, content.height));
  SetGlyphBox({0, content.ascent, GkClampToInt(0LL + content.width + 2 * kMargin), content.height});
}

bool CNfAbsolute::DrawPart(GkSurface& surface) {
  const bool drawn = CNfNumericalFormula::DrawPart(surface);
  const GkRect rect = PageRect();
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kBar, GetInkColor()));
  // Each bar is kBar wide, half a margin in from each side of the page rectangle, and spans its
  // full height.
  for (const int x : {GkClampToInt(0LL + rect.left + kMargin / 2), GkClampToInt(0LL + rect.right - kMargin / 2)}) {
    surface.MoveTo({x, rect.top});
    surface.LineTo({x, rect.bottom});
  }
  return drawn;
}

bool CNfProbability::MakeBoxes(int level, int base) {
  // Kind 2 gives "C" and any other kind "P"; both counts are at the script level.
  return AddSymbol(level, base, CEFaces::kRoman, kind_ == kCombination ? "C" : "P") != nullptr &&
         AddBox(kScriptLevel, base) != nullptr && AddBox(kScriptLevel, base) != nullptr;
}

void CNfProbability::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  // Placed around a baseline at 0, then moved below the top.
  const CEGlyphBox first = GetFirstCount()->GetGlyphBox();
  const CEGlyphBox name = GetName()->GetGlyphBox();
  const CEGlyphBox second = GetSecondCount()->GetGlyphBox();
  // The counts are centred on the baseline (top at minus half their height). Left to right the
  // order is first count, name, second count, although the name is box 0.
  PlaceChild(*GetFirstCount(), Cell(0, -first.height / 2, first.width, first.height));
  PlaceChild(*GetName(), Cell(first.width, -name.ascent, name.width, name.height));
  PlaceChild(*GetSecondCount(), Cell(0LL + first.width + name.width, -second.height / 2, second.width, second.height));
  MoveBoxesBelowTop();
  SetSizeFromBoxes(GkClampToInt(0LL + GetName()->GetCellRect().top + name.ascent));
}

void CNfProbability::SerializeFields(GkArchive& ar) {
  CNfNumericalFormula::SerializeFields(ar);
  // The kind follows the base fields.
  CESerializeInt32(ar, kind_);
}

// ---------------------------------------------------------------------------
// Expressions

namespace {

/// A logarithm of kind holding base (if any) and the argument's
/// expression, appended to target; the argument's tail follows it.
bool AppendLogarithm(int kind, CMExExpression* base, CMExExpression* argument, CMExContainer& target) {
  // Both pointers are owned from entry, so an early return deletes whatever was built. An argument
  // is always required, and a base is required for kWithBase.
  std::unique_ptr<CMExExpression> ownedBase(base);
  std::unique_ptr<CMExExpression> ownedArgument(argument);
  if (argument == nullptr || (kind == CMExLog::kWithBase && base == nullptr)) return false;
  auto* log = new CMExLog(kind);
  // The base goes in before the argument, so its position marks it as the base.
  if (base != nullptr) log->AddTail(ownedBase.release());
  log->AddTail(ownedArgument.release());
  target.AddTail(log);
  // argument still points to the node now inside log, which is what CMExMoveArgumentTail gets with
  // target.
  CMExMoveArgumentTail(*argument, target);
  return true;
}

}  // namespace

bool CNfLogarithm::BuildExpression(CMExContainer& target) const {
  // The script box (1) supplies the base and the last box the argument.
  return AppendLogarithm(CMExLog::kWithBase, CEBuildBox(GetScript()), CEBuildBox(GetArgument()), target);
}

bool CNfCommonLogarithm::BuildExpression(CMExContainer& target) const {
  return AppendLogarithm(CMExLog::kCommon, nullptr, CEBuildBox(GetArgument()), target);
}

std::unique_ptr<CMExContainer> CNfSin::BuildFunction(CMExContainer*& argument) const {
  std::unique_ptr<CMExContainer> function;
  switch (kind_) {
    case kSin: function = std::make_unique<CMExSin>(); break;
    case kCos: function = std::make_unique<CMExCos>(); break;
    case kTan: function = std::make_unique<CMExTan>(); break;
    case kLog: {
      std::unique_ptr<CMExExpression> inside(CEBuildBox(GetArgument()));
      if (inside == nullptr) return nullptr;
      function = std::make_unique<CMExLog>(CMExLog::kNatural);
      // A CMExValue of 1 goes before the argument, in the slot where AppendLogarithm puts a base.
      function->AddTail(new CMExValue(1));
      // Here the built expression itself is the argument holder, not the function node.
      argument = inside.get();
      function->AddTail(inside.release());
      return function;
    }
    // kExp, the inverse kinds and any unknown kind give no node.
    default: return nullptr;
  }
  // The argument box builds straight into the function node, which then serves as the argument
  // holder.
  if (GetArgument() == nullptr || !GetArgument()->BuildExpression(*function)) return nullptr;
  argument = function.get();
  return function;
}

bool CNfSin::BuildExpression(CMExContainer& target) const {
  CMExContainer* argument = nullptr;
  std::unique_ptr<CMExContainer> function = BuildFunction(argument);
  // On failure nothing has been added to target.
  if (function == nullptr) return false;
  target.AddTail(function.release());
  CMExMoveArgumentTail(*argument, target);
  return true;
}

bool CNfSin2::BuildExpression(CMExContainer& target) const {
  CMExContainer* argument = nullptr;
  CMExContainer* function = BuildFunction(argument).release();
  // The power node holds the function first, then the exponent built from the script box.
  if (!CEAppendNode(target, new CMExPower, {function, CEBuildBox(GetScript())})) return false;
  CMExMoveArgumentTail(*argument, target);
  return true;
}

bool CNfSin3::BuildExpression(CMExContainer& target) const {
  // Only kind 5 builds; there is no argument, so nothing is moved out after the power.
  if (GetKind() != kExp) return false;
  return CEAppendNode(target, new CMExPower, {new CMExFixedValue(CMExConstants::kE), CEBuildBox(GetScript())});
}

bool CNfAbsolute::BuildExpression(CMExContainer& target) const {
  // The absolute node receives the nodes built from this construct's children.
  return CEAppendNodeOfChildren(target, new CMExAbsolute, *this);
}
