#pragma once

#include "platform/Geometry/SRect.h"

#include <cstdint>
#include <string>

namespace NSPlatform
{

// What a new control is to be (`CControlList::NewControl`).
//   `procID`:    the control definition: chooses the kind (ControlTypes.h).
//   `title`:     Mac Roman; the control keeps at most 255 characters.
//   `bounds`:    window-local pixels (the window's content top-left is 0, 0).
//   `value`, `minimum`, `maximum`: as the kind reads them (most clamp the
//                value into [minimum, maximum]).
//   `reference`: an opaque value the owner gets back (the framework stores
//                its view there); never read by the toolkit.
struct SControlSpec
{
    std::int16_t procID = 0;
    std::string title;
    SRect bounds;
    std::int32_t value = 0;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::uintptr_t reference = 0;
    bool visible = true;
};

} // namespace NSPlatform
