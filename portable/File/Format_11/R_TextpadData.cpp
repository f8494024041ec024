/*
 * Collects the body's bytes into a reused string and hands it on in one call.
 */
#include "portable/File/Format_11/R_TextpadData.h"

namespace Format_11
{
R_Base::EBody R_TextpadData::ReadBody(CBitStreamI& stream)
{
    const std::uint32_t length = GetBodyBytes();
    fText.clear();
    for (std::uint32_t i = 0; i < length; ++i)
    {
        const std::uint8_t c = stream.Rd_U8();
        if (c == 0)
        {
            break;
        }
        fText.push_back(static_cast<char>(c));
    }
    // When a zero byte ended the loop, length still counts it and whatever follows.
    RdTextpad(fText, static_cast<std::uint16_t>(length));
    return EBody::kRead;
}
} // namespace Format_11
