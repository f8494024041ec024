// A document of format 3.1 (three text lines, a body, a byte sum) read from
// bytes. The reader refuses with XFileBase or, for a body cut short, with
// the stream's overflow. A patch it accepts is written as 3.1, read back and
// written again to the same bytes, and so is its conversion to version 11;
// a performance is refused by the writer as an unsupported version.

#include "fuzz/CScratchFolder.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/OlderRoundTrip.h"
#include "portable/File/CFileReader_31.h"
#include "portable/File/XFileBase.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <memory>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const NSFuzz::CScratchFolder& scratch = NSFuzz::OlderTargetScratch();

    const NSFuzz::CExactBytes bytes(data, size);
    std::unique_ptr<CFileData> document;
    try
    {
        document = CFileReader_31::CreateDataFromBytes(
            std::span<const unsigned char>(bytes.Data(), bytes.Size()));
    }
    catch (const XFileBase&)
    {
        return 0;
    }
    catch (const XMStreamOverflow&)
    {
        return 0;
    }
    if (document->GetFileType() == CFileData::kFileTypePerformance)
    {
        if (document->GetVersion() != CFileData::kVersion11)
            NSFuzz::Fail("a 3.1 performance of another version than 11");
        try
        {
            CFileReader_31::WriteDataFile(scratch.Spec("performance.pch"), *document);
        }
        catch (const XFileBase& error)
        {
            if (error.fKind != XFileBase::kUnsupportedVersion)
                NSFuzz::Fail("a performance was refused by the 3.1 writer with another kind");
            return 0;
        }
        NSFuzz::Fail("a performance was written as a 3.1 patch");
    }
    NSFuzz::CheckWrittenAs31(*document, scratch);
    if (document->GetVersion() != CFileData::kVersion11)
        NSFuzz::CheckConvertedTo11(std::move(document), scratch);
    return 0;
}
