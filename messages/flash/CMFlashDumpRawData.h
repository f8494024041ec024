#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/File/CFileData.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/EFlashFileType.h"

#include <cstdint>
#include <string>
#include <vector>

// The content of one flash location, both ways: the bank transfer worker
// sends a document into a location, and the instrument answers a dump
// request with it. 0x19, the file type, the bank, the location, the name
// (PutString of at most 16 characters), the data size (16 bits, high byte
// first), the data version (one byte) and the data bytes. Sent as an
// ordinary message whose bytes may use their top bit.
class CMFlashDumpRawData final : public TplFieldMolecule<CMFlashDumpRawData>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // Writing throws XMStreamOverflow when the whole message does not fit
    // the stream. Reading frees the old data first; a size of 65535 reads no
    // data bytes and leaves none. A version byte that names no data version of CFileData
    // reads as kVersionUnknown (255).
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        fields.FileType(self.fFileType);
        fields.Entry(self.fEntry);
        fields.String(self.fName, kMaxNameLength);
        std::uint16_t size = self.GetDataSize();
        fields.Word(size);
        fields.Byte(self.fVersion, VersionFromByte);
        if (fields.kReading && size == kRefusedSize)
            fields.Absent(self.fData);
        else
            fields.Bytes(self.fData, size);
    }
    // The data versions that CFileData names; any other byte is unknown data.
    static CFileData::EVersion VersionFromByte(unsigned char byte);

public:
    static constexpr unsigned char kCommand = 0x19;
    static constexpr unsigned short kMaxNameLength = 16;
    // A received size of this value is refused: no data is read.
    static constexpr std::uint16_t kRefusedSize = 65535;

    // Patches, bank 0, location 0, no data, version none, empty name.
    CMFlashDumpRawData() = default;
    // The document's body as CFileData::Write makes it (at most 65,535
    // bytes, or XMStreamOverflow), and its data version. The name is sent
    // as given; only its first 16 characters go out.
    CMFlashDumpRawData(const CFileData& file, EFlashFileType type, const CFlashEntry& entry,
                       const std::string& name);

    const std::string& GetName() const { return fName; }
    CFileData::EVersion GetVersion() const { return fVersion; }
    // The data bytes, or none (null) without data.
    const unsigned char* GetData() const { return fData.empty() ? nullptr : fData.data(); }
    std::uint16_t GetDataSize() const { return static_cast<std::uint16_t>(fData.size()); }
    EFlashFileType GetFileType() const { return fFileType; }
    const CFlashEntry& GetEntry() const { return fEntry; }
    // Frees the data.
    void Dispose();

    // To the synth's HandleFlashRawDataDump (the bank transfer worker).
    void UseOnSynth(CSynth& synth) const override;

private:
    std::vector<unsigned char> fData;
    CFileData::EVersion fVersion = CFileData::kVersionNone;
    std::string fName;
    EFlashFileType fFileType = EFlashFileType::kPatch;
    CFlashEntry fEntry;
};

// Builds the received CMFlashDumpRawData; its bubbles go to the synth.
using CMBFlashDumpRawData =
    TplMoleculeBuilder<CMFlashDumpRawData, CMFlashDumpRawData::kCommand, CMoleculeBuilder::kSynth>;
