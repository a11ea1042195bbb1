#pragma once
// The key state as the toolkit sees it at this moment.

#include "platform/GkInput.h"

class GkQtKeyState final : public GkKeyState {
 public:
  bool IsKeyDown(int virtualKey) const override;
};
