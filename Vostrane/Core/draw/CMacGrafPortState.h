#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

// A snapshot of the current port's colours, pen and text modes and font, to
// put a port back after something else drew into it. Modes are the system's
// transfer codes: pen copy 8 and exclusive-or 10, text or 1 and copy 0. 666
// marks a setting never read.
class CMacGrafPortState
{
public:
    static constexpr s16 kNotRead = 666;
    static constexpr s16 kPenCopy = 8;
    static constexpr s16 kPenXor = 10;
    static constexpr s16 kTextOr = 1;
    static constexpr s16 kTextCopy = 0;

    CMacGrafPortState() = default;

    // The current port's settings; a new state when no port is current.
    static CMacGrafPortState GetState();
    // Applies all seven settings to the current port, in the order back
    // colour, fore colour, pen mode, text mode, font, style, size; settings
    // never read are skipped; nothing when no port is current.
    void SetState(const CMacGrafPortState& state);
    bool IsEqual(const CMacGrafPortState& other) const;

    CRGBColor fBackColor;
    CRGBColor fForeColor;
    s16 fPenMode = kNotRead;
    s16 fTextMode = kNotRead;
    s16 fTextFont = kNotRead;
    s16 fTextFace = kNotRead;
    s16 fTextSize = kNotRead;
};

} // namespace NSVostrane
