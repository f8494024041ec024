#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// One short MIDI message with its time; all zero when made.
namespace NSVostrane
{

class CMIDIEvent
{
public:
    u32 fTime = 0;
    u8 fStatus = 0;
    u8 fData1 = 0;
    u8 fData2 = 0;
};

} // namespace NSVostrane
