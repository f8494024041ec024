#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/EFlashFileType.h"

// The instrument deleted the locations of a file type from a first to a last
// location: 0x12, the file type, the first bank and location, the last bank
// and location. Only received.
class CMFlashDeleteRangeDump final
    : public TplFieldMolecule<CMFlashDeleteRangeDump, CMolecule, EFieldWays::kReadOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only reading walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand);
        fields.FileType(self.fFileType);
        fields.Entry(self.fFirst);
        fields.Entry(self.fLast);
    }

public:
    static constexpr unsigned char kCommand = 0x12;

    // Patches, 0/0 to 0/0.
    CMFlashDeleteRangeDump() = default;

    EFlashFileType GetFileType() const { return fFileType; }
    const CFlashEntry& GetFirst() const { return fFirst; }
    const CFlashEntry& GetLast() const { return fLast; }

    // To the synth's HandleFlashDeleteRangeDump (the directory of the type).
    void UseOnSynth(CSynth& synth) const override;

private:
    EFlashFileType fFileType = EFlashFileType::kPatch;
    CFlashEntry fFirst;
    CFlashEntry fLast;
};

// Builds CMFlashDeleteRangeDump; its bubbles go to the synth.
using CMBFlashDeleteRangeDump =
    TplMoleculeBuilder<CMFlashDeleteRangeDump, CMFlashDeleteRangeDump::kCommand,
                       CMoleculeBuilder::kSynth>;
