#pragma once
// The formula of a function string: a prefix part ("f(x) =", or the
// variable between two "≦" of a domain), a left box and a right box, laid
// out on one baseline as left box, prefix, right box, so that a domain
// reads "lower ≦ x ≦ upper" and a function "f(x) = …" (its left box
// empty). The function string shows or hides either box from its domain
// mode; a hidden box is laid out and drawn as an empty one.

#include "formula/CNfNumericalFormula.h"

class CNfFunctionRange : public CNfNumericalFormula {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  /// The prefix, a symbol box the caret passes over (the function string
  /// puts its characters in).
  CNfContainer* GetPrefix() const { return GetBox(0); }
  CNfContainer* GetLeft() const { return GetBox(1); }
  CNfContainer* GetRight() const { return GetBox(2); }
  bool IsLeftShown() const { return leftShown_; }
  bool IsRightShown() const { return rightShown_; }
  /// Which boxes show; not stored: the function string sets them again
  /// from its domain mode after loading.
  void SetShown(bool left, bool right);

  /// The three parts side by side on the baseline, a fifth of the font
  /// height apart.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The prefix and the boxes shown.
  bool DrawPart(GkSurface& surface) override;
  /// A hidden box is never hit.
  CEPart* HitTestChildren(GkPoint point) override;

 protected:
  /// An empty prefix, then the two boxes.
  bool MakeBoxes(int level, int base) override;
  std::size_t StoredBoxCount() const override { return 3; }

 private:
  bool leftShown_ = true;
  bool rightShown_ = true;
};

/// The formula of a resolution string (the fineness of an implicit
/// graph's traces in x and y), laid out as a function range.
class CNfFunctionResolution : public CNfFunctionRange {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
};
