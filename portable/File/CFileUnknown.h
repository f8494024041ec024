#pragma once

#include "portable/File/CFileData.h"

#include <cstdint>
#include <vector>

// A document's binary part that the editor does not interpret: one entry read
// out of a flash bank of the instrument, saved unchanged. Its bytes are the
// file header, body and CRC word that a data object writes, so the saved
// document reads back like any other. Never copied.
class CFileUnknown : public CFileData
{
public:
    static constexpr long kMaxSize = 65535;

    // Version 255, type none, no bytes.
    CFileUnknown();
    // Copies count bytes from data. A count above 65,535 raises XFileBase
    // kind 1 "File Too Large." (such data cannot become a document); a
    // negative count std::invalid_argument.
    CFileUnknown(EFileType type, EVersion version, const unsigned char* data, long count);
    CFileUnknown(const CFileUnknown&) = delete;
    CFileUnknown& operator=(const CFileUnknown&) = delete;

    // None: the converter never changes raw data.
    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    // Reads nothing: raw data comes from the instrument, never from a file.
    void Read(CFileByteStream& stream) override;
    // The bytes unchanged, one after the other; no header, no CRC.
    void Write(CFileByteStream& stream) const override;

    virtual EFileType GetFileType() const { return fFileType; }
    std::int32_t GetSize() const { return fSize; }
    const std::vector<unsigned char>& GetData() const { return fData; }

private:
    EFileType fFileType;
    std::vector<unsigned char> fData;
    std::int32_t fSize = 0;
};
