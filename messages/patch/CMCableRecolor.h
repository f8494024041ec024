#pragma once

#include "messages/patch/CMCableABC.h"

// Gives the cable between two connectors of one area a new colour: 0x54,
// ordinary, bytes may use their top bit. Flag byte from the top: 4 zero bits,
// the voice bit, the colour in 3 bits; then both connectors.
class CMCableRecolor : public CMCableABC
{
    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x54;

    CMCableRecolor(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                   const NSFile_V7::CConnector& second, NSFile_V11::ECableColor color);

    void WriteStream(CMIDIOutStream& stream) const override;
    using CMolecule::WriteStream;
    // Applied by CPatch::HandleCableRecolor.
    void UseOnPatch(CPatch& patch) const override;
};
