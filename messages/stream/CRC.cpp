/*
 * Computes a table-driven CRC-16 and plain byte sums; CRC_Get16 depends on the table that CRC_Init
 * fills, while the sums need no preparation.
 */
#include "messages/stream/CRC.h"

namespace NSEditorCrc
{
std::array<unsigned short, 256> gCrc16{};
} // namespace NSEditorCrc

using NSEditorCrc::gCrc16;

void CRC_Init()
{
    for (unsigned i = 0; i < 256; ++i)
    {
        unsigned r = 0;
        unsigned d = i << 8;
        for (int bit = 0; bit < 8; ++bit)
        {
            // The top bit of the remainder combined with the next data bit decides whether the
            // polynomial is applied. For i = 1 that bit is set only on the eighth pass, so entry 1
            // is 0x1021.
            if ((r ^ d) & 0x8000)
            {
                r = ((r << 1) ^ 0x1021) & 0xFFFF;
            }
            else
            {
                r = (r << 1) & 0xFFFF;
            }
            d = (d << 1) & 0xFFFF;
        }
        gCrc16[i] = static_cast<unsigned short>(r);
    }
}

unsigned short CRC_Get16(const unsigned char* data, int length, unsigned short init)
{
    unsigned crc = init;
    for (int i = 0; i < length; ++i)
    {
        // The register's high byte and the data byte pick the entry. Passing one run's result as
        // init for the next gives the CRC of both runs joined.
        crc = ((crc << 8) & 0xFFFF) ^ gCrc16[((crc >> 8) ^ data[i]) & 0xFF];
    }
    return static_cast<unsigned short>(crc);
}

bool CRC_UnitTest()
{
    CRC_Init();
    const unsigned char text[] = {'1', '2', '3', '4'};
    return CRC_Get16(text, 4, 0) == 0xD789;
}

unsigned char ChkSum_Get8(const unsigned char* data, unsigned int length, unsigned char init)
{
    unsigned sum = init;
    for (unsigned i = 0; i < length; ++i)
    {
        sum += data[i];
    }
    // Cutting down only at the end loses nothing, because the wider sum wraps at a multiple of
    // 256: 250 + 10 = 260 gives 4.
    return static_cast<unsigned char>(sum);
}

unsigned short ChkSum_Get16(const unsigned char* data, unsigned int length, unsigned short init)
{
    unsigned sum = init;
    for (unsigned i = 0; i < length; ++i)
    {
        sum += data[i];
    }
    return static_cast<unsigned short>(sum);
}

std::uint32_t ChkSum_Get32(const unsigned char* data, unsigned int length, std::uint32_t init)
{
    std::uint32_t sum = init;
    for (unsigned i = 0; i < length; ++i)
    {
        sum += data[i];
    }
    return sum;
}
