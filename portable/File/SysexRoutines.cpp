/*
 * Packs 7-bit dump data into full bytes, and builds and reads the fixed-size header of a patch
 * dump.
 */
#include "portable/File/SysexRoutines.h"

#include <algorithm>
#include <numeric>

namespace
{
constexpr std::size_t kNameOffset = 3;
constexpr std::size_t kNameLength = 16;
constexpr std::size_t kSumOffset = 35;
} // namespace

unsigned short Convert7To8(const unsigned char* input, unsigned short count, unsigned char* output,
                           std::size_t capacity)
{
    std::size_t written = 0;
    unsigned shift = 1;
    for (unsigned short i = 0; i < count; ++i)
    {
        // The previous output byte, made with shift 7, already took all seven bits of this input
        // byte, so it is skipped and a new group starts.
        if (shift == 8)
        {
            shift = 1;
            continue;
        }
        if (written == capacity)
        {
            break;
        }
        const unsigned next = i + 1 < count ? input[i + 1] : 0;
        // The current byte's remaining bits move up and the next byte's top data bits fill the
        // gap: at shift 1, inputs 0x01 and 0x40 give 0x02 | 0x01 = 0x03.
        output[written++] = static_cast<unsigned char>((input[i] << shift) | (next >> (7 - shift)));
        ++shift;
    }
    return static_cast<unsigned short>(written == 0 ? 0 : written - 1);
}

std::size_t BuildPatchDumpHeader(TPatchDumpHeader& header, std::string_view name,
                                 unsigned char first, unsigned char second, unsigned char third)
{
    header.fill(0);
    header[0] = third;
    header[1] = first;
    header[2] = second;
    const std::string_view kept = name.substr(0, kNameLength);
    std::copy(kept.begin(), kept.end(), header.begin() + kNameOffset);
    // Summed last, once every other byte is in place; the cast keeps the low eight bits, so a sum
    // of 300 is stored as 44.
    header[kSumOffset] = static_cast<unsigned char>(
        std::accumulate(header.begin(), header.begin() + kSumOffset, 0u));
    return kPatchDumpHeaderSize;
}

std::size_t ReadPatchDumpHeader(const TPatchDumpHeader& header, std::string& name,
                                unsigned char& first, unsigned char& third)
{
    third = header[0];
    first = header[1];
    name.clear();
    for (std::size_t i = kNameOffset; i < kNameOffset + kNameLength; ++i)
    {
        // A zero is passed over and does not end the name, so characters after a gap are kept.
        if (header[i] != 0)
        {
            name.push_back(static_cast<char>(header[i]));
        }
    }
    return kPatchDumpHeaderSize;
}
