#pragma once

#include "portable/File/CFileReader.h"

#include <span>

class CFileManager2;
class CPatchFile_7;

// The marker-section patch format 3.0 of the older instrument generation,
// read into a version-7 patch: a line holding "Version", the 27 numbers of
// the patch settings, then the sections in a fixed order (see
// File30Readers.h), each sought forward from where the previous one ended.
// Every section is optional but the two "CustomDump" sections. The content
// is refused with XFileBase kind 2 "File Corrupt" (a module id or type the
// version-7 records cannot hold: "File corrupt."); a text that cannot be
// opened or read raises CFileManager2's errors. A number that cannot be read
// leaves the text failed: from there on numbers read as 0 and no section is
// found.
class CFileReader_30 : public CFileReader
{
public:
    std::unique_ptr<CFileData> CreateDataFile(const NSVostrane::CFileSpec& file) override;
    // The same from the bytes of a whole file (at most 65,535).
    static std::unique_ptr<CFileData> CreateDataFromBytes(std::span<const unsigned char> bytes);
    CFileData::EFileType GetFileType(const NSVostrane::CFileSpec& file) override;

private:
    static std::unique_ptr<CFileData> Read(CFileManager2& text);
    static void ReadHeader(CFileManager2& text, CPatchFile_7& patch);
    static void ReadCurrentNotes(CFileManager2& text, CPatchFile_7& patch);
    static void ReadMorphMap(CFileManager2& text, CPatchFile_7& patch);
    static void ReadKeyboardAssignment(CFileManager2& text, CPatchFile_7& patch);
};
