#pragma once

#include "Vostrane/Core/draw/CMacGrafPortState.h"
#include "Vostrane/Core/draw/CMacSuperPort.h"

// Wraps a platform control call that may draw: it makes the view's window
// the current port with the view's background colour as the port's back
// colour (so the control erases with the colour of what lies behind it), and
// its destructor restores the window port's drawing state and makes the port
// that was current before current again. Nothing is changed for a view in no
// window. Lives on the stack. Main thread only.
namespace NSVostrane
{

class CNativeControlView;

class CMacControlState
{
public:
    explicit CMacControlState(const CNativeControlView* view);
    ~CMacControlState();
    CMacControlState(const CMacControlState&) = delete;
    CMacControlState& operator=(const CMacControlState&) = delete;

private:
    CMacSuperPort fPreviousPort;
    CMacGrafPortState fPortState;
    bool fActive = false;
};

} // namespace NSVostrane
