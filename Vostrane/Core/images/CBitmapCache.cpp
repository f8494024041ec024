/*
 * Keeps decoded bitmaps in a list of records, each pairing an id with the bitmap it owns. Loading
 * goes through CBitmapUtils and ends in Register, while lookups and single flushes walk the list
 * from the front comparing ids.
 */
#include "Vostrane/Core/images/CBitmapCache.h"

#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CBitmapUtils.h"

namespace NSVostrane
{

CBitmapCache::CRegisteredBitmap::CRegisteredBitmap(std::unique_ptr<CABCBitmap> bitmap,
                                                   const TBitmapID& id)
    : fBitmapID(id), fBitmap(std::move(bitmap))
{
}

CBitmapCache::CRegisteredBitmap::~CRegisteredBitmap() = default;

CBitmapCache::CBitmapCache() = default;

CBitmapCache::~CBitmapCache()
{
    FlushAll();
}

void CBitmapCache::Register(std::unique_ptr<CABCBitmap> bitmap, const TBitmapID& id)
{
    fBitmapList.push_back(std::make_unique<CRegisteredBitmap>(std::move(bitmap), id));
}

CABCBitmap* CBitmapCache::Find(const TBitmapID& id) const
{
    for (const auto& record : fBitmapList)
        if (record->fBitmapID.IsEqual(id))
            return record->fBitmap.get();
    return nullptr;
}

void CBitmapCache::Flush(const TBitmapID& id)
{
    for (auto it = fBitmapList.begin(); it != fBitmapList.end(); ++it)
        if ((*it)->fBitmapID.IsEqual(id))
        {
            // Erasing destroys the record and its bitmap and invalidates the iterator, so the loop
            // must be left at once.
            fBitmapList.erase(it);
            return;
        }
}

void CBitmapCache::FlushAll()
{
    fBitmapList.clear();
}

CABCBitmap* CBitmapCache::LoadAndRegisterFromJPEGResource(const CBitmapDest* dest,
                                                          const TBitmapID& id)
{
    std::unique_ptr<CABCBitmap> bitmap = CBitmapUtils::LoadBitmapFromJPEGResource(dest, id);
    // The raw pointer is taken before the move, which leaves the local pointer empty; the object
    // itself stays where it is.
    CABCBitmap* result = bitmap.get();
    Register(std::move(bitmap), id);
    return result;
}

} // namespace NSVostrane
