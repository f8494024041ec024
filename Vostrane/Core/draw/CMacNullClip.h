#pragma once

#include "Vostrane/Core/draw/CMacSuperPort.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "platform/draw/CBandRegion.h"

#include <memory>

namespace NSVostrane
{

// Suppresses all drawing into the current port for its lifetime: it saves
// the port's clip and sets an empty one; its destructor makes the port
// current again and puts the clip back. Nested objects on one port restore in
// reverse order. Lives on the stack. Main thread only.
class CMacNullClip
{
public:
    CMacNullClip();
    ~CMacNullClip();
    CMacNullClip(const CMacNullClip&) = delete;
    CMacNullClip& operator=(const CMacNullClip&) = delete;

    // Records the current port (through the graphic manager's cache), saves
    // its clip and clips everything away; the rectangle takes no part.
    void Init(CLocalRect rect);

private:
    CMacSuperPort fPort;
    std::unique_ptr<NSPlatform::CBandRegion> fSavedClip;
};

} // namespace NSVostrane
