#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"

// The focused page of the performance's global parameter pages: 0x1E,
// ordinary, every byte below 0x80; the page byte (0..14). Sent and received.
// Its destination is the performance, so that it may stand in a patch's
// undo/redo pairs.
class CMGlobalParameterPageFocus : public CMolecule
{
public:
    static constexpr unsigned char kCommand = 0x1E;

    CMGlobalParameterPageFocus() : CMolecule(kDestinationPerformance) {}
    explicit CMGlobalParameterPageFocus(unsigned char page)
        : CMolecule(kDestinationPerformance), fPage(page)
    {
    }

    unsigned char GetPage() const { return fPage; }

    void WriteStream(CMIDIOutStream& stream) const override;
    // The page byte is taken as it is; the parameter pages ignore a page
    // outside 0..14.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;
    void UseOnPerformance(CPerformance& performance) const override;

private:
    unsigned char fPage = 0;
};

// Builds the received form of CMGlobalParameterPageFocus; its bubbles go to
// the performance.
using CMBGlobalParameterPageFocus =
    TplMoleculeBuilder<CMGlobalParameterPageFocus, CMGlobalParameterPageFocus::kCommand,
                       CMoleculeBuilder::kPerformance>;
