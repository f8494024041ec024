#pragma once

#include <cstdint>

// Which module a knob of a page belongs to: slot (4: none, a patch's own
// knob), context and module id. Two consecutive knobs on one module share a
// module label.
struct CKnobFloaterModuleRef
{
    std::int32_t fSlot = 4;
    std::int32_t fContext = 2;
    std::int32_t fModuleId = 0;

    friend bool operator!=(CKnobFloaterModuleRef const& a, CKnobFloaterModuleRef const& b)
    {
        return a.fSlot != b.fSlot || a.fContext != b.fContext || a.fModuleId != b.fModuleId;
    }
};
