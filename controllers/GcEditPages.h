#pragma once
// What the edit pages of the tool palette hold, without their windows:
// the rotation page (146), the scaling page (147) and the symmetry page
// (150). A field takes text as typed and applies its rules when it loses
// the focus; a check box is on or off; a button stores what its command
// needs in the tool, then names the command to send. The palette's
// windows and scripts show and drive these.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/GkTypes.h"

class GcEditPage {
 public:
  virtual ~GcEditPage() = default;

  enum class Control { kField, kCheckBox, kButton };

  /// The control's kind, or nothing when the page has no such control.
  std::optional<Control> KindOf(int id) const;
  bool IsEnabled(int id) const;

  /// Types text into a field, which then loses the focus; false when the
  /// page has no such field or it is disabled.
  bool SetFieldText(int id, const std::string& text);
  std::string GetFieldText(int id) const;
  /// Ticks or clears a check box; false when there is none or it is disabled.
  bool SetCheck(int id, bool on);
  bool GetCheck(int id) const;
  /// Presses a button: the command to send, or nothing when the page has
  /// no such button or it is disabled.
  std::optional<UINT> Press(int id);

 protected:
  struct State {
    Control kind;
    std::string text;
    bool checked = false;
    bool enabled = true;
  };
  void AddField(int id, std::string initial) { controls_[id] = {Control::kField, std::move(initial)}; }
  void AddCheckBox(int id) { controls_[id] = {Control::kCheckBox, {}}; }
  void AddButton(int id) { controls_[id] = {Control::kButton, {}}; }
  State& At(int id) { return controls_.at(id); }

  /// What a field keeps of the text typed into it (all of it by default).
  virtual std::string Typed(int /*id*/, const std::string& text) const { return text; }
  /// The field's text once it has lost the focus.
  virtual std::string Committed(int /*id*/, const std::string& text) const { return text; }
  virtual void OnCheck(int /*id*/, bool /*on*/) {}
  /// Prepares the button's command; the button's number is the command.
  virtual void OnPress(int /*id*/) {}

 private:
  std::map<int, State> controls_;
};

/// Page 146: the angle 1030 (digits, 0 to 360, "0" at first) for "左"
/// (32973: turn by a) and "右" (32974: turn by 360 - a), the quarter turns,
/// vertical, horizontal and free rotation, and "元の図形を残す" 1051.
class GcRotatePage : public GcEditPage {
 public:
  enum : int { kAngle = 1030, kKeepCopy = 1051 };
  GcRotatePage();

 protected:
  std::string Typed(int id, const std::string& text) const override;
  std::string Committed(int id, const std::string& text) const override;
  void OnCheck(int id, bool on) override;
  void OnPress(int id) override;
};

/// Page 147: "縦" 1040 and "横" 1036 (1 to 1000 percent, "100" at first),
/// "縦横比を保つ" 1039 (the vertical value for both; "横" is disabled), the
/// button "拡大･縮小" (32809) and "元の図形を残す" 1050.
class GcScalingPage : public GcEditPage {
 public:
  enum : int { kHorizontal = 1036, kKeepAspect = 1039, kVertical = 1040, kKeepCopy = 1050 };
  GcScalingPage();

 protected:
  std::string Committed(int id, const std::string& text) const override;
  void OnCheck(int id, bool on) override;
  void OnPress(int id) override;
};

/// Page 150: the flips and symmetric moves and "元の図形を残す" 2595.
class GcSymmetryPage : public GcEditPage {
 public:
  enum : int { kKeepCopy = 2595 };
  GcSymmetryPage();

 protected:
  void OnCheck(int id, bool on) override;
};

/// The three pages, for the life of the program (their switches are the
/// program's own).
class GcEditPages {
 public:
  static GcEditPages& Get();
  /// The page with the dialog number, or null.
  GcEditPage* Find(int number);
  /// The page that has a button with this number, or null.
  GcEditPage* FindButton(int id);
  /// Every page as at start, every "元の図形を残す" cleared.
  void Reset();

 private:
  GcEditPages();
  std::map<int, std::unique_ptr<GcEditPage>> pages_;
};
