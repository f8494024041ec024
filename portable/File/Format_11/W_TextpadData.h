#pragma once

#include "portable/File/Format_11/W_Base.h"

#include <string_view>

namespace Format_11
{
// Writes section 0x6f (layout at R_TextpadData): WrBegin, WrTextpad,
// WrEnd. A text over 1,024 characters is refused.
class W_TextpadData : public W_Base
{
public:
    static constexpr std::size_t kMaxLength = 1024;

    explicit W_TextpadData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    // Writes every character of the view.
    void WrTextpad(std::string_view text);
};
} // namespace Format_11
