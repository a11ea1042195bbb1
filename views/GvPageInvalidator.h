#pragma once
// Repaints the active view where the model says the page changed as a
// whole (undo): the restored page's bounds, converted to device pixels and
// then enlarged by 200 pixels, and the replaced page's bounds, enlarged by
// 200 page units and then converted, for handles and wide pens.

#include "model/GmModelEventReceiver.h"

class GvPageInvalidator : public GmModelEventReceiver {
 public:
  void OnPageRestored(const GkRect& before, const GkRect& after) override;
};
