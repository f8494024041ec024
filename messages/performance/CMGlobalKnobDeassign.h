#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"

// Frees a global knob of the performance: 0x1D, ordinary, bytes may use their
// top bit; the knob as a 16-bit big-endian word. Sent and received. Its
// destination is the performance, so that it may stand in a patch's undo/redo
// pairs.
class CMGlobalKnobDeassign : public CMolecule
{
public:
    static constexpr unsigned char kCommand = 0x1D;

    CMGlobalKnobDeassign() : CMolecule(kDestinationPerformance) {}
    explicit CMGlobalKnobDeassign(NSFile_V11::TKnob knob)
        : CMolecule(kDestinationPerformance), fKnob(knob)
    {
    }

    NSFile_V11::TKnob GetKnob() const { return fKnob; }

    void WriteStream(CMIDIOutStream& stream) const override;
    // A knob word above 119 reads as none (120), not counted.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;
    void UseOnPerformance(CPerformance& performance) const override;

private:
    NSFile_V11::TKnob fKnob{NSFile_V11::TKnob::kNone};
};

// Builds the received form of CMGlobalKnobDeassign; its bubbles go to the
// performance.
using CMBGlobalKnobDeassign =
    TplMoleculeBuilder<CMGlobalKnobDeassign, CMGlobalKnobDeassign::kCommand,
                       CMoleculeBuilder::kPerformance>;
