#pragma once

#include "Vostrane/Core/app/ApplicationResources.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CBitmapCache.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "tests/support/CRunningTestApplication.h"

#include <memory>

namespace NSTestSupport
{

// A running test application that finds images as the editor does: the
// cached bitmap; else, for one of the application's own ids, the "VMTB"
// resource of that number unpacked as a 24-bit BMP into a 32-bit bitmap and
// cached; else the framework's JPEG resource.
class CEditorTestApplication : public CRunningTestApplication
{
public:
    using CRunningTestApplication::CRunningTestApplication;

    NSVostrane::CABCBitmap* GetBitmap(const NSVostrane::CBitmapDest* dest,
                                      const NSVostrane::TBitmapID& id) override
    {
        NSVostrane::CBitmapCache* cache = GetBitmapCache();
        if (cache == nullptr)
            throw NSVostrane::XInternalError();
        if (NSVostrane::CABCBitmap* cached = cache->Find(id))
            return cached;
        if (id.GetForApp() == 0)
            return cache->LoadAndRegisterFromJPEGResource(dest, id);
        std::unique_ptr<NSVostrane::CMemoryMedia> media =
            NSVostrane::ReadApplicationResource("VMTB", static_cast<NSVostrane::s16>(id.GetID()));
        std::unique_ptr<NSVostrane::CBitmap32> bitmap =
            NSVostrane::CBMPUtils::UnpackBMPTo32Bit(media.get());
        NSVostrane::CABCBitmap* shown = bitmap.get();
        cache->Register(std::move(bitmap), id);
        return shown;
    }
};

} // namespace NSTestSupport
