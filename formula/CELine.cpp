/*
 * Creates and archives page lines and layout frames. Both read and write their fields through
 * CEReadSession, and each destructor asks the session to forget the object. A frame's area takes
 * its right and bottom from a table of paper sizes, and its indexed pairs and frames answer empty
 * values outside their range and ignore writes there.
 */
#include "formula/CELine.h"

#include "formula/CEFieldSerialization.h"
#include "formula/CEReadSession.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"

const GkClassInfo CELine::kClassInfo{"CELine", 100, nullptr, &CELine::Create};
const GkClassInfo CELayoutFrame::kClassInfo{"CELayoutFrame", 100, nullptr, &CELayoutFrame::Create};

GkObject* CELine::Create() { return new CELine; }

// Forgetting the line keeps a running read session from holding a pointer to a destroyed line.
CELine::~CELine() { CEReadSession::Forget(this); }

void CELine::Serialize(GkArchive& ar) {
  // The fields are passed as a lambda so CEReadSession::Serialize decides when they run. The order
  // (frame, previous, next, origin) must be the same when storing and when loading.
  const auto fields = [&] {
    CESerializeReference(ar, frame_);
    CESerializeReference(ar, previous_);
    CESerializeReference(ar, next_);
    CESerializePoint(ar, origin_);
  };
  CEReadSession::Serialize(ar, *this, fields);
}

GkObject* CELayoutFrame::Create() { return new CELayoutFrame; }

CELayoutFrame::~CELayoutFrame() { CEReadSession::Forget(this); }

GkSize CELayoutFrame::PaperSize(int kind, int orientation) {
  static constexpr GkSize kPapers[] = {{14800, 21000}, {18200, 25700}, {21000, 29700}, {25000, 35300}, {29700, 42000}};
  // Kinds outside 1 to 5 give (0, 0).
  if (kind < 1 || kind > 5) return {};
  const GkSize paper = kPapers[kind - 1];
  // Orientation 1 swaps width and height: kind 3 gives (21000, 29700), or (29700, 21000) in
  // orientation 1.
  return orientation == 1 ? GkSize{paper.cy, paper.cx} : paper;
}

void CELayoutFrame::UpdateArea() {
  const GkSize paper = PaperSize(paperKind_, orientation_);
  // Sums are widened to 64 bits and clamped. Left 1000 with kind 3 in orientation 0 gives a right
  // of 22000.
  area_.right = GkClampToInt(0LL + area_.left + paper.cx);
  area_.bottom = GkClampToInt(0LL + area_.top + paper.cy);
}

GkPoint CELayoutFrame::GetPair(int index) const {
  return index >= 0 && index < kPairCount ? pairs_[static_cast<std::size_t>(index)] : GkPoint{};
}

void CELayoutFrame::SetPair(int index, GkPoint pair) {
  if (index >= 0 && index < kPairCount) pairs_[static_cast<std::size_t>(index)] = pair;
}

CELayoutFrame* CELayoutFrame::GetFrame(int index) const {
  return index >= 0 && index < 2 ? frames_[static_cast<std::size_t>(index)] : nullptr;
}

void CELayoutFrame::SetFrame(int index, CELayoutFrame* frame) {
  if (index >= 0 && index < 2) frames_[static_cast<std::size_t>(index)] = frame;
}

void CELayoutFrame::Serialize(GkArchive& ar) {
  const auto fields = [&] {
    if (ar.IsStoring()) {
      ar << paperKind_ << orientation_;
      ar.WriteRect(area_);
    } else {
      ar >> paperKind_ >> orientation_;
      area_ = ar.ReadRect();
    }
    // The pairs and then the two frames follow the area in array order.
    for (GkPoint& pair : pairs_) CESerializePoint(ar, pair);
    for (CELayoutFrame*& frame : frames_) CESerializeReference(ar, frame);
  };
  CEReadSession::Serialize(ar, *this, fields);
}
