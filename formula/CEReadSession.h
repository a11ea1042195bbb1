#pragma once
// Who owns what while formula data is read. A formula's records refer to
// one another in two ways: owning (a container's children and line records)
// and not owning (a line record's container and first element, the
// neighbouring lines, the formula's construct). Data may bring an object to
// life in either place - a container's first child, for one, is written
// inside its line record, before the child list names it - so ownership can
// only be settled once it has all been read.
//
// A session counts the formula records read from one archive: each record
// read completely is "unowned" until an owning place claims it. A place
// that owns accepts only such a record, so nothing is owned twice and no
// container ends up inside itself (a record is complete only after its
// contents). When the read is over every record must have an owner;
// otherwise the data is damaged and the unowned records are deleted, with
// whatever they own.
//
// The first formula record read from an archive opens a session for what
// it contains and closes it when it is complete (it is owned by whoever
// read it). A reader outside the formula tree that owns several records
// read one after another (a text figure's line and root container) opens a
// session itself, claims what it keeps and calls Finish.

#include <unordered_set>

class GkArchive;
class GkObject;

class CEReadSession {
 public:
  /// Opens a session for the records read from ar until it ends.
  explicit CEReadSession(GkArchive& ar);
  /// Deletes the records still unowned (a read that did not finish).
  ~CEReadSession();
  CEReadSession(const CEReadSession&) = delete;
  CEReadSession& operator=(const CEReadSession&) = delete;

  /// Takes record as owned: true when it was read completely in this
  /// session and nobody owns it yet; false (and nothing changes) otherwise.
  bool Claim(const GkObject* record);
  /// Ends the read: throws GkArchiveException (kBadIndex) when a record is
  /// still unowned; those are deleted by the destructor.
  void Finish();

  /// The session reading from ar, or null.
  static CEReadSession* Find(const GkArchive& ar);
  /// Writes or reads one formula record: fields() writes or reads its
  /// fields. A record read joins the session of ar as unowned once
  /// fields() returns; without a session one is opened for what the
  /// record contains, and finished when it returns.
  template <typename Fields>
  static void Serialize(GkArchive& ar, GkObject& record, Fields&& fields);
  /// Called by every formula record's destructor: a record deleted by
  /// someone else (the archive deletes what a failed list made) is no
  /// longer this session's to delete.
  static void Forget(const GkObject* record);

 private:
  void Add(GkObject* record) { unowned_.insert(record); }
  // Spares this header the archive's.
  static bool IsStoring(const GkArchive& ar);

  GkArchive& archive_;
  CEReadSession* outer_;
  std::unordered_set<GkObject*> unowned_;
};

template <typename Fields>
void CEReadSession::Serialize(GkArchive& ar, GkObject& record, Fields&& fields) {
  if (IsStoring(ar)) {
    fields();
  } else if (CEReadSession* session = Find(ar)) {
    fields();
    session->Add(&record);
  } else {
    CEReadSession own(ar);
    fields();
    own.Finish();
  }
}
