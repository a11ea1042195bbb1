#pragma once
// What the mark tools' property page chooses for the next mark: its size
// (400 page units to start with), its style within the tool's range, and
// whether it goes on the other side (reversed).

class GcMarkSettings {
 public:
  static constexpr int kDefaultSize = 400;
  static constexpr int kMaxSize = 32767;

  GcMarkSettings(int firstStyle, int lastStyle) : style_(firstStyle), first_(firstStyle), last_(lastStyle) {}

  /// Each setter refuses (false, keeping the value) what the tool cannot draw.
  bool SetMarkSize(int size) {
    if (size < 1 || size > kMaxSize) return false;
    size_ = size;
    return true;
  }
  bool SetMarkStyle(int style) {
    if (style < first_ || style > last_) return false;
    style_ = style;
    return true;
  }
  void SetReversed(bool reversed) { reversed_ = reversed; }
  int GetMarkSize() const { return size_; }
  int GetMarkStyle() const { return style_; }
  bool IsReversed() const { return reversed_; }

 private:
  int size_ = kDefaultSize;
  int style_;
  int first_;
  int last_;
  bool reversed_ = false;
};
