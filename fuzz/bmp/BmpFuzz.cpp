// A BMP read into a 32-bit bitmap, from a media over exactly its bytes. The
// reader refuses other data with XBadFormat and passes the media's failures
// on: the framework's XBase family.

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NSFuzz::CExactBytes bytes(data, size);
    NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(bytes.Size()), bytes.Data());
    try
    {
        NSVostrane::CBMPUtils::UnpackBMPTo32Bit(&media);
    }
    catch (const NSVostrane::XBase&)
    {
    }
    return 0;
}
