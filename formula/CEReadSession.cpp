#include "formula/CEReadSession.h"

#include "platform/GkArchive.h"

namespace {

// The innermost open session; sessions nest when a formula read starts
// another archive (each belongs to its own).
thread_local CEReadSession* g_innermost = nullptr;

}  // namespace

CEReadSession::CEReadSession(GkArchive& ar) : archive_(ar), outer_(g_innermost) { g_innermost = this; }

CEReadSession::~CEReadSession() {
  g_innermost = outer_;
  // Deleting a record deletes what it owns, never another unowned record,
  // and its destructor's Forget no longer finds this session.
  for (GkObject* record : unowned_) delete record;
}

bool CEReadSession::Claim(const GkObject* record) { return unowned_.erase(const_cast<GkObject*>(record)) == 1; }

void CEReadSession::Finish() {
  if (!unowned_.empty()) {
    throw GkArchiveException(GkArchiveError::kBadIndex, "a formula record read without an owner");
  }
}

bool CEReadSession::IsStoring(const GkArchive& ar) { return ar.IsStoring(); }

CEReadSession* CEReadSession::Find(const GkArchive& ar) {
  for (CEReadSession* s = g_innermost; s != nullptr; s = s->outer_) {
    if (&s->archive_ == &ar) return s;
  }
  return nullptr;
}

void CEReadSession::Forget(const GkObject* record) {
  for (CEReadSession* s = g_innermost; s != nullptr; s = s->outer_) s->unowned_.erase(const_cast<GkObject*>(record));
}
