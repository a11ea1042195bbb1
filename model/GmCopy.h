#pragma once
// A group that keeps copies: what is added to it is cloned first. The copy
// buffer of cut objects; never written to files.

#include "model/GmGroup.h"

class GmCopy : public GmGroup {
 public:
  /// Appends a clone of object; false when it cannot be cloned.
  bool AddMember(GmObject* object) override;
};
