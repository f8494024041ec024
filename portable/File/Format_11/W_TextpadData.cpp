/*
 * Writes a text with neither terminator nor count; the length Epilog stores gives its size.
 */
#include "portable/File/Format_11/W_TextpadData.h"

#include "portable/File/Format_11/R_TextpadData.h"
#include "portable/Utility/XMStreamOverflow.h"

namespace Format_11
{
void W_TextpadData::WrBegin()
{
    Prolog(R_TextpadData::kTag);
}

void W_TextpadData::WrTextpad(std::string_view text)
{
    if (text.size() > kMaxLength)
    {
        throw XMStreamOverflow();
    }
    for (const char c : text)
    {
        // Without the cast, a negative char would widen to a value Put refuses.
        Put(static_cast<std::uint8_t>(c), 8);
    }
}

void W_TextpadData::WrEnd()
{
    Epilog();
}
} // namespace Format_11
