#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/flash/EFlashCommandOrigin.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/EFlashFileType.h"

// Deletes the locations of a file type from a first to a last location (both
// included, across banks): 0x0E, the file type, the first bank and location,
// the last bank and location, and the origin. Sent as an ordinary message,
// every byte below 0x80. Never received (no builder); ReadStream reads the
// sent form back.
class CMFlashDeleteRangeCommand final : public TplFieldMolecule<CMFlashDeleteRangeCommand>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBZero);
        fields.FileType(self.fFileType);
        fields.Entry(self.fFirst);
        fields.Entry(self.fLast);
        fields.Origin(self.fOrigin);
    }

public:
    static constexpr unsigned char kCommand = 0x0E;

    // Patches, 0/0 to 0/0, a directory's.
    CMFlashDeleteRangeCommand() = default;
    CMFlashDeleteRangeCommand(EFlashFileType type, const CFlashEntry& first,
                              const CFlashEntry& last, EFlashCommandOrigin origin)
        : fFileType(type), fFirst(first), fLast(last), fOrigin(origin)
    {
    }

    EFlashFileType GetFileType() const { return fFileType; }
    const CFlashEntry& GetFirst() const { return fFirst; }
    const CFlashEntry& GetLast() const { return fLast; }
    EFlashCommandOrigin GetOrigin() const { return fOrigin; }

private:
    EFlashFileType fFileType = EFlashFileType::kPatch;
    CFlashEntry fFirst;
    CFlashEntry fLast;
    EFlashCommandOrigin fOrigin = EFlashCommandOrigin::kDirectory;
};
