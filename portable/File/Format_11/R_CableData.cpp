/*
 * Decodes the cables of one area: the context goes out first, then one RdCable per entry once the
 * count is known to fit.
 */
#include "portable/File/Format_11/R_CableData.h"

namespace Format_11
{
namespace
{
// Colour 3, first end 8 + 6 + 1, second end 8 + 6.
constexpr std::uint64_t kCableBits = 32;
}

R_Base::EBody R_CableData::ReadBody(CBitStreamI& stream)
{
    RdContext(static_cast<NSFile_V7::EContext>(stream.Rd_U(2)));
    // The count starts on a byte boundary of the stream.
    stream.Rd_U((8 - stream.GetPos() % 8) % 8);
    const unsigned count = stream.Rd_U16();
    if (!Fits(stream, count, kCableBits))
    {
        return EBody::kRefused;
    }
    for (unsigned i = 0; i < count; ++i)
    {
        const auto colour = static_cast<std::uint8_t>(stream.Rd_U(3));
        SConnector first;
        first.fModuleId = stream.Rd_U8();
        first.fConnector = static_cast<std::uint8_t>(stream.Rd_U(6));
        first.fIsOutput = static_cast<std::uint8_t>(stream.Rd_U(1));
        SConnector second;
        // No direction bit is stored for this end, so fIsOutput keeps its default of 0.
        second.fModuleId = stream.Rd_U8();
        second.fConnector = static_cast<std::uint8_t>(stream.Rd_U(6));
        RdCable(first, second, colour);
    }
    return EBody::kRead;
}
} // namespace Format_11
