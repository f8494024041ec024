/*
 * Answers for a MIDI file without looking at it: both create calls end in one newly built,
 * default-constructed version-11 patch and never return null.
 */
#include "portable/File/CFileReader_MID.h"

#include "portable/File/CPatchFile.h"

CFileData::EFileType CFileReader_MID::GetFileType(const NSVostrane::CFileSpec&)
{
    return CFileData::kFileTypePatch;
}

std::unique_ptr<CFileData> CFileReader_MID::CreateDataFile(const NSVostrane::CFileSpec&)
{
    return CreateDataFromBytes({});
}

std::unique_ptr<CFileData> CFileReader_MID::CreateDataFromBytes(std::span<const unsigned char>)
{
    return std::make_unique<CPatchFile_11>();
}
