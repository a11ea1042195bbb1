/*
 * Keeps a table from class names to class records for reading archives, and walks base chains to
 * answer kind-of questions.
 */
#include "platform/GkObject.h"

#include <map>
#include <string>

bool GkClassInfo::IsDerivedFrom(const GkClassInfo& cls) const {
  for (const GkClassInfo* c = this; c != nullptr; c = c->base) {
    if (c == &cls) return true;
  }
  return false;
}

void GkObject::Serialize(GkArchive&) {}

namespace {

std::map<std::string, const GkClassInfo*, std::less<>>& Table() {
  // A function-local static is built on first use, so Register does not depend on initialisation
  // order across files.
  static std::map<std::string, const GkClassInfo*, std::less<>> table;
  return table;
}

}  // namespace

namespace GkClassRegistry {

void Register(const GkClassInfo& cls) { Table().emplace(std::string(cls.name), &cls); }

const GkClassInfo* Find(std::string_view name) {
  const auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

}  // namespace GkClassRegistry
