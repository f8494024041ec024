/*
 * GetState translates the current port's settings into plain numbers and SetState translates them
 * back, with 666 as the mark for a setting to leave alone. Both act on whichever port is current
 * at the call, so the caller must make the same port current again before restoring. SetState
 * applies its argument and does not read the object it is called on. It writes to the port
 * directly, past the cache in CCanvasAttributeProxy.
 */
#include "Vostrane/Core/draw/CMacGrafPortState.h"

#include "platform/draw/CPort.h"

namespace NSVostrane
{

CMacGrafPortState CMacGrafPortState::GetState()
{
    CMacGrafPortState state;
    const NSPlatform::CPort* port = NSPlatform::CPort::Current();
    if (!port)
        return state;
    const NSPlatform::SPortState& s = port->State();
    state.fBackColor = CRGBColor(s.back.red, s.back.green, s.back.blue);
    state.fForeColor = CRGBColor(s.fore.red, s.fore.green, s.fore.blue);
    // A mode outside these cases keeps the not-read mark, so SetState later leaves the port's mode
    // untouched.
    switch (s.penMode)
    {
    case NSPlatform::EPenMode::kCopy:
        state.fPenMode = kPenCopy;
        break;
    case NSPlatform::EPenMode::kXor:
        state.fPenMode = kPenXor;
        break;
    }
    switch (s.textMode)
    {
    case NSPlatform::ETextMode::kOr:
        state.fTextMode = kTextOr;
        break;
    case NSPlatform::ETextMode::kCopy:
        state.fTextMode = kTextCopy;
        break;
    }
    state.fTextFont = s.fontNumber;
    // The mask keeps the value within 0 to 255, which the cast to u8 in SetState returns
    // unchanged.
    state.fTextFace = static_cast<s16>(s.face & 0xFF);
    state.fTextSize = static_cast<s16>(s.size);
    return state;
}

void CMacGrafPortState::SetState(const CMacGrafPortState& state)
{
    NSPlatform::CPort* port = NSPlatform::CPort::Current();
    if (!port)
        return;
    // Colours have no not-read mark, so even a default state sets both.
    port->SetBackColor(
        NSPlatform::SColor{state.fBackColor.fRed, state.fBackColor.fGreen, state.fBackColor.fBlue});
    port->SetForeColor(
        NSPlatform::SColor{state.fForeColor.fRed, state.fForeColor.fGreen, state.fForeColor.fBlue});
    if (state.fPenMode == kPenXor)
        port->SetPenMode(NSPlatform::EPenMode::kXor);
    else if (state.fPenMode == kPenCopy)
        port->SetPenMode(NSPlatform::EPenMode::kCopy);
    if (state.fTextMode == kTextCopy)
        port->SetTextMode(NSPlatform::ETextMode::kCopy);
    else if (state.fTextMode == kTextOr)
        port->SetTextMode(NSPlatform::ETextMode::kOr);
    if (state.fTextFont != kNotRead)
        port->SetFont(state.fTextFont);
    if (state.fTextFace != kNotRead)
        port->SetFace(static_cast<u8>(state.fTextFace));
    if (state.fTextSize != kNotRead)
        port->SetTextSize(state.fTextSize);
}

bool CMacGrafPortState::IsEqual(const CMacGrafPortState& other) const
{
    return fBackColor.IsEqual(other.fBackColor) && fForeColor.IsEqual(other.fForeColor) &&
           fPenMode == other.fPenMode && fTextMode == other.fTextMode &&
           fTextFont == other.fTextFont && fTextFace == other.fTextFace &&
           fTextSize == other.fTextSize;
}

} // namespace NSVostrane
