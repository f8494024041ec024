/*
 * Gathers resources and writes them as one resource file: header, sorted index, then data. Add
 * enforces the limits of the format's fields and keeps fTotal at the exact size of the file, so
 * Bytes needs no checks of its own. Bytes sorts pointers and leaves the items in the order they
 * were added, so more can be added afterwards.
 */
#include "platform/resources/CResourceFileWriter.h"

#include "platform/resources/CResourceFileImage.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace NSPlatform
{

namespace
{

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

} // namespace

bool CResourceFileWriter::Add(std::uint32_t type, std::int16_t id, const std::string& name,
                              std::vector<std::uint8_t> data)
{
    if (name.size() > 255 || fItems.size() >= 65535)
        return false;
    for (const SItem& item : fItems)
        if (item.fType == type && item.fId == id)
            return false;
    // An index entry takes 15 bytes besides its name: type 4, id 2, name length 1, offset 4,
    // length 4. A resource named "abc" with 10 bytes of data adds 28.
    const std::uint64_t added = 15 + name.size() + data.size();
    if (fTotal + added > std::numeric_limits<std::uint32_t>::max())
        return false;
    fTotal += added;
    fItems.push_back(SItem{type, id, name, std::move(data)});
    return true;
}

std::vector<std::uint8_t> CResourceFileWriter::Bytes() const
{
    std::vector<const SItem*> order;
    for (const SItem& item : fItems)
        order.push_back(&item);
    std::sort(order.begin(), order.end(),
              [](const SItem* a, const SItem* b)
              { return a->fType != b->fType ? a->fType < b->fType : a->fId < b->fId; });

    // Data starts behind the header and the complete index. Two unnamed resources of 10 and 5
    // bytes give 8 + 30 = 38, so their data lies at 38 and 48 and the file ends at 53.
    std::uint32_t offset = 8;
    for (const SItem* item : order)
        offset += static_cast<std::uint32_t>(15 + item->fName.size());

    std::vector<std::uint8_t> out;
    out.reserve(fTotal);
    PutBig(out, CResourceFileImage::kMagic, 4);
    PutBig(out, CResourceFileImage::kFormatVersion, 2);
    PutBig(out, static_cast<std::uint32_t>(order.size()), 2);
    for (const SItem* item : order)
    {
        PutBig(out, item->fType, 4);
        PutBig(out, static_cast<std::uint16_t>(item->fId), 2);
        PutBig(out, static_cast<std::uint32_t>(item->fName.size()), 1);
        out.insert(out.end(), item->fName.begin(), item->fName.end());
        PutBig(out, offset, 4);
        PutBig(out, static_cast<std::uint32_t>(item->fData.size()), 4);
        offset += static_cast<std::uint32_t>(item->fData.size());
    }
    // Must follow the same order as the index loop, or the offsets written there would point at
    // other resources' data.
    for (const SItem* item : order)
        out.insert(out.end(), item->fData.begin(), item->fData.end());
    return out;
}

} // namespace NSPlatform
