#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

#include <memory>
#include <string>

// The patch name: 0x27, ordinary, every byte below 0x80; a string of at most
// 16 characters, with a zero byte after it only when it is shorter. Sent and
// received.
class CMPatchNameDump : public TplFieldMolecule<CMPatchNameDump>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // Reads up to 16 characters, ending early at a zero byte; the bytes after 16
    // characters belong to the next message of the bubble.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBZero);
        fields.String(self.fName, kMaxNameLength);
    }

public:
    static constexpr unsigned char kCommand = 0x27;
    static constexpr unsigned short kMaxNameLength = 16;

    CMPatchNameDump() = default;
    explicit CMPatchNameDump(const std::string& name) : fName(name) {}

    const std::string& GetName() const { return fName; }

    // Applies the dump with CPatch::HandlePatchNameDump.
    void UseOnPatch(CPatch& patch) const override;

private:
    std::string fName;
};

// Builds the received form of CMPatchNameDump; its bubbles go to the patch.
using CMBPatchNameDump =
    TplMoleculeBuilder<CMPatchNameDump, CMPatchNameDump::kCommand, CMoleculeBuilder::kPatch>;
