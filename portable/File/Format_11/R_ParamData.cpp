/*
 * Decodes parameter values module by module: RdModule announces the id and count, then RdParam
 * delivers one set of values per setting.
 */
#include "portable/File/Format_11/R_ParamData.h"

#include <array>

namespace Format_11
{
R_Base::EBody R_ParamData::ReadBody(CBitStreamI& stream)
{
    RdContext(static_cast<NSFile_V7::EContext>(stream.Rd_U(2)));
    const unsigned modules = stream.Rd_U8();
    const unsigned settings = stream.Rd_U8();
    // A module is at least its id, its count and one id per setting.
    if (!Fits(stream, modules, 15 + 8 * std::uint64_t(settings)))
    {
        return EBody::kRefused;
    }
    // The 7-bit count cannot exceed kMaxParams. Each setting overwrites the buffer, so the span's
    // values hold only during the callback.
    std::array<std::uint8_t, kMaxParams> values{};
    for (unsigned m = 0; m < modules; ++m)
    {
        const std::uint8_t module = stream.Rd_U8();
        const auto count = static_cast<std::uint8_t>(stream.Rd_U(7));
        // The parameter count is now known, so the check is repeated with it: 2 settings of 10
        // parameters need 2 * (8 + 70) = 156 bits.
        if (!Fits(stream, settings, 8 + 7 * std::uint64_t(count)))
        {
            return EBody::kRefused;
        }
        RdModule(module, count);
        for (unsigned s = 0; s < settings; ++s)
        {
            const std::uint8_t setting = stream.Rd_U8();
            for (unsigned p = 0; p < count; ++p)
            {
                values[p] = static_cast<std::uint8_t>(stream.Rd_U(7));
            }
            RdParam(setting, std::span<const std::uint8_t>(values.data(), count));
            // An abort leaves the module's remaining settings unread.
            if (IsAborted())
            {
                return EBody::kAborted;
            }
        }
    }
    return EBody::kRead;
}
} // namespace Format_11
