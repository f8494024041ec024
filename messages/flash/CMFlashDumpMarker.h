#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CFlashEntry.h"

#include <cstdint>
#include <string>

// A step of a bank transfer reported by the instrument: 0x18, the marker
// code, a byte the editor keeps but does not use, the bank and the location;
// after code 2 a name (GetString of at most 16 characters). Only received.
class CMFlashDumpMarker final
    : public TplFieldMolecule<CMFlashDumpMarker, CMolecule, EFieldWays::kReadOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only reading walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand);
        fields.Byte(self.fKind, KindOfCode);
        fields.Byte(self.fUnused);
        fields.Entry(self.fEntry);
        // Only the code of kName carries a name.
        if (self.fKind == EKind::kName)
            fields.String(self.fName, kMaxNameLength);
        else
            fields.Absent(self.fName);
    }

public:
    static constexpr unsigned char kCommand = 0x18;
    static constexpr unsigned short kMaxNameLength = 16;

    // Codes 0..5 give kinds 1..6; any other code the kind memory protected.
    enum class EKind : std::uint32_t
    {
        kNone = 0,             // not read
        kDownloadAccepted = 1, // the document sent was stored: next location
        kMemoryProtected = 2,
        kName = 3, // carries a name; ends the bubble's molecules
        kMemoryFull = 4,
        kEntryEmpty = 5,   // at the marker's location
        kEntryCorrupt = 6, // at the marker's location
    };

    // Kind none, unused byte 0, bank 0, location 0, empty name.
    CMFlashDumpMarker() = default;

    EKind GetKind() const { return fKind; }
    std::uint32_t GetUnused() const { return fUnused; }
    const CFlashEntry& GetEntry() const { return fEntry; }
    const std::string& GetName() const { return fName; }

    // To the synth's HandleFlashDumpMarker (the bank transfer worker).
    void UseOnSynth(CSynth& synth) const override;
    // True for kind 3: the synth applies no later molecule of the bubble.
    bool IsTerminatingMolecule() const override;

private:
    static EKind KindOfCode(unsigned char code);

    EKind fKind = EKind::kNone;
    std::uint32_t fUnused = 0;
    CFlashEntry fEntry;
    std::string fName;
};

// Builds CMFlashDumpMarker; its bubbles go to the synth.
using CMBFlashDumpMarker =
    TplMoleculeBuilder<CMFlashDumpMarker, CMFlashDumpMarker::kCommand, CMoleculeBuilder::kSynth>;
