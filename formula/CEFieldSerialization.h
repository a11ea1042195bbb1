#pragma once
// Fields the formula records store alike, written and read by one call.

#include <cstdint>

#include "platform/GkArchive.h"
#include "platform/GkGeometry.h"

/// A point as two int32 (8 raw bytes).
inline void CESerializePoint(GkArchive& ar, GkPoint& point) {
  std::int32_t x = point.x;
  std::int32_t y = point.y;
  if (ar.IsStoring()) {
    ar << x << y;
  } else {
    ar >> x >> y;
    point = {x, y};
  }
}

/// One int32.
inline void CESerializeInt32(GkArchive& ar, std::int32_t& value) {
  if (ar.IsStoring()) {
    ar << value;
  } else {
    ar >> value;
  }
}

/// A reference that does not own: any object of class T (or null) is read.
template <typename T>
void CESerializeReference(GkArchive& ar, T*& object) {
  if (ar.IsStoring()) {
    ar.WriteObject(object);
  } else {
    object = static_cast<T*>(ar.ReadObject(&T::kClassInfo));
  }
}
