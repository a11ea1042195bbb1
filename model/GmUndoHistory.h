#pragma once
// The page's undo history: the pages as they were before the last actions,
// oldest first, each kept as the bytes the page was written as, and the
// pages Undo replaced since the last action, for Redo. It is bounded by a
// number of steps and by memory; the oldest steps go first.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

class GmUndoHistory {
 public:
  using Page = std::vector<std::uint8_t>;

  static constexpr int kMinLevels = 1;
  static constexpr int kMaxLevels = 1000;
  static constexpr int kDefaultLevels = 100;
  static constexpr std::size_t kDefaultMemory = std::size_t{64} << 20;

  /// At most levels undo steps (brought into 1 … 1000) and memory bytes
  /// for every page kept. The newest undo step and the next redo step stay
  /// even when they alone need more: a page is never left without its
  /// last step.
  void SetLimits(int levels, std::size_t memory);
  int GetLevels() const { return levels_; }

  /// Records the page before an action and forgets what was undone. A
  /// newest step equal to it goes: the action it was taken for changed
  /// nothing.
  void Record(Page page);
  /// The page Undo goes back to, given the page now, which is kept for
  /// Redo. Steps equal to the page now are skipped. When no step is left,
  /// the page the last Undo restored is given again and nothing is kept.
  /// Empty when there is no page to give.
  std::optional<Page> Undo(Page current);
  /// The page Redo goes forward to, given the page now, which becomes an
  /// undo step again. Empty when nothing was undone since the last action.
  std::optional<Page> Redo(Page current);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }
  /// The bytes every page kept holds, reserved memory included.
  std::size_t MemoryUsed() const { return used_; }
  /// Forgets every page.
  void Clear();

 private:
  void PushUndo(Page page);
  void DropOldestUndo();
  void DropFloor();
  /// Drops the oldest steps until both limits hold.
  void Trim();

  std::deque<Page> undo_;        // oldest first
  std::vector<Page> redo_;       // the next to redo last
  std::optional<Page> floor_;    // the page the last Undo restored when no step was left
  int levels_ = kDefaultLevels;
  std::size_t memory_ = kDefaultMemory;
  std::size_t used_ = 0;
};
