#pragma once

#include "messages/CMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CFlashNameDumpEntry.h"
#include "portable/Port/EFlashFileType.h"

#include <vector>

// Names of a flash directory: 0x16, the requested flag (the message answers
// the directory's own CMFlashDataRequest), the file type, then items until
// an end code. Only received. Items, after a running location that starts at
// bank 0, location 0:
//   1 and a byte: the running location number;
//   2: the running location is empty, the location number grows by 1;
//   3 and two bytes: the running bank and location number;
//   4: the directory is complete (the end);
//   5: the end, the directory is not complete;
//   any other byte: the first byte of an entry's name (GetString of at most
//   16 characters), then its category byte; the entry stands at the running
//   location, whose location number then grows by 1.
// Location numbers never grow beyond 127; banks and locations are clamped.
class CMFlashDataDump final : public CMolecule
{
public:
    static constexpr unsigned char kCommand = 0x16;
    static constexpr unsigned short kMaxNameLength = 16;

    // Not complete, not requested, patches, no entries.
    CMFlashDataDump() = default;

    bool IsComplete() const { return fComplete; }
    bool IsRequested() const { return fRequested; }
    EFlashFileType GetFileType() const { return fFileType; }
    const std::vector<CFlashNameDumpEntry>& GetEntries() const { return fEntries; }

    // A category above 15 reads as 15 and counts one clamp in
    // CLimit::gLimitCnt. A message without an end code runs past the end:
    // XMStreamOverflow.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    // To the synth's HandleFlashDataDump (the directory of the type).
    void UseOnSynth(CSynth& synth) const override;

private:
    bool fComplete = false;
    bool fRequested = false;
    EFlashFileType fFileType = EFlashFileType::kPatch;
    std::vector<CFlashNameDumpEntry> fEntries;
};

// Builds CMFlashDataDump; its bubbles go to the synth.
using CMBFlashDataDump =
    TplMoleculeBuilder<CMFlashDataDump, CMFlashDataDump::kCommand, CMoleculeBuilder::kSynth>;
