#pragma once
// Base of everything that can be written to and read from an archive by
// class name: its class record (name, schema, base class, how to make an
// empty one) and its Serialize.

#include <cstdint>
#include <string_view>

class GkArchive;
class GkObject;

/// The run-time record of a serializable class.
struct GkClassInfo {
  std::string_view name;          // as stored in files (ASCII, under 64 chars)
  std::uint16_t schema;           // must match the file's to be read
  const GkClassInfo* base;        // null at the root
  GkObject* (*create)();          // a new empty object; null for abstract classes

  /// True when this class is cls or derives from it.
  bool IsDerivedFrom(const GkClassInfo& cls) const;
};

class GkObject {
 public:
  virtual ~GkObject() = default;
  virtual const GkClassInfo& GetClassInfo() const = 0;
  virtual void Serialize(GkArchive& ar);
  /// Deletes an object that was read but never handed to an owner (the
  /// read it belonged to failed), with whatever it read and holds. Objects
  /// whose destructor does not delete what they hold override this.
  virtual void DeleteUnclaimed() { delete this; }

  bool IsKindOf(const GkClassInfo& cls) const { return GetClassInfo().IsDerivedFrom(cls); }
};

/// The table of serializable classes, looked up by name when reading.
namespace GkClassRegistry {
/// Adds a class (a class registered twice under one name keeps the first).
void Register(const GkClassInfo& cls);
const GkClassInfo* Find(std::string_view name);
}  // namespace GkClassRegistry

/// Declares the class record of a serializable class inside its body.
#define GK_DECLARE_CLASS()                        \
 public:                                          \
  static const GkClassInfo kClassInfo;            \
  const GkClassInfo& GetClassInfo() const override { return kClassInfo; }
