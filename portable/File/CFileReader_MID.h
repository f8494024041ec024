#pragma once

#include "portable/File/CFileReader.h"

#include <span>

// A standard MIDI file, which holds no patch: reading gives a new, empty
// version-11 patch without opening the file.
class CFileReader_MID : public CFileReader
{
public:
    std::unique_ptr<CFileData> CreateDataFile(const NSVostrane::CFileSpec& file) override;
    // The same for the bytes of a whole file, which are not looked at.
    static std::unique_ptr<CFileData> CreateDataFromBytes(std::span<const unsigned char> bytes);
    CFileData::EFileType GetFileType(const NSVostrane::CFileSpec& file) override;
};
