#pragma once

#include "portable/File/CFileReader.h"

#include <span>

class CFileByteStream;

// The format 3.1 of the older instrument generation: three CR LF lines (the
// format line "Format=Zarn Velorix patch 3.1" or "Format=Zarn Velorix
// Performance 1.0", "Version=" with the data version, an info line not
// examined), the body of a data object, and the 16-bit byte sum of
// everything before it, most significant byte first. Version 11 is read as
// a patch whatever the format line says; under the performance line any
// other version is read as a version-11 performance; otherwise versions 1
// to 7 are read as their patches. Failures are XFileBase: kind 4 for the
// sum, kind 5 "Unsupported file version", the byte stream's and the
// records' own errors; a body cut short raises XMStreamOverflow.
class CFileReader_31 : public CFileReader
{
public:
    std::unique_ptr<CFileData> CreateDataFile(const NSVostrane::CFileSpec& file) override;
    // The same from the bytes of a whole file (at most 65,535).
    static std::unique_ptr<CFileData> CreateDataFromBytes(std::span<const unsigned char> bytes);
    CFileData::EFileType GetFileType(const NSVostrane::CFileSpec& file) override;

    // Writes a patch of versions 1 to 7 (its body) or 11 (its record chunks
    // alone) under the patch format line, as a patch document; what a reader
    // could not give back as written (a performance, another current
    // version) is refused with "Unsupported file version". A file error is
    // "Can't save file" (kind 1); on any failure an existing file stays.
    static void WriteDataFile(const NSVostrane::CFileSpec& file, const CFileData& data);

private:
    static std::unique_ptr<CFileData> Read(CFileByteStream& stream);
};
