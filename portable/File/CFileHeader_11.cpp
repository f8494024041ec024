/*
 * Writes and reads a document's version and type byte from a byte boundary on; the two methods
 * must keep the same order and widths.
 */
#include "portable/File/CFileHeader_11.h"

void CFileHeader_11::WriteStream(CBitStream& stream) const
{
    stream.MoveToByteBoundary();
    stream.PutUWord(static_cast<unsigned short>(fVersion & 0xFFFF));
    // None is written as 0 and so reads back as patch.
    stream.PutUByte(fFileType == CFileData::kFileTypePerformance ? 1 : 0);
}

void CFileHeader_11::ReadStream(CBitStream& stream)
{
    stream.MoveToByteBoundary();
    fVersion = static_cast<CFileData::EVersion>(stream.GetUWord());
    switch (stream.GetUByte())
    {
    case 0:
        fFileType = CFileData::kFileTypePatch;
        break;
    case 1:
        fFileType = CFileData::kFileTypePerformance;
        break;
    default:
        fFileType = CFileData::kFileTypeNone;
        break;
    }
}
