// JPEG data decoded to each target depth the decoder supports: 32 and 16
// bits direct, and 8 bits quantised to a target's colours. The decoder
// refuses bad data with XBadFormat.

#include "Vostrane/Core/draw/CPalette.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CBitmapDest.h"
#include "Vostrane/Core/images/CJPEGDecoder.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "fuzz/FuzzSupport.h"

#include <vector>

using namespace NSVostrane;

namespace
{

// An 8-bit target whose given colours are a ramp of greys and hues.
const CBitmapDest& EightBitTarget()
{
    static const CPalette palette = []
    {
        std::vector<CRGBColor> colours(CPalette::kGivenColors);
        for (std::size_t i = 0; i < colours.size(); ++i)
        {
            const u16 level = static_cast<u16>(i * 0x0111);
            colours[i] = CRGBColor(static_cast<u16>(level * (i % 3 != 0)),
                                   static_cast<u16>(level * (i % 3 != 1)),
                                   static_cast<u16>(level * (i % 3 != 2)));
        }
        return CPalette(colours.data());
    }();
    static const CBitmapDest target(8, &palette);
    return target;
}

template <class TDecode> void Decode(const std::uint8_t* data, std::size_t size, TDecode decode)
{
    NSFuzz::CExactBytes bytes(data, size);
    try
    {
        CJPEGDecoder decoder(bytes.Data(), static_cast<s32>(bytes.Size()));
        decode(decoder);
    }
    catch (const XBase&)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Decode(data, size, [](CJPEGDecoder& decoder) { decoder.DecodeToDirectPixel(32); });
    Decode(data, size, [](CJPEGDecoder& decoder) { decoder.DecodeToDirectPixel(16); });
    Decode(data, size, [](CJPEGDecoder& decoder) { decoder.DecodeTo8Bit(&EightBitTarget()); });
    return 0;
}
