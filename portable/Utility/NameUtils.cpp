/*
 * Holds the table of permitted name characters and tests a character by searching it, so both
 * share one list.
 */
#include "portable/Utility/NameUtils.h"

#include <string_view>

namespace NameUtils
{

const char kVelorixChars[] = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                             "abcdefghijklmnopqrstuvwxyz{|}";

bool IsVelorixChar(char c)
{
    return c != '\0' && std::string_view(kVelorixChars).find(c) != std::string_view::npos;
}

} // namespace NameUtils
