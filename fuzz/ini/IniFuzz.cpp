// A patch of the first, ini-text format read from bytes by a fresh reader.
// Every refusal is XFileBase kind 1; an accepted patch has data version 1,
// 2, 5 or 6. It is written as 3.1, read back and written again to the same
// bytes, and so is its conversion to version 11.

#include "fuzz/CScratchFolder.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/OlderRoundTrip.h"
#include "portable/File/CFileReader_Ini.h"
#include "portable/File/XFileBase.h"

#include <memory>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const NSFuzz::CScratchFolder& scratch = NSFuzz::OlderTargetScratch();

    const NSFuzz::CExactBytes bytes(data, size);
    std::unique_ptr<CFileData> document;
    try
    {
        CFileReader_Ini reader;
        document =
            reader.CreateDataFromBytes(std::span<const unsigned char>(bytes.Data(), bytes.Size()));
    }
    catch (const XFileBase& error)
    {
        if (error.fKind != XFileBase::kCannotUse)
            NSFuzz::Fail("an ini patch was refused with another kind than 1");
        return 0;
    }
    switch (document->GetVersion())
    {
    case CFileData::kVersion1:
    case CFileData::kVersion2:
    case CFileData::kVersion5:
    case CFileData::kVersion6:
        break;
    default:
        NSFuzz::Fail("an ini patch of a version the format does not have");
    }
    if (document->GetFileType() != CFileData::kFileTypePatch)
        NSFuzz::Fail("an ini document that is no patch");
    NSFuzz::CheckWrittenAs31(*document, scratch);
    NSFuzz::CheckConvertedTo11(std::move(document), scratch);
    return 0;
}
