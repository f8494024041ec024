#pragma once

#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

#include <string>

class CPatch;
class CSynth;

// Four slot patches, a performance header and a global knob map, bound to a
// synth or local. It holds its slot patches without owning them. Declared
// here are the operations a slot's patch calls. Main thread only.
class CPerformance
{
public:
    using TSlot = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    CPerformance() = default;
    CPerformance(CPerformance const&) = delete;
    CPerformance& operator=(CPerformance const&) = delete;

    // Puts the patch into the slot; download sends it to a bound synth.
    void ConnectPatch(TSlot slot, CPatch* patch, bool download);
    // Empties the slot and marks the performance edited.
    void DisconnectPatch(TSlot slot);
    // The synth the performance is bound to, or none.
    CSynth* GetSynth() const;
    // The performance's name from its header.
    std::string GetName() const;
    // Made up by the editor around a single patch.
    bool IsVoidPerformance() const;
    bool IsEdited() const;
    // Marks the performance edited; every slot patch refreshes its window
    // name.
    void SetEdited();
};
