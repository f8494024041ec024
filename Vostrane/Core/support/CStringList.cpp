/*
 * Keeps the newest lines of text in one block of equal slots. A running count of all writes picks
 * the slot to fill next, gives the number of lines held and locates a line counted back from the
 * newest, so reads and writes depend on that one count.
 */
#include "Vostrane/Core/support/CStringList.h"

#include <algorithm>
#include <cstring>

namespace NSVostrane
{

CStringList::CStringList(u16 capacity, long maxLength)
    : fCapacity(capacity), fMaxLength(static_cast<s32>(std::clamp<long>(maxLength, 0, 0x7FFFFFFF)))
{
    const std::size_t size = std::size_t(fCapacity) * (std::size_t(fMaxLength) + 1);
    // At least one byte is allocated, so the pointer is never null, even for a capacity of 0.
    fLines = std::make_unique<char[]>(size > 0 ? size : 1);
}

char* CStringList::Buffer(s32 index) const
{
    return fLines.get() + std::size_t(index) * (std::size_t(fMaxLength) + 1);
}

void CStringList::AddString(const char* text)
{
    if (fCapacity == 0)
        return;
    char* line = Buffer(fTotalWriteCount % fCapacity);
    const std::size_t length = text != nullptr ? strnlen(text, std::size_t(fMaxLength)) : 0;
    if (length > 0)
        std::memcpy(line, text, length);
    line[length] = 0;
    ++fTotalWriteCount;
}

const char* CStringList::GetString(long n) const
{
    if (n < 0 || n >= CountStrings())
        return "";
    // With capacity 4 and 6 writes, n = 0 gives slot 1, the newest, and n = 3 gives slot 2, the
    // oldest still held.
    return Buffer(static_cast<s32>((fTotalWriteCount - n - 1) % fCapacity));
}

void CStringList::GetString(long n, char* out) const
{
    const char* line = GetString(n);
    const std::size_t length = strnlen(line, std::size_t(fMaxLength));
    std::memcpy(out, line, length);
    out[length] = 0;
}

s32 CStringList::CountStrings() const
{
    return std::min(fTotalWriteCount, fCapacity);
}

void CStringList::Clear()
{
    fTotalWriteCount = 0;
    if (fCapacity > 0)
        std::memset(fLines.get(), 0, std::size_t(fCapacity) * (std::size_t(fMaxLength) + 1));
}

} // namespace NSVostrane
