// A resource file image, opened by the resource manager as the program's own
// resource file, then every resource through the framework's reader of its
// type: string tables (VSTR, VALR, VMNU) and the menu and alert scripts in
// them, dialog and alert templates with their item lists (DLOG, ALRT, DITL),
// string lists (STR#) and the version resource (vers). Readers refuse a bad
// resource with the framework's XBase family.

#include "Vostrane/Core/alerts/CAlertScript.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/dialogs/CDialogResource.h"
#include "Vostrane/Core/menus/CMenuScript.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/resources/CStringResource.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "fuzz/FuzzSupport.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceManager.h"

#include <string>
#include <vector>

using namespace NSVostrane;
using NSPlatform::CResourceManager;

namespace
{

// The input opened and made current, closed again afterwards.
class COpenImage
{
public:
    explicit COpenImage(std::vector<std::uint8_t> bytes)
        : fRefNum(CResourceManager::OpenFromBytes(std::move(bytes)))
    {
        if (fRefNum != CResourceManager::kNoFile)
            CResourceManager::Use(fRefNum);
    }
    ~COpenImage()
    {
        if (fRefNum != CResourceManager::kNoFile)
            CResourceManager::Close(fRefNum);
    }
    COpenImage(const COpenImage&) = delete;
    COpenImage& operator=(const COpenImage&) = delete;

    bool IsOpen() const { return fRefNum != CResourceManager::kNoFile; }

private:
    std::int16_t fRefNum;
};

// Runs one reader; its refusal is fine.
template <class TRead> void Refusable(TRead read)
{
    try
    {
        read();
    }
    catch (const XBase&)
    {
    }
}

void ReadStrings(const char* type, s16 id)
{
    CStringResource strings(type, id);
    std::vector<char> text(CStringResource::kMaxTextLength + 1);
    for (u16 entry = 0; entry < CStringResource::kMaxEntries; ++entry)
    {
        strings.GetString(entry, text.data(), CStringResource::kMaxTextLength);
        if (text[0] == 0)
            continue;
        if (std::string(type) == "VMNU")
            CMenuScript menu(text.data());
        else if (std::string(type) == "VALR")
            CAlertScript alert(text.data(), nullptr, 0);
    }
}

void ReadStringList(const COpenResourceFile& file, s16 id)
{
    if (id < 128)
        return;
    std::vector<char> text(256);
    const int first = (id - 128) * 100;
    if (first > 32767 - 99)
        return;
    for (int entry = 0; entry < 100; ++entry)
        file.ReadString(static_cast<s16>(first + entry), text.data(), 255);
}

void ReadVersion(const COpenResourceFile& file)
{
    u16 major = 0, minor = 0, revision = 0, internal = 0;
    CFileVersion::EStage stage{};
    file.MacGetFileVersion(&major, &minor, &revision, &internal, &stage);
    file.GetFileVersion();
    file.GetVostraneFileVersion();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    const auto image = NSPlatform::CResourceFileImage::Parse(bytes, error);
    const COpenImage open(bytes);
    if ((image != nullptr) != open.IsOpen())
        NSFuzz::Fail("the resource manager and the image disagree about the file");
    if (image == nullptr)
        return 0;

    // The application borrows the current file: the input is the program's own.
    CLowLevelApplication application("Fuzz", CApplication::GetFileSpecForCurrentApplication());
    const COpenResourceFile& file = *application.GetResourceFile();
    for (const auto& entry : image->Entries())
    {
        const std::string type = NSPlatform::ResourceTypeToText(entry.fType);
        const s16 id = entry.fId;
        if (type == "VSTR" || type == "VALR" || type == "VMNU")
            Refusable([&] { ReadStrings(type.c_str(), id); });
        else if (type == "DLOG")
            Refusable([&] { CDialogResource dialog(nullptr, id); });
        else if (type == "ALRT")
            Refusable([&] { CDialogResource::FromAlert(id); });
        else if (type == "STR#")
            Refusable([&] { ReadStringList(file, id); });
        else if (type == "vers")
            Refusable([&] { ReadVersion(file); });
    }
    return 0;
}
