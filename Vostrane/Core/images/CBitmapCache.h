#pragma once

#include "Vostrane/Core/images/TBitmapID.h"

#include <memory>
#include <vector>

namespace NSVostrane
{

class CABCBitmap;
class CBitmapDest;

// The application's decoded images by id, in order of registration. A bitmap
// handed to the cache belongs to it until a flush deletes it; pointers
// returned stay valid until then. Equal ids may be registered twice: lookups
// and flushes take the first. Main thread only.
class CBitmapCache
{
public:
    // One registration; owns its bitmap.
    class CRegisteredBitmap
    {
    public:
        CRegisteredBitmap(std::unique_ptr<CABCBitmap> bitmap, const TBitmapID& id);
        ~CRegisteredBitmap();

        TBitmapID fBitmapID;
        std::unique_ptr<CABCBitmap> fBitmap;
    };

    CBitmapCache();
    ~CBitmapCache();
    CBitmapCache(const CBitmapCache&) = delete;
    CBitmapCache& operator=(const CBitmapCache&) = delete;

    // Appends (id, bitmap); the cache now owns the bitmap.
    void Register(std::unique_ptr<CABCBitmap> bitmap, const TBitmapID& id);
    // The first registered bitmap of the id, or none.
    CABCBitmap* Find(const TBitmapID& id) const;
    // Deletes the first registration of the id with its bitmap; nothing when
    // there is none.
    void Flush(const TBitmapID& id);
    // Deletes every registration and its bitmap.
    void FlushAll();
    // Decodes the id's "JPEG" resource for the target, registers the bitmap
    // under the id and returns it; the loading's exceptions pass on and
    // nothing is registered then.
    CABCBitmap* LoadAndRegisterFromJPEGResource(const CBitmapDest* dest, const TBitmapID& id);

    std::size_t CountItems() const { return fBitmapList.size(); }

private:
    std::vector<std::unique_ptr<CRegisteredBitmap>> fBitmapList;
};

} // namespace NSVostrane
