/*
 * Keeps the state of the rotation, scaling and symmetry pages as maps from control number to kind,
 * text, check and enabled flag. SetFieldText runs Typed and then Committed, which gives the effect
 * of typing and then leaving the field. SetCheck and Press run the page's OnCheck and OnPress
 * hooks. OnPress stores an angle or percentages in the matching tool from the table, and Press
 * then returns the button's number as the command to send. GcEditPages holds one instance of each
 * page for the life of the program, and Reset also clears the keep-copy switches.
 */
#include "controllers/GcEditPages.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

#include "controllers/GcBaseRotateController.h"
#include "controllers/GcControllerManager.h"
#include "controllers/GcKeepCopy.h"
#include "controllers/GcScalingController.h"
#include "resources/PlotwiseCommands.h"

namespace {

template <typename Controller>
Controller* ControllerOfKind(int kind) {
  // Null when the table's controller for the kind is not of the requested type, in which case the
  // press stores nothing.
  return dynamic_cast<Controller*>(GcControllerManager::GetInstance().GetControllerTable().GetController(kind));
}

/// The number a field's text starts with (an optional minus, then digits),
/// or nothing. Values beyond int are held at its ends.
std::optional<long long> LeadingNumber(const std::string& text) {
  // Text that is empty or all spaces gives nothing.
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::nullopt;
  long long value = 0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // An overflowing number becomes -1 when negative, otherwise a value far above any int; either
  // one ends up at a bound after clamping.
  if (error == std::errc::result_out_of_range) return first[0] == '-' ? -1 : 1LL << 40;
  // For example, "12abc" gives 12, because from_chars stops at the first non-digit, while "abc"
  // gives nothing.
  if (error != std::errc() || end == first) return std::nullopt;
  return value;
}

/// The field's value within [low, high]; text that holds no number counts
/// as low.
int Bounded(const std::string& text, int low, int high) {
  const std::optional<long long> value = LeadingNumber(text);
  if (!value) return low;
  // The clamp happens on long long before narrowing, so huge values cannot wrap: "2000" within [1,
  // 1000] gives 1000.
  return static_cast<int>(std::clamp<long long>(*value, low, high));
}

}  // namespace

// --- Controls ------------------------------------------------------------------------------

std::optional<GcEditPage::Control> GcEditPage::KindOf(int id) const {
  const auto it = controls_.find(id);
  if (it == controls_.end()) return std::nullopt;
  return it->second.kind;
}

bool GcEditPage::IsEnabled(int id) const {
  const auto it = controls_.find(id);
  return it != controls_.end() && it->second.enabled;
}

bool GcEditPage::SetFieldText(int id, const std::string& text) {
  if (KindOf(id) != Control::kField || !IsEnabled(id)) return false;
  // For example, typing "4a5" into the angle field keeps "45", and "400" is committed as "360".
  At(id).text = Committed(id, Typed(id, text));
  return true;
}

std::string GcEditPage::GetFieldText(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? std::string() : it->second.text;
}

bool GcEditPage::SetCheck(int id, bool on) {
  if (KindOf(id) != Control::kCheckBox || !IsEnabled(id)) return false;
  At(id).checked = on;
  OnCheck(id, on);
  return true;
}

bool GcEditPage::GetCheck(int id) const {
  const auto it = controls_.find(id);
  return it != controls_.end() && it->second.checked;
}

std::optional<UINT> GcEditPage::Press(int id) {
  if (KindOf(id) != Control::kButton || !IsEnabled(id)) return std::nullopt;
  OnPress(id);
  // The button's number is the command id, so a successful press returns it unchanged.
  return static_cast<UINT>(id);
}

// --- Rotation ------------------------------------------------------------------------------

GcRotatePage::GcRotatePage() {
  AddField(kAngle, "0");
  AddCheckBox(kKeepCopy);
  for (UINT command : {kCmdRotateLeft90, kCmdRotateRight90, kCmdRotateVertical, kCmdRotateHorizontal, kCmdRotateFree,
                       kCmdRotateLeftBy, kCmdRotateRightBy}) {
    AddButton(static_cast<int>(command));
  }
}

