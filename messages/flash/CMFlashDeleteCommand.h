#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/flash/EFlashCommandOrigin.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/EFlashFileType.h"

// Deletes one location of a file type: 0x0C, the file type, the bank, the
// location and the origin (a directory or the bank transfer worker; the
// result comes back with it). Sent as an ordinary message, every byte below
// 0x80. Never received (no builder); ReadStream reads the sent form back.
class CMFlashDeleteCommand final : public TplFieldMolecule<CMFlashDeleteCommand>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBZero);
        fields.FileType(self.fFileType);
        fields.Entry(self.fEntry);
        fields.Origin(self.fOrigin);
    }

public:
    static constexpr unsigned char kCommand = 0x0C;

    // Patches, bank 0, location 0, a directory's.
    CMFlashDeleteCommand() = default;
    CMFlashDeleteCommand(EFlashFileType type, const CFlashEntry& entry, EFlashCommandOrigin origin)
        : fFileType(type), fEntry(entry), fOrigin(origin)
    {
    }

    EFlashFileType GetFileType() const { return fFileType; }
    const CFlashEntry& GetEntry() const { return fEntry; }
    EFlashCommandOrigin GetOrigin() const { return fOrigin; }

private:
    EFlashFileType fFileType = EFlashFileType::kPatch;
    CFlashEntry fEntry;
    EFlashCommandOrigin fOrigin = EFlashCommandOrigin::kDirectory;
};
