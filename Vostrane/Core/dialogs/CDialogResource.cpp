/*
 * Turns a dialog or alert template and its item list into a layout held in memory. The template is
 * unpacked first because it names the item list; ReadItemList then walks that list from front to
 * back, as each item's size tells where the next one starts. Failures leave as exceptions, so a
 * caller never gets a half-read layout.
 */
#include "Vostrane/Core/dialogs/CDialogResource.h"

#include "Vostrane/Core/alerts/CMacAlertImage.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/dialogs/CMacDialogImage.h"
#include "Vostrane/Core/dialogs/CMacDialogItemInfo.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <cstring>
#include <string_view>

namespace NSVostrane
{

namespace
{

const COpenResourceFile* ApplicationResources()
{
    const CLowLevelApplication* application = CLowLevelApplication::Get();
    if (application == nullptr)
        throw XBase();
    return application->GetResourceFile();
}

} // namespace

CDialogResource::CDialogResource(const CABCWindow*, s16 id)
{
    CMacDialogImage image;
    {
        // The block frees the template's bytes before the item list is read; image holds its own
        // copies.
        const std::unique_ptr<CMemoryMedia> bytes = ApplicationResources()->Read("DLOG", id);
        image.Unpack(bytes->GetBufferPtr(), bytes->GetSize());
    }
    fClientRect = image.fRect;
    // The title, cut to what fTitle holds; fTitle stays terminated.
    const std::string_view title(image.fTitle);
    title.copy(fTitle, kMaxTitleLength);
    ReadItemList(image.fItemsID);
}

std::unique_ptr<CDialogResource> CDialogResource::FromAlert(s16 id)
{
    CMacAlertImage image;
    {
        const std::unique_ptr<CMemoryMedia> bytes = ApplicationResources()->Read("ALRT", id);
        image.Unpack(bytes->GetBufferPtr(), bytes->GetSize());
    }
    // The default constructor is private, so std::make_unique could not call it.
    std::unique_ptr<CDialogResource> resource(new CDialogResource());
    resource->fClientRect = image.fRect;
    resource->ReadItemList(image.fItemsID);
    return resource;
}

void CDialogResource::ReadItemList(s16 itemsId)
{
    const std::unique_ptr<CMemoryMedia> list = ApplicationResources()->Read("DITL", itemsId);
    const u8* bytes = list->GetBufferPtr();
    const s32 size = list->GetSize();
    if (size < 2)
        throw XBadFormat();
    // The list stores its count less one: bytes 4, 0 mean five items, and 0xFFFF wraps to 0, an
    // empty list.
    const u16 count = static_cast<u16>((bytes[0] | (bytes[1] << 8)) + 1);
    s32 position = 2;
    for (u16 i = 0; i < count; ++i)
    {
        // Also catches a position one past the end, left when an item's padding byte is missing
        // but another item should follow.
        if (position >= size)
            throw XBadFormat();
        // Made anew for each item, because Unpack leaves some fields at their defaults and old
        // values would carry over.
        CMacDialogItemInfo item;
        const u16 taken = item.Unpack(bytes + position, size - position, i);
        fItemInfoList.push_back(std::make_unique<CDialogItemInfo>(
            item.fRect, item.fType, item.fItemID, item.fEnableFlag, item.fString,
            item.fContentsResourceID));
        position += taken;
    }
}

// Defined here because the header only forward-declares CDialogItemInfo, and deleting the items
// needs the full type.
CDialogResource::~CDialogResource() = default;

void CDialogResource::GetTitle(char* out) const
{
    std::memcpy(out, fTitle, sizeof fTitle);
}

CDialogItemInfo* CDialogResource::GetDialogItemInfo(s16 itemId) const
{
    for (const auto& item : fItemInfoList)
        if (item->fItemID == static_cast<u16>(itemId))
            return item.get();
    return nullptr;
}

} // namespace NSVostrane