std::string GcRotatePage::Typed(int, const std::string& text) const {
  // The angle field takes digits only.
  std::string digits;
  // Minus signs are dropped as well, so an angle can never be negative; empty text commits as "0".
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
               [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  return digits;
}

std::string GcRotatePage::Committed(int, const std::string& text) const { return std::to_string(Bounded(text, 0, 360)); }

void GcRotatePage::OnCheck(int, bool on) { GcSetKeepCopy(GcKeepCopy::kRotation, on); }

void GcRotatePage::OnPress(int id) {
  const float angle = static_cast<float>(Bounded(GetFieldText(kAngle), 0, 360));
  if (id == static_cast<int>(kCmdRotateLeftBy)) {
    if (auto* left = ControllerOfKind<GcRotateByAngleController>(kControllerRotateLeft)) left->SetAngle(angle);
  } else if (id == static_cast<int>(kCmdRotateRightBy)) {
    // The right turn stores the angle's complement: 90 typed gives 270.
    if (auto* right = ControllerOfKind<GcRotateByAngleController>(kControllerRotateRight)) right->SetAngle(360.0f - angle);
  }
}

// --- Scaling -------------------------------------------------------------------------------

GcScalingPage::GcScalingPage() {
  AddField(kVertical, "100");
  AddField(kHorizontal, "100");
  AddCheckBox(kKeepAspect);
  AddCheckBox(kKeepCopy);
  AddButton(static_cast<int>(kCmdScaleByPercent));
}

std::string GcScalingPage::Committed(int, const std::string& text) const {
  // No scale of 0 % or less: it would flatten the figures to nothing.
  return std::to_string(Bounded(text, 1, 1000));
}

void GcScalingPage::OnCheck(int id, bool on) {
  // While the aspect is kept the horizontal field is disabled, so SetFieldText on it fails until
  // the box is cleared.
  if (id == kKeepAspect) At(kHorizontal).enabled = !on;
  if (id == kKeepCopy) GcSetKeepCopy(GcKeepCopy::kScaling, on);
}

void GcScalingPage::OnPress(int) {
  const auto vertical = static_cast<unsigned>(Bounded(GetFieldText(kVertical), 1, 1000));
  // With the aspect kept, the vertical value is used for both directions, and the horizontal
  // field's text is ignored.
  const auto horizontal =
      GetCheck(kKeepAspect) ? vertical : static_cast<unsigned>(Bounded(GetFieldText(kHorizontal), 1, 1000));
  if (auto* scaling = ControllerOfKind<GcScalingController>(kControllerScaling)) {
    scaling->SetPercentages(horizontal, vertical);
  }
}

// --- Symmetry ------------------------------------------------------------------------------

GcSymmetryPage::GcSymmetryPage() {
  AddCheckBox(kKeepCopy);
  for (UINT command : {kCmdFlipHorizontal, kCmdFlipVertical, kCmdLineSymmetry, kCmdPointSymmetry}) {
    AddButton(static_cast<int>(command));
  }
}

void GcSymmetryPage::OnCheck(int, bool on) { GcSetKeepCopy(GcKeepCopy::kSymmetry, on); }

// --- The pages -----------------------------------------------------------------------------

GcEditPages& GcEditPages::Get() {
  // Built on first use; later calls return the same pages.
  static GcEditPages pages;
  return pages;
}

GcEditPages::GcEditPages() { Reset(); }

void GcEditPages::Reset() {
  // Reset builds fresh pages, so every field returns to its starting text and every check box is
  // cleared, and the switches below are cleared to match.
  pages_.clear();
  pages_[146] = std::make_unique<GcRotatePage>();
  pages_[147] = std::make_unique<GcScalingPage>();
  pages_[150] = std::make_unique<GcSymmetryPage>();
  for (GcKeepCopy change : {GcKeepCopy::kSymmetry, GcKeepCopy::kRotation, GcKeepCopy::kScaling}) {
    GcSetKeepCopy(change, false);
  }
}

GcEditPage* GcEditPages::Find(int number) {
  const auto it = pages_.find(number);
  return it == pages_.end() ? nullptr : it->second.get();
}

GcEditPage* GcEditPages::FindButton(int id) {
  // Pages are searched in ascending number order, so the first page holding the button wins.
  for (auto& [number, page] : pages_) {
    if (page->KindOf(id) == GcEditPage::Control::kButton) return page.get();
  }
  return nullptr;
}
