#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/EFlashFileType.h"

// The instrument deleted one location of a file type: 0x15, the file type,
// the bank and the location. Only received.
class CMFlashDeleteDump final
    : public TplFieldMolecule<CMFlashDeleteDump, CMolecule, EFieldWays::kReadOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only reading walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand);
        fields.FileType(self.fFileType);
        fields.Entry(self.fEntry);
    }

public:
    static constexpr unsigned char kCommand = 0x15;

    // Patches, bank 0, location 0.
    CMFlashDeleteDump() = default;

    EFlashFileType GetFileType() const { return fFileType; }
    const CFlashEntry& GetEntry() const { return fEntry; }

    // To the synth's HandleFlashDeleteDump (the directory of the type).
    void UseOnSynth(CSynth& synth) const override;

private:
    EFlashFileType fFileType = EFlashFileType::kPatch;
    CFlashEntry fEntry;
};

// Builds CMFlashDeleteDump; its bubbles go to the synth.
using CMBFlashDeleteDump =
    TplMoleculeBuilder<CMFlashDeleteDump, CMFlashDeleteDump::kCommand, CMoleculeBuilder::kSynth>;
