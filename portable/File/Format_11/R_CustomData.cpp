/*
 * Decodes the byte blocks of one area's modules, checking the module count up front and each
 * block's length as it is met.
 */
#include "portable/File/Format_11/R_CustomData.h"

#include <array>

namespace Format_11
{
R_Base::EBody R_CustomData::ReadBody(CBitStreamI& stream)
{
    RdContext(static_cast<NSFile_V7::EContext>(stream.Rd_U(2)));
    const unsigned count = stream.Rd_U8();
    if (!Fits(stream, count, 16))
    {
        return EBody::kRefused;
    }
    // An 8-bit length is at most 255, so each block fits. The buffer is reused, so RdCustom must
    // copy bytes it wants to keep.
    std::array<std::uint8_t, 255> bytes{};
    for (unsigned i = 0; i < count; ++i)
    {
        const std::uint8_t module = stream.Rd_U8();
        const unsigned length = stream.Rd_U8();
        if (!Fits(stream, length, 8))
        {
            return EBody::kRefused;
        }
        for (unsigned b = 0; b < length; ++b)
        {
            bytes[b] = stream.Rd_U8();
        }
        RdCustom(module, std::span<const std::uint8_t>(bytes.data(), length));
    }
    return EBody::kRead;
}
} // namespace Format_11
