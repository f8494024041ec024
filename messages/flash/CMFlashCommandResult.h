#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "messages/flash/EFlashCommandOrigin.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/EFlashFileType.h"

#include <cstdint>

// The outcome of a flash command: 0x0D, the file type, the bank, the
// location, the origin of the command and the result code. Only received.
// The code's meaning belongs to the receiver (a directory: 0, 2, 5 done, 1
// load failed, 3 memory full, 4 memory protected; the bank transfer worker:
// 4 protected, 5 next location).
class CMFlashCommandResult final
    : public TplFieldMolecule<CMFlashCommandResult, CMolecule, EFieldWays::kReadOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only reading walks it.
    // An origin byte other than 1 is a directory's; a result byte other than
    // 0, 1, 2, 4 and 5 reads as 3.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand);
        fields.FileType(self.fFileType);
        fields.Entry(self.fEntry);
        fields.Origin(self.fOrigin);
        fields.Byte(self.fResult, KnownResult);
    }
    // The result as read: a code the instrument does not name is 3.
    static std::uint32_t KnownResult(unsigned char result);

public:
    static constexpr unsigned char kCommand = 0x0D;
    static constexpr std::uint32_t kDefaultResult = 6;

    // Patches, bank 0, location 0, a directory's, result 6.
    CMFlashCommandResult() = default;

    EFlashFileType GetFileType() const { return fFileType; }
    const CFlashEntry& GetEntry() const { return fEntry; }
    EFlashCommandOrigin GetOrigin() const { return fOrigin; }
    // 0, 1, 2, 3, 4 or 5 once read.
    std::uint32_t GetResult() const { return fResult; }

    // To the synth's HandleFlashCommandResult, which routes by the origin.
    void UseOnSynth(CSynth& synth) const override;

private:
    EFlashFileType fFileType = EFlashFileType::kPatch;
    CFlashEntry fEntry;
    EFlashCommandOrigin fOrigin = EFlashCommandOrigin::kDirectory;
    std::uint32_t fResult = kDefaultResult;
};

// Builds CMFlashCommandResult; its bubbles go to the synth.
using CMBFlashCommandResult =
    TplMoleculeBuilder<CMFlashCommandResult, CMFlashCommandResult::kCommand,
                       CMoleculeBuilder::kSynth>;
