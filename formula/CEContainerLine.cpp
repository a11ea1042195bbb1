/*
 * Makes line records for the class registry and stores or reads their fields, with both reading
 * and the record's lifetime passing through CEReadSession.
 */
#include "formula/CEContainerLine.h"

#include "formula/CEContainer.h"
#include "formula/CEFieldSerialization.h"
#include "formula/CEReadSession.h"

const GkClassInfo CEContainerLine::kClassInfo{"CEContainerLine", 100, nullptr, &CEContainerLine::Create};

GkObject* CEContainerLine::Create() { return new CEContainerLine; }

CEContainerLine::~CEContainerLine() { CEReadSession::Forget(this); }

void CEContainerLine::Serialize(GkArchive& ar) {
  const auto fields = [&] {
    CESerializeReference(ar, container_);
    CESerializeReference(ar, first_);
    CESerializeReference(ar, previous_);
    CESerializeReference(ar, next_);
    if (ar.IsStoring()) {
      // Writing and reading keep the same order, x before the baseline, so a stored record reads
      // back unchanged.
      ar << x_ << baselineY_;
    } else {
      ar >> x_ >> baselineY_;
    }
  };
  CEReadSession::Serialize(ar, *this, fields);
}
