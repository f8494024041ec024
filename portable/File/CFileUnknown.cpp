/*
 * Carries raw instrument bytes into a document unchanged: the constructor checks and copies them,
 * Write puts them out one by one, and reading and converting do nothing.
 */
#include "portable/File/CFileUnknown.h"

#include "portable/File/CFileByteStream.h"
#include "portable/File/XFileBase.h"

#include <stdexcept>

CFileUnknown::CFileUnknown() : CFileData(kVersionUnknown, kFileTypeNone), fFileType(kFileTypeNone)
{
}

CFileUnknown::CFileUnknown(EFileType type, EVersion version, const unsigned char* data, long count)
    : CFileData(version, type), fFileType(type)
{
    if (count < 0)
    {
        throw std::invalid_argument("CFileUnknown: negative byte count");
    }
    // Checked before the copy, so a refused count allocates nothing; exactly 65,535 bytes still
    // pass, which also keeps the 32-bit size exact.
    if (count > kMaxSize)
    {
        throw XFileBase(XFileBase::kCannotUse, "File Too Large.");
    }
    fData.assign(data, data + count);
    fSize = static_cast<std::int32_t>(count);
}

std::unique_ptr<CFileData> CFileUnknown::Convert(const CFileConverter&) const
{
    return nullptr;
}

void CFileUnknown::Read(CFileByteStream&) {}

void CFileUnknown::Write(CFileByteStream& stream) const
{
    for (const unsigned char byte : fData)
    {
        stream.PutUByte(byte);
    }
}
