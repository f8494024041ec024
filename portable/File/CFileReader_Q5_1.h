#pragma once

#include "portable/File/CFileReader.h"

// The current document format, "Q5 File Format 1": four CR LF text lines
// (format, type, data version, build), then the data object's binary part
// (file header, body, CRC-16 over both). The version line alone chooses the
// data class; versions 11 to 23 are read, whatever version a data object
// has is written.
class CFileReader_Q5_1 : public CFileReader
{
public:
    // Every refusal is an XFileBase: kind 1 when the file cannot be read, is
    // empty or too large, or a text line lacks its LF or ends beyond 1,002
    // bytes; kind 2 "File corrupt." for a document cut short anywhere (its
    // text lines, its body or its CRC word; the path goes to the error log)
    // or damaged in its records; kind 4 for a CRC that does not match; kind
    // 5 "Unsupported file version" for a kind or version not read.
    std::unique_ptr<CFileData> CreateDataFile(const NSVostrane::CFileSpec& file) override;
    CFileData::EFileType GetFileType(const NSVostrane::CFileSpec& file) override;

    // Builds the whole document in memory, then writes it in one piece
    // through the safe save: a failure leaves an existing file as it was.
    // "File Too Large." beyond 65,535 bytes; "Can't save file. ..." when the
    // file cannot be created or written.
    static void WriteDataFile(const NSVostrane::CFileSpec& file, const CFileData& data);
};
