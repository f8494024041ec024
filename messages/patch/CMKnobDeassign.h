#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"

#include <memory>

// Frees a knob of the patch's knob map: 0x26, ordinary, bytes may use their
// top bit; the knob as a 16-bit big-endian word. Sent and received.
class CMKnobDeassign : public CMolecule
{
public:
    static constexpr unsigned char kCommand = 0x26;

    CMKnobDeassign() = default;
    explicit CMKnobDeassign(NSFile_V11::TKnob knob) : fKnob(knob) {}

    NSFile_V11::TKnob GetKnob() const { return fKnob; }

    void WriteStream(CMIDIOutStream& stream) const override;
    // A knob word above 119 reads as none (120), not counted.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;
    // Applied by CPatch::HandleKnobDeassign.
    void UseOnPatch(CPatch& patch) const override;

private:
    NSFile_V11::TKnob fKnob{NSFile_V11::TKnob::kNone};
};

// Builds the received form of CMKnobDeassign; its bubbles go to the patch.
using CMBKnobDeassign =
    TplMoleculeBuilder<CMKnobDeassign, CMKnobDeassign::kCommand, CMoleculeBuilder::kPatch>;
