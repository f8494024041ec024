#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

#include <string>

class CBubble;
class CPerformance;

// One connected instrument as the editor sees it: its slots, its performance
// and the queues of requests its port sends. Declared here are the operations
// the documents call. Main thread only.
class CSynth
{
public:
    CSynth() = default;
    CSynth(CSynth const&) = delete;
    CSynth& operator=(CSynth const&) = delete;

    // Stamps the bubble with the performance's session number and queues it as
    // a cleaner request (a request for data the editor does not know yet).
    // XMStreamOverflow is passed on; any other failure ends the port.
    void SendPerformanceCleanerBubble(CBubble& bubble);

    // ---- What a slot's patch asks of its synth
    using TSlot = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    // The performance bound to the synth; a patch reaches its synth only
    // through it.
    CPerformance* GetPerformance() const;
    // The port number 0..3.
    NSVostrane::u8 GetPortNumber() const;
    // The bubble's slot names the patch. The user queue waits for the answer
    // (XMStreamOverflow passed on, any other failure ends the port); the
    // real-time queue sends at once (every failure ends the port); the
    // cleaner queue passes every failure on. The caller keeps the bubble.
    void SendPatchUserBubble(CBubble& bubble) const;
    void SendPatchRealTimeBubble(CBubble& bubble) const;
    void SendPatchCleanerBubble(CBubble& bubble) const;
    // The slot may not be edited now.
    bool IsSlotLocked(TSlot slot) const;
    bool IsInPerformanceMode() const;
    // The synth's settings, with its name, have arrived.
    bool IsSynthNameAvailable() const;
    std::string GetSynthName() const;
    // Resets the slot's LED blink data in the port (a DSP load report came).
    void FlushLedBlinkData(TSlot slot);
    // The slot's patch name, for the synth's performance.
    void SetSlotPatchName(TSlot slot, std::string const& name);
};
