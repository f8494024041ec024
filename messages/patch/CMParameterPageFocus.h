#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"

#include <memory>

// The focused page of the patch's parameter pages: 0x2D, ordinary, every byte
// below 0x80; the page byte. Sent and received.
class CMParameterPageFocus : public CMolecule
{
public:
    static constexpr unsigned char kCommand = 0x2D;

    CMParameterPageFocus() = default;
    explicit CMParameterPageFocus(unsigned char page) : fPage(page) {}

    unsigned char GetPage() const { return fPage; }

    void WriteStream(CMIDIOutStream& stream) const override;
    // The page byte is taken as it is.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;
    // Applied by CPatch::HandleParameterPageFocus.
    void UseOnPatch(CPatch& patch) const override;

private:
    unsigned char fPage = 0;
};

// Builds the received form of CMParameterPageFocus; its bubbles go to the
// patch.
using CMBParameterPageFocus =
    TplMoleculeBuilder<CMParameterPageFocus, CMParameterPageFocus::kCommand,
                       CMoleculeBuilder::kPatch>;
