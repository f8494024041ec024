#pragma once

#include "fuzz/CScratchFolder.h"
#include "fuzz/FuzzSupport.h"
#include "messages/stream/CRC.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/CFileData.h"
#include "portable/File/CFileReader_31.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/XFileBase.h"

#include <memory>
#include <vector>

// What every reader of the older formats promises of a document it
// accepted: written as format 3.1, read back and written again, the two
// files are the same bytes; brought to version 11, the same holds. A
// conversion may refuse with its documented XFileBase; writing and reading
// back may not refuse at all.
namespace NSFuzz
{

// What every older-reader target needs before its first input: the byte
// sums' table, and one folder for the files it writes.
inline const CScratchFolder& OlderTargetScratch()
{
    static const bool crcReady = (CRC_Init(), true);
    (void)crcReady;
    static const CScratchFolder scratch;
    return scratch;
}

// The 3.1 file of the document, read back and written again: the same bytes.
inline void CheckWrittenAs31(const CFileData& document, const CScratchFolder& scratch)
{
    std::vector<std::uint8_t> first;
    try
    {
        CFileReader_31::WriteDataFile(scratch.Spec("first.pch"), document);
        first = CScratchFolder::Read(scratch.File("first.pch"));
        const std::unique_ptr<CFileData> again = CFileReader_31::CreateDataFromBytes(first);
        if (again->GetVersion() != document.GetVersion() ||
            again->GetFileType() != document.GetFileType())
            Fail("a written 3.1 file reads back as another version or kind");
        CFileReader_31::WriteDataFile(scratch.Spec("second.pch"), *again);
    }
    catch (const XDrovakBase& error)
    {
        std::fprintf(stderr, "fuzz: %s\n", error.fMessage.c_str());
        Fail("an accepted document was not written as 3.1, or not read back");
    }
    if (CScratchFolder::Read(scratch.File("second.pch")) != first)
        Fail("a 3.1 file read back writes other bytes");
}

// A patch of versions 1 to 7 brought to version 11 (a documented refusal of
// the conversion ends the check), then checked as written as 3.1.
inline void CheckConvertedTo11(std::unique_ptr<CFileData> document, const CScratchFolder& scratch)
{
    try
    {
        CFileConverter converter(document, CFileData::kVersion11);
        document = converter.GetConvertedFile();
    }
    catch (const XFileBase& error)
    {
        if (error.fKind != XFileBase::kConversionFailed)
        {
            std::fprintf(stderr, "fuzz: %s (kind %d)\n", error.fMessage.c_str(),
                         static_cast<int>(error.fKind));
            Fail("a conversion refused with another kind than a failed step");
        }
        return;
    }
    if (dynamic_cast<const CPatchFile_11*>(document.get()) == nullptr ||
        document->GetVersion() != CFileData::kVersion11)
        Fail("a converted document is no version-11 patch");
    CheckWrittenAs31(*document, scratch);
}

} // namespace NSFuzz
