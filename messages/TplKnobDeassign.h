#pragma once

#include "messages/TplFieldMolecule.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"

// Frees a knob of a knob map: the command byte, ordinary, bytes may use
// their top bit; the knob as a 16-bit big-endian word. The patch's knob map
// and the performance's global one send it under their own command bytes;
// the destination tells where a patch's bubble input applies it. Sent and
// received.
template <unsigned char kId, CMolecule::EDestination kDestination>
class TplKnobDeassign : public TplFieldMolecule<TplKnobDeassign<kId, kDestination>>
{
    friend TplFieldMolecule<TplKnobDeassign>;

public:
    static constexpr unsigned char kCommand = kId;

    TplKnobDeassign() : TplFieldMolecule<TplKnobDeassign>(kDestination) {}
    explicit TplKnobDeassign(NSFile_V11::TKnob knob)
        : TplFieldMolecule<TplKnobDeassign>(kDestination), fKnob(knob)
    {
    }

    NSFile_V11::TKnob GetKnob() const { return fKnob; }

private:
    // A knob word above 119 reads as none (120), not counted.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kId, CMolecule::kOrdinary, CMolecule::kMSBUsed);
        fields.Word(self.fKnob);
    }

    NSFile_V11::TKnob fKnob{NSFile_V11::TKnob::kNone};
};
