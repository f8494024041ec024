#pragma once

#include "portable/File/Format_11/R_Base.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Format_11
{
// Section 0x6f, the patch's text: its characters, 8 bits each, without a
// terminator; the length field is the character count. The reader stops at
// a zero byte (consumed), so a text with a zero inside hands the text up to
// it and then fails the length check.
class R_TextpadData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x6f;

    R_TextpadData() : R_Base(kTag) {}

protected:
    // The text as read and the section's length in bytes; the view lasts
    // for the call.
    virtual void RdTextpad(std::string_view /*text*/, std::uint16_t /*count*/) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;

    std::string fText; // reused between sections
};
} // namespace Format_11
