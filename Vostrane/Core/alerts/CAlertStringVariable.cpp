/*
 * Copies a variable's text into its fixed buffer, replacing the characters that have a meaning in
 * alert scripts. Null text gives an empty string.
 */
#include "Vostrane/Core/alerts/CAlertStringVariable.h"

namespace NSVostrane
{

void CAlertStringVariable::Assign(const char* text)
{
    int length = 0;
    for (; text != nullptr && text[length] != 0 && length < kMaxLength; ++length)
    {
        char c = text[length];
        if (c == ']')
            c = ')';
        else if (c == '[')
            c = '(';
        else if (c == '^')
            c = '~';
        fText[length] = c;
    }
    fText[length] = 0;
}

} // namespace NSVostrane
