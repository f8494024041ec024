/*
 * Computes the CRC of outgoing frames one byte at a time from a table built at start-up.
 */
#include "updater/Portable/UpdaterCRC.h"

std::array<std::uint16_t, 256> gCrc16{};

void CRCinit()
{
    for (unsigned i = 0; i < gCrc16.size(); ++i)
    {
        unsigned r = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 0x8000) != 0 ? (r << 1) ^ 0x1021 : r << 1;
        gCrc16[i] = static_cast<std::uint16_t>(r);
    }
}

std::uint16_t CRCget16(const std::uint8_t* data, std::size_t length)
{
    unsigned crc = 0;
    // The register's top byte, mixed with the data byte, picks the entry.
    for (std::size_t i = 0; i < length; ++i)
        crc = ((crc << 8) & 0xFFFF) ^ gCrc16[((crc >> 8) ^ data[i]) & 0xFF];
    return static_cast<std::uint16_t>(crc);
}
