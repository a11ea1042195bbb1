/*
 * Keeps past pages as byte vectors in three places: undo_ holds the steps oldest first, redo_
 * holds the pages Undo replaced, and floor_ holds the bottom page so Undo can give it again once
 * the steps run out. used_ is a running total adjusted at every push and pop, so any change to the
 * three stores must adjust it too; Trim restores both limits after every change that adds bytes.
 */
#include "model/GmUndoHistory.h"

#include <algorithm>
#include <utility>

namespace {

// Capacity rather than size, so reserved but unused bytes count toward the memory limit.
std::size_t SizeOf(const GmUndoHistory::Page& page) { return page.capacity(); }

}  // namespace

void GmUndoHistory::SetLimits(int levels, std::size_t memory) {
  levels_ = std::clamp(levels, kMinLevels, kMaxLevels);
  memory_ = memory;
  Trim();
}

void GmUndoHistory::Record(Page page) {
  for (const Page& undone : redo_) used_ -= SizeOf(undone);
  redo_.clear();
  DropFloor();
  if (!undo_.empty() && undo_.back() == page) {
    used_ -= SizeOf(undo_.back());
    undo_.pop_back();
  }
  PushUndo(std::move(page));
  Trim();
}

std::optional<GmUndoHistory::Page> GmUndoHistory::Undo(Page current) {
  std::optional<Page> skipped;
  while (!undo_.empty() && undo_.back() == current) {
    used_ -= SizeOf(undo_.back());
    skipped = std::move(undo_.back());
    undo_.pop_back();
  }
  if (undo_.empty()) {
    // Nothing older: the bottom of the history is given again.
    if (skipped) {
      DropFloor();
      used_ += SizeOf(*skipped);
      floor_ = std::move(skipped);
    }
    return floor_;
  }
  Page step = std::move(undo_.back());
  undo_.pop_back();
  used_ -= SizeOf(step);
  used_ += SizeOf(current);
  redo_.push_back(std::move(current));
  if (undo_.empty()) {
    DropFloor();
    used_ += SizeOf(step);
    // Copied, not moved, because step is still returned, so its bytes are counted for as long as
    // the floor holds them. Example: steps [A, B] with page C give B; then with page B they give A
    // and leave redo [C, B] and floor A; a third Undo with page A finds no step and gives A again
    // from the floor.
    floor_ = step;
  }
  Trim();
  return step;
}

std::optional<GmUndoHistory::Page> GmUndoHistory::Redo(Page current) {
  while (!redo_.empty() && redo_.back() == current) {
    used_ -= SizeOf(redo_.back());
    redo_.pop_back();
  }
  if (redo_.empty()) return std::nullopt;
  Page step = std::move(redo_.back());
  redo_.pop_back();
  used_ -= SizeOf(step);
  DropFloor();
  PushUndo(std::move(current));
  Trim();
  return step;
}

void GmUndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
  floor_.reset();
  used_ = 0;
}

void GmUndoHistory::PushUndo(Page page) {
  used_ += SizeOf(page);
  undo_.push_back(std::move(page));
}

void GmUndoHistory::DropOldestUndo() {
  used_ -= SizeOf(undo_.front());
  undo_.pop_front();
}

void GmUndoHistory::DropFloor() {
  if (!floor_) return;
  used_ -= SizeOf(*floor_);
  floor_.reset();
}

void GmUndoHistory::Trim() {
  while (undo_.size() > static_cast<std::size_t>(levels_)) DropOldestUndo();
  // Memory: the page Undo would give again first, then the oldest steps,
  // then the pages furthest from being redone.
  if (used_ > memory_) DropFloor();
  while (used_ > memory_ && undo_.size() > 1) DropOldestUndo();
  while (used_ > memory_ && redo_.size() > 1) {
    used_ -= SizeOf(redo_.front());
    redo_.erase(redo_.begin());
  }
}
