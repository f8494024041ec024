#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "updater/Portable/SOSData.h"

#include <array>

// The transfer of one image to the instrument, carried from one step to the
// next. The image is read from memory that the caller keeps alive for the
// whole transfer (not owned). Main thread only.
struct SFileDesc
{
    // The image in memory, or null when the descriptor has no source.
    const NSVostrane::u8* mFileData = nullptr;
    NSVostrane::u32 mFileOffs = 0; // read position, never past mFileLen
    NSVostrane::u32 mType = 0;     // 0: an operating-system image; anything else is refused
    NSVostrane::u32 mFileLen = 0;  // length of the image in bytes
    NSVostrane::u32 mCurChks = 0;  // running byte sum of the current section's data
    NSVostrane::u32 mCurSect = 0;  // index of the section being sent
    NSVostrane::u32 mNextSect = 0; // index of the next section to begin
    NSVostrane::u32 mCurLen = 0;   // bytes of the current section still to send
    // What the closing packet says: 0 (save the image), then 0xFFFFFFFF once
    // the closing packet went out.
    NSVostrane::u32 mStartAddr = 0;
    NSVostrane::u32 mBlock = 0; // packets produced so far; 0 before the first
    // The raw header as read from the image, and decoded in host order.
    std::array<NSVostrane::u8, SOSData::kHeaderSize> mHeaderBytes{};
    SOSData mOSData;
    bool mUSB = false; // the descriptor feeds the USB transfer
};
