#pragma once

#include "portable/File/CFileReader.h"
#include "portable/File/CHeaderSyxFile_0.h"

#include <span>

// A patch stored as a system-exclusive dump. Only the dump's head is read;
// the patch content is not, so every dump is refused: a dump shorter than
// its head with XFileBase kind 2 "File corrupt.", any other with kind 1
// "File format is not supported!". The byte stream's errors pass unchanged.
class CFileReader_Syx : public CFileReader
{
public:
    std::unique_ptr<CFileData> CreateDataFile(const NSVostrane::CFileSpec& file) override;
    // The same from the bytes of a whole file (at most 65,535).
    static std::unique_ptr<CFileData> CreateDataFromBytes(std::span<const unsigned char> bytes);
    CFileData::EFileType GetFileType(const NSVostrane::CFileSpec& file) override;

    // The head at the start of the dump; "File corrupt." when it is cut
    // short.
    static CHeaderSyxFile_0 ReadHead(std::span<const unsigned char> bytes);
};
