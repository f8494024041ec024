#pragma once

#include <array>
#include <string>

class CFileByteStream;

// The head of a system-exclusive patch dump: 2 bytes dropped, 4 bytes kept
// (the third selects the variant), then with 0x20 the first variant byte and
// one byte dropped, with 0x21 both variant bytes, otherwise nothing; the
// name in 16 bytes (up to the first zero byte), 16 bytes skipped, and the
// closing byte. A dump shorter than its head raises XMStreamOverflow.
class CHeaderSyxFile_0
{
public:
    static constexpr std::size_t kNameLength = 16;

    CHeaderSyxFile_0() = default;

    // Fills the fields from the stream's position; returns the closing byte.
    unsigned char Read(CFileByteStream& stream);
    bool Verify() const { return true; }

    std::array<unsigned char, 4> fKept{};
    std::string fName;
    unsigned char fVariant1 = 0;
    unsigned char fVariant2 = 0;
    unsigned char fClosing = 0;
};
