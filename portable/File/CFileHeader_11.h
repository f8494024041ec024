#pragma once

#include "messages/stream/CBitStream.h"
#include "portable/File/CFileData.h"

// The three-byte file header in front of a document body: the data version
// (16 bits, most significant byte first) and a type byte, 1 for a
// performance and 0 otherwise. Reading maps the type byte 0 to patch, 1 to
// performance and any other value to none; the header checks nothing itself.
class CFileHeader_11
{
public:
    CFileHeader_11(CFileData::EFileType type, CFileData::EVersion version)
        : fFileType(type), fVersion(version)
    {
    }
    CFileHeader_11(const CFileHeader_11&) = default;
    CFileHeader_11& operator=(const CFileHeader_11&) = default;
    virtual ~CFileHeader_11() = default;

    virtual void WriteStream(CBitStream& stream) const;
    virtual void ReadStream(CBitStream& stream);

    CFileData::EFileType fFileType;
    CFileData::EVersion fVersion;
};
