#pragma once

#include <cstdint>
#include <memory>

class CFileByteStream;
class CFileConverter;

// The content of one patch or performance document in one data version. The
// versioned descendants hold their records by value; objects are made on the
// heap by the document reader and the converter and passed on as owning
// pointers, deleted through the virtual destructor. Main thread only.
class CFileData
{
public:
    // The data version: 1 to 7 the older instrument generation, 11 to 23 this
    // one (23 current), 255 data of unknown structure.
    enum EVersion : std::int32_t
    {
        kVersionNone = 0,
        kVersion1 = 1,
        kVersion2 = 2,
        kVersion3 = 3,
        kVersion4 = 4,
        kVersion5 = 5,
        kVersion6 = 6,
        kVersion7 = 7,
        kVersion11 = 11,
        kVersion12 = 12,
        kVersion13 = 13,
        kVersion14 = 14,
        kVersion15 = 15,
        kVersion16 = 16,
        kVersion17 = 17,
        kVersion18 = 18,
        kVersion19 = 19,
        kVersion20 = 20,
        kVersion21 = 21,
        kVersion22 = 22,
        kVersion23 = 23,
        kVersionCurrent = 23,
        kVersionUnknown = 255
    };

    enum EFileType : std::int32_t
    {
        kFileTypeNone = 0,
        kFileTypePatch = 1,
        kFileTypePerformance = 2
    };

    CFileData(EVersion version, EFileType type) : fVersion(version), fFileType(type) {}
    CFileData(const CFileData&) = default;
    CFileData& operator=(const CFileData&) = default;
    virtual ~CFileData() = default;

    // A new object with the same content in the next data version, owned by
    // the caller; none when no further step exists.
    virtual std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const = 0;
    // The binary part of a document: file header, body, CRC word.
    virtual void Read(CFileByteStream& stream) = 0;
    virtual void Write(CFileByteStream& stream) const = 0;

    EVersion GetVersion() const { return fVersion; }
    EFileType GetFileType() const { return fFileType; }

    // Set by the converter on every object a conversion step returns.
    bool fConverted = false;

protected:
    EVersion fVersion;
    EFileType fFileType;
};
