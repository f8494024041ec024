/*
 * Writes and reads the module list of one patch area as one tagged chunk on a bit stream. The two
 * methods mirror each other field by field, so a change of width or order in one needs the same
 * change in the other. CStreamSizer brackets both: begun before the first field and closed after
 * the last.
 */
#include "portable/File/NSFile_V11/CModuleData_11.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <algorithm>

namespace NSFile_V11
{
namespace
{
// Fixed bits of an entry: 8 + 8 + 7 + 7 + 8 + 1 + 1 + 6 + 4 = 50; part selectors come on top.
constexpr std::uint64_t kModuleBits = 50;
}

void CModuleData_11::WriteStream(CBitStream& stream) const
{
    CStreamSizer sizer = CStreamSizer::BeginWrite(stream, kTag);
    stream.PutUBits(2, static_cast<unsigned char>(fContext));
    const std::size_t count = std::min(fModules.size(), kMaxModules);
    stream.PutUBits(8, static_cast<unsigned char>(count));
    auto it = fModules.begin();
    for (std::size_t i = 0; i < count; ++i, ++it)
    {
        const CModuleDumpItem& item = *it;
        stream.PutUBits(8, item.fType);
        stream.PutUBits(8, item.fId);
        stream.PutUBits(7, item.fColumn);
        stream.PutUBits(7, item.fRow);
        stream.PutUBits(8, static_cast<unsigned char>(item.fColor));
        stream.PutBit(item.fBandWidth == kAudioRate);
        stream.PutBit(item.fLocked);
        stream.ZeroPad(6);
        // The 4-bit count ends at 15: of 20 selectors the last five are left out.
        const std::size_t selectors = std::min(item.fPartSelectors.size(), kMaxPartSelectors);
        stream.PutUBits(4, static_cast<unsigned char>(selectors));
        for (std::size_t s = 0; s < selectors; ++s)
        {
            stream.PutUBits(6, item.fPartSelectors[s]);
        }
    }
    sizer.WriteSizeAtTag();
}

void CModuleData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, kTag);
    fContext = static_cast<NSFile_V7::EContext>(CLimit::Clamp(stream.GetUBits(2), 2));
    const unsigned count = stream.GetUBits(8);
    sizer.CheckFits(count, kModuleBits);
    for (unsigned i = 0; i < count; ++i)
    {
        CModuleDumpItem item;
        item.fType = stream.GetUBits(8);
        item.fId = stream.GetUBits(8);
        item.fColumn = stream.GetUBits(7);
        item.fRow = stream.GetUBits(7);
        item.fColor = static_cast<EModuleColor>(stream.GetUBits(8));
        item.fBandWidth = stream.GetBit() ? kAudioRate : kControlRate;
        item.fLocked = stream.GetBit();
        stream.SkipBits(6);
        const unsigned selectors = stream.GetUBits(4);
        // The check above covered only the 50 fixed bits per module, so each entry's selectors are
        // checked once their number is known.
        sizer.CheckFits(selectors, 6);
        for (unsigned s = 0; s < selectors; ++s)
        {
            item.fPartSelectors.push_back(stream.GetUBits(6));
        }
        fModules.push_back(std::move(item));
    }
    sizer.VerifySize();
}
} // namespace NSFile_V11
