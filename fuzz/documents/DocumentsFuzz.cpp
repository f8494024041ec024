// A document as the editor opens one: read by the document reader, brought
// up to the current data version, saved, and read again. The reader may
// refuse a document only with its documented XFileBase kinds (a document cut
// short is "File corrupt.", never a stream overflow), the conversion and the
// save only with theirs; a document the editor saved must always open again.

#include "Vostrane/Core/files/CFileSpec.h"
#include "fuzz/FuzzSupport.h"
#include "messages/stream/CRC.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/CFileReader_Q5_1.h"
#include "portable/File/XFileBase.h"
#include "portable/Utility/XDrovakBase.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

// A scratch folder of this process, removed at exit.
class CScratch
{
public:
    CScratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "q5fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            NSFuzz::Fail("cannot make a scratch folder");
        fPath = pattern;
    }
    ~CScratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(fPath, ignored);
    }
    CScratch(const CScratch&) = delete;
    CScratch& operator=(const CScratch&) = delete;

    std::string File(const char* name) const { return fPath + "/" + name; }
    NSVostrane::CFileSpec Spec(const char* name) const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(File(name));
        return NSVostrane::CFileSpec(&spec);
    }

private:
    std::string fPath;
};

const CScratch& Scratch()
{
    static const CScratch scratch;
    return scratch;
}

// Whether the reader documents the failure as one of its refusals.
bool IsDocumentedRefusal(const XFileBase& error)
{
    switch (error.fKind)
    {
    case XFileBase::kCannotUse:
    case XFileBase::kCorrupt:
    case XFileBase::kChecksum:
    case XFileBase::kUnsupportedVersion:
        return true;
    case XFileBase::kGeneral:
    case XFileBase::kConversionFailed:
        return false;
    }
    return false;
}

// Whether the conversion or the save documents the failure: a conversion
// step that failed, a version without steps, a document too large to save.
bool IsDocumentedSaveFailure(const XFileBase& error)
{
    switch (error.fKind)
    {
    case XFileBase::kCannotUse:
    case XFileBase::kConversionFailed:
    case XFileBase::kUnsupportedVersion:
        return true;
    case XFileBase::kGeneral:
    case XFileBase::kCorrupt:
    case XFileBase::kChecksum:
        return false;
    }
    return false;
}

// The document, or none when the reader refuses it. Only the reader's
// documented refusals are refusals: any other failure is a fault.
std::unique_ptr<CFileData> Open(const NSVostrane::CFileSpec& file)
{
    try
    {
        CFileReader_Q5_1 reader;
        reader.GetFileType(file);
        return reader.CreateDataFile(file);
    }
    catch (const XFileBase& error)
    {
        if (!IsDocumentedRefusal(error))
        {
            std::fprintf(stderr, "fuzz: kind %d: %s\n", static_cast<int>(error.fKind),
                         error.fMessage.c_str());
            NSFuzz::Fail("the reader refused a document with an undocumented kind");
        }
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool crcReady = (CRC_Init(), true);
    (void)crcReady;

    const CScratch& scratch = Scratch();
    {
        std::ofstream out(scratch.File("input"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            NSFuzz::Fail("cannot write the input file");
    }
    std::unique_ptr<CFileData> document = Open(scratch.Spec("input"));
    if (document == nullptr)
        return 0;

    try
    {
        CFileConverter converter(document, CFileData::kVersionCurrent);
        document = converter.GetConvertedFile();
        CFileReader_Q5_1::WriteDataFile(scratch.Spec("saved"), *document);
    }
    catch (const XFileBase& error)
    {
        if (IsDocumentedSaveFailure(error))
            return 0;
        std::fprintf(stderr, "fuzz: kind %d: %s\n", static_cast<int>(error.fKind),
                     error.fMessage.c_str());
        NSFuzz::Fail("the conversion or the save failed with an undocumented kind");
    }
    if (document->GetVersion() != CFileData::kVersionCurrent)
        NSFuzz::Fail("the converted document is not of the current version");

    std::unique_ptr<CFileData> reopened;
    try
    {
        reopened = CFileReader_Q5_1().CreateDataFile(scratch.Spec("saved"));
    }
    catch (const XDrovakBase& error)
    {
        std::fprintf(stderr, "fuzz: reopening the saved document: %s\n", error.fMessage.c_str());
        NSFuzz::Fail("a document the editor saved does not open again");
    }
    if (reopened->GetVersion() != CFileData::kVersionCurrent ||
        reopened->GetFileType() != document->GetFileType())
        NSFuzz::Fail("the saved document opens as another kind or version");
    return 0;
}
