#pragma once

#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

// The name of an image: its resource id and its owner (0 for a framework
// image, a "JPEG" resource; non-zero for one of the application's own). The
// bitmap cache's key: two ids are equal when all three fields are.
class TBitmapID
{
public:
    explicit TBitmapID(u32 id) : fBitmapID(id) {}
    TBitmapID(u32 id, u32 forApp) : fBitmapID(id), fForApp(forApp) {}

    bool IsEqual(const TBitmapID& other) const
    {
        return fBitmapID == other.fBitmapID && fForApp == other.fForApp &&
               fReservedByVostrane == other.fReservedByVostrane;
    }
    friend bool operator==(const TBitmapID&, const TBitmapID&) = default;
    bool IsVostraneBitmap() const { return false; }
    u32 GetID() const { return fBitmapID; }
    u32 GetForApp() const { return fForApp; }

    u32 fBitmapID = 0;
    u32 fForApp = 0;
    u32 fReservedByVostrane = 0; // always 0
};

} // namespace NSVostrane
