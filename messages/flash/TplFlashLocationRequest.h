#pragma once

#include "messages/TplFieldMolecule.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/EFlashFileType.h"

// A flash request about one location of one file type (the directory from
// a location on, or the content of a location): the command byte, the file
// type, the bank and the location. Sent as a request (the instrument
// answers it), every byte below 0x80. Never received (no builder);
// ReadStream reads the sent form back.
template <unsigned char kId>
class TplFlashLocationRequest : public TplFieldMolecule<TplFlashLocationRequest<kId>>
{
    friend TplFieldMolecule<TplFlashLocationRequest>;

public:
    static constexpr unsigned char kCommand = kId;

    // Patches, bank 0, location 0.
    TplFlashLocationRequest() = default;
    TplFlashLocationRequest(EFlashFileType type, const CFlashEntry& entry)
        : fEntry(entry), fFileType(type)
    {
    }

    EFlashFileType GetFileType() const { return fFileType; }
    const CFlashEntry& GetEntry() const { return fEntry; }

private:
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kId, CMolecule::kRequest, CMolecule::kMSBZero);
        fields.FileType(self.fFileType);
        fields.Entry(self.fEntry);
    }

    CFlashEntry fEntry;
    EFlashFileType fFileType = EFlashFileType::kPatch;
};
