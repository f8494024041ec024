#pragma once

#include "platform/draw/CPort.h"

#include <optional>

namespace NSPlatform
{

class CNativeWindow;

// The port a control draws into, for the length of one drawing: the
// program's current port when it draws on the window's surface (the
// framework makes the window's port current with the back colour of what
// lies behind the control, and may clip), else a port of our own on the
// surface with the dialog background as back colour. The port's settings
// are put back when the scope ends; what was drawn is marked for the screen
// through `MarkDrawn`.
class CControlPort
{
public:
    explicit CControlPort(CNativeWindow& window);
    ~CControlPort();
    CControlPort(const CControlPort&) = delete;
    CControlPort& operator=(const CControlPort&) = delete;

    CPort& Port() { return *fPort; }
    // Marks a rectangle of the port's local coordinates as drawn.
    void MarkDrawn(const SPixelRect& local);

private:
    CNativeWindow& fWindow;
    std::optional<CPort> fOwn;
    CPort* fPort = nullptr;
    SPortState fSaved;
};

} // namespace NSPlatform
