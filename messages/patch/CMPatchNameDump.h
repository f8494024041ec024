#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"

#include <memory>
#include <string>

// The patch name: 0x27, ordinary, every byte below 0x80; a string of at most
// 16 characters, with a zero byte after it only when it is shorter. Sent and
// received.
class CMPatchNameDump : public CMolecule
{
    // The message's one field list, which writing and reading both walk.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x27;
    static constexpr unsigned short kMaxNameLength = 16;

    CMPatchNameDump() = default;
    explicit CMPatchNameDump(const std::string& name) : fName(name) {}

    const std::string& GetName() const { return fName; }

    void WriteStream(CMIDIOutStream& stream) const override;
    // Up to 16 characters, ending early at a zero byte; the bytes after 16
    // characters belong to the next message of the bubble.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;

    // Applies the dump with CPatch::HandlePatchNameDump.
    void UseOnPatch(CPatch& patch) const override;

private:
    std::string fName;
};

// Builds the received form of CMPatchNameDump; its bubbles go to the patch.
using CMBPatchNameDump =
    TplMoleculeBuilder<CMPatchNameDump, CMPatchNameDump::kCommand, CMoleculeBuilder::kPatch>;
