#pragma once
// A surface to measure text on as the display would show it, in page units
// (0.01 mm): the information context of export drawing, which has no
// device of its own.

#include <memory>

#include "platform/GkSurface.h"

std::unique_ptr<GkSurface> GkCreateInformationSurface();
