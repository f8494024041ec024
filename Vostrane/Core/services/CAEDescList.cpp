/*
 * Reads file locations out of a borrowed list of descriptors. GetIndexAsFileSpec relies on Count
 * for its bounds, then unpacks the item's bytes through a memory stream.
 */
#include "Vostrane/Core/services/CAEDescList.h"

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/files/FileSpecPacking.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <algorithm>

namespace NSVostrane
{

CAEDescList::CAEDescList(const std::vector<NSPlatform::SAEDesc>* list, bool) : fList(list) {}

u16 CAEDescList::Count() const
{
    if (fList == nullptr)
        return 0;
    // Limited rather than just cast: 65536 items would otherwise count as 0.
    return static_cast<u16>(std::min<std::size_t>(fList->size(), 0xFFFF));
}

bool CAEDescList::GetIndexAsFileSpec(u16 index, NSPlatform::SFileSpec& out) const
{
    // This also covers a null list, whose count is 0, so the list is dereferenced only when there
    // is one.
    if (index >= Count())
        throw XBase();
    const NSPlatform::SAEDesc& item = (*fList)[index];
    if (item.fType != NSPlatform::kAEFileSpecType || item.fData.empty())
        throw XBase();
    // A private copy: the stream reads through a block it may write to.
    std::vector<u8> bytes = item.fData;
    CMemoryMedia media(static_cast<TMediaPos>(bytes.size()), bytes.data());
    NSPlatform::SFileSpec spec = ReadFSSpec(&media);
    if (media.GetPos() != media.GetSize())
        throw XBadFormat();
    // Assigned after all checks, so a failure leaves the caller's value untouched.
    out = std::move(spec);
    return true;
}

} // namespace NSVostrane
