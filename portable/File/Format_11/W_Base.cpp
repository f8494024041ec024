/*
 * Frames a section for the writers built on it: Prolog reserves the length field, the put methods
 * append fields, and Epilog goes back to fill the length in. Epilog relies on the two positions
 * Prolog noted, so each section needs Prolog first.
 */
#include "portable/File/Format_11/W_Base.h"

#include "portable/Utility/XMStreamOverflow.h"

namespace Format_11
{
namespace
{
constexpr std::uint32_t kMaxBodyBytes = 65535;
}

void W_Base::Prolog(std::uint8_t tag)
{
    fStream->Wr_U8(tag);
    fLengthPos = fStream->GetPos();
    fStream->Wr_U16(0);
    fStart = fStream->GetPos();
}

void W_Base::Epilog()
{
    PadToByte();
    // Positions count bits; the padding makes this division exact.
    const std::uint32_t bytes = (fStream->GetPos() - fStart) / 8;
    if (bytes > kMaxBodyBytes)
    {
        throw XMStreamOverflow();
    }
    fStream->WrAtPos_U(fLengthPos, bytes, 16);
}

void W_Base::Put(std::uint32_t value, unsigned width)
{
    // A shift by 32 would be undefined, and a 32-bit field holds every value.
    if (width < 32 && value >= (std::uint32_t(1) << width))
    {
        throw XMStreamOverflow();
    }
    fStream->Wr_U(value, width);
}

void W_Base::PutSize(std::size_t value, unsigned width)
{
    // Tested before the cast, which would drop the high bits.
    if (value > 0xFFFFFFFFu)
    {
        throw XMStreamOverflow();
    }
    Put(static_cast<std::uint32_t>(value), width);
}

void W_Base::PutSigned(std::int32_t value, unsigned width)
{
    // Width 8 gives half = 128, so -128..127 passes.
    const std::int64_t half = std::int64_t(1) << (width - 1);
    if (value < -half || value >= half)
    {
        throw XMStreamOverflow();
    }
    fStream->Wr_S(value, width);
}

void W_Base::PadToByte()
{
    // Position 13 gives 3; the outer modulo turns 8 into 0 on a boundary.
    const unsigned rest = (8 - fStream->GetPos() % 8) % 8;
    fStream->Wr_U(0, rest);
}

void W_Base::PutName(std::string_view name, std::size_t max)
{
    std::size_t written = 0;
    for (; written < max && written < name.size() && name[written] != 0; ++written)
    {
        fStream->Wr_U8(static_cast<std::uint8_t>(name[written]));
    }
    if (written < max)
    {
        fStream->Wr_U8(0);
    }
}

void W_Base::Count(std::uint32_t& count, std::uint32_t max)
{
    if (count >= max)
    {
        throw XMStreamOverflow();
    }
    ++count;
}
} // namespace Format_11
