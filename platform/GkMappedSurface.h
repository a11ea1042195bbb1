#pragma once
// A surface that only maps between device pixels and page units: what
// input handling needs when nothing is drawn.

#include "platform/GkMapping.h"
#include "platform/GkSurface.h"

class GkMappedSurface : public GkSurface {
 public:
  explicit GkMappedSurface(const GkMapping& mapping) : mapping_(mapping) {}

  GkPoint DPtoLP(GkPoint device) const override { return mapping_.DPtoLP(device); }
  GkPoint LPtoDP(GkPoint page) const override { return mapping_.LPtoDP(page); }
  const GkMapping& Mapping() const { return mapping_; }

 private:
  GkMapping mapping_;
};
