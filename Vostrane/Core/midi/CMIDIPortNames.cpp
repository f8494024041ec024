/*
 * Copies a port's two names into fixed buffers and compares them by content, case included.
 */
#include "Vostrane/Core/midi/CMIDIPortNames.h"

#include <cstring>

namespace NSVostrane
{

namespace
{

void CopyName(char* out, const char* in, int max)
{
    // strncat appends to an existing string and adds the zero itself, hence the buffers of max + 1
    // characters.
    out[0] = '\0';
    if (in != nullptr)
        std::strncat(out, in, static_cast<std::size_t>(max));
}

} // namespace

void CMIDIPortNames::Set(const char* name, const char* secondName)
{
    CopyName(fName, name, kMaxNameLength);
    CopyName(fSecondName, secondName, kMaxNameLength);
}

bool CMIDIPortNames::IsEqual(const CMIDIPortNames& other) const
{
    return std::strcmp(fName, other.fName) == 0 && std::strcmp(fSecondName, other.fSecondName) == 0;
}

} // namespace NSVostrane
