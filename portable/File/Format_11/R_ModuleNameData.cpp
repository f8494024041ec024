#include "portable/File/Format_11/R_ModuleNameData.h"

#include <array>

namespace Format_11
{
R_Base::EBody R_ModuleNameData::ReadBody(CBitStreamI& stream)
{
    RdContext(static_cast<NSFile_V7::EContext>(stream.Rd_U(2)));
    stream.Rd_U(6);
    const unsigned count = stream.Rd_U8();
    // A name entry is at least its id and one byte.
    if (!Fits(stream, count, 16))
    {
        return EBody::kRefused;
    }
    std::array<char, kMaxNameLength + 1> buffer{};
    for (unsigned i = 0; i < count; ++i)
    {
        const std::uint8_t module = stream.Rd_U8();
        RdName(module, ReadName(stream, buffer));
    }
    return EBody::kRead;
}
} // namespace Format_11
