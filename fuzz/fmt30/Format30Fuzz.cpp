// A patch of the marker-section format 3.0 read from bytes into a version-7
// patch. The reader refuses with XFileBase kind 2 for the content, kind 1 for
// the text itself. A patch it accepts is written as 3.1, read back and
// written again to the same bytes, and so is its conversion to version 11.

#include "fuzz/CScratchFolder.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/OlderRoundTrip.h"
#include "portable/File/CFileReader_30.h"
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
        document = CFileReader_30::CreateDataFromBytes(
            std::span<const unsigned char>(bytes.Data(), bytes.Size()));
    }
    catch (const XFileBase& error)
    {
        if (error.fKind != XFileBase::kCorrupt && error.fKind != XFileBase::kCannotUse)
            NSFuzz::Fail("a 3.0 patch was refused with another kind");
        return 0;
    }
    if (document->GetVersion() != CFileData::kVersion7 ||
        document->GetFileType() != CFileData::kFileTypePatch)
        NSFuzz::Fail("a 3.0 patch reads as another version or kind than a version-7 patch");
    NSFuzz::CheckWrittenAs31(*document, scratch);
    NSFuzz::CheckConvertedTo11(std::move(document), scratch);
    return 0;
}
