/*
 * Decodes the modules of one area, giving two callbacks per module: the fixed fields first, then
 * the selector values.
 */
#include "portable/File/Format_11/R_ModuleData.h"

#include <array>

namespace Format_11
{
namespace
{
// The size of a module without selectors: 8 + 8 + 7 + 7 + 8 + 1 + 1 + 6 + 4.
constexpr std::uint64_t kModuleBits = 50;
}

R_Base::EBody R_ModuleData::ReadBody(CBitStreamI& stream)
{
    RdContext(static_cast<NSFile_V7::EContext>(stream.Rd_U(2)));
    const unsigned count = stream.Rd_U8();
    if (!Fits(stream, count, kModuleBits))
    {
        return EBody::kRefused;
    }
    for (unsigned i = 0; i < count; ++i)
    {
        SModule module;
        module.fType = stream.Rd_U(8);
        module.fModuleId = stream.Rd_U(8);
        module.fColumn = stream.Rd_U(7);
        module.fRow = stream.Rd_U(7);
        module.fColor = stream.Rd_U(8);
        module.fBandWidth = stream.Rd_U(1);
        module.fLocked = stream.Rd_U(1);
        stream.Rd_U(6);
        RdModule(module);
        const unsigned selectors = stream.Rd_U(4);
        // The 4-bit count is at most 15, which is kMaxSelectors, so the index stays in range.
        std::array<std::uint8_t, kMaxSelectors> values{};
        for (unsigned s = 0; s < selectors; ++s)
        {
            values[s] = static_cast<std::uint8_t>(stream.Rd_U(6));
        }
        RdSelectorValue(std::span<const std::uint8_t>(values.data(), selectors));
        // Tested after both callbacks, so an Abort made in RdModule still lets this module's
        // selectors be read and reported.
        if (IsAborted())
        {
            return EBody::kAborted;
        }
    }
    return EBody::kRead;
}
} // namespace Format_11
