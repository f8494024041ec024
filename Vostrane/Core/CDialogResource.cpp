/*
 * Loads a dialog from the application's resource file. The DLOG resource gives the client
 * rectangle, the title and the id of a DITL resource, whose items are unpacked into an owned list.
 * The constructor does all the reading, so the getters only look at finished data.
 */
#include "Vostrane/Core/CDialogResource.h"

#include "Vostrane/Core/CDialogItemInfo.h"
#include "Vostrane/Core/CLowLevelApplication.h"
#include "Vostrane/Core/CMacDialogImage.h"
#include "Vostrane/Core/CMacDialogItemInfo.h"
#include "Vostrane/Core/CMemoryMedia.h"
#include "Vostrane/Core/COpenResourceFile.h"
#include "Vostrane/Core/Exceptions.h"

#include <cstring>

namespace NSVostrane
{

CDialogResource::CDialogResource(const CABCWindow*, s16 id)
{
    const CLowLevelApplication* application = CLowLevelApplication::Get();
    if (application == nullptr)
        throw XBase();
    const COpenResourceFile* file = application->GetResourceFile();

    CMacDialogImage image;
    {
        const std::unique_ptr<CMemoryMedia> bytes = file->Read("DLOG", id);
        image.Unpack(bytes->GetBufferPtr(), bytes->GetSize());
    }
    fClientRect = image.fRect;
    std::strncpy(fTitle, image.fTitle, kMaxTitleLength);

    const std::unique_ptr<CMemoryMedia> list = file->Read("DITL", image.fItemsID);
    const u8* bytes = list->GetBufferPtr();
    const s32 size = list->GetSize();
    if (size < 2)
        throw XBadFormat();
    // The list stores its item count minus one, low byte first: bytes 04 00 mean 5 items, and FF
    // FF wraps to 0 in 16 bits.
    const u16 count = static_cast<u16>((bytes[0] | (bytes[1] << 8)) + 1);
    s32 position = 2;
    for (u16 i = 0; i < count; ++i)
    {
        if (position >= size)
            throw XBadFormat();
        CMacDialogItemInfo item;
        const u16 taken = item.Unpack(bytes + position, size - position, i);
        fItemInfoList.push_back(std::make_unique<CDialogItemInfo>(
            item.fRect, item.fType, item.fItemID, item.fEnableFlag, item.fString,
            item.fContentsResourceID));
        position += taken;
    }
}

CDialogResource::~CDialogResource() = default;

void CDialogResource::GetTitle(char* out) const
{
    std::memcpy(out, fTitle, sizeof fTitle);
}

// The first item with the id wins, and null means no match. The list keeps ownership, so the
// pointer must not outlive this object.
CDialogItemInfo* CDialogResource::GetDialogItemInfo(s16 itemId) const
{
    for (const auto& item : fItemInfoList)
        if (item->fItemID == static_cast<u16>(itemId))
            return item.get();
    return nullptr;
}

} // namespace NSVostrane
