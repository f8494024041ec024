/*
 * Runs the steps the section readers share: Parse matches the tag in Prolog, lets the derived
 * ReadBody decode the fields and make the callbacks, and closes with Epilog. Prolog sets fStart
 * and fLength, which Fits and Epilog measure against, so both need a matched tag first.
 */
#include "portable/File/Format_11/R_Base.h"

#include "portable/File/Format_11/XStreamRefused.h"
#include "portable/Utility/XMStreamOverflow.h"

namespace Format_11
{
bool R_Base::Parse(CBitStreamI& stream)
{
    try
    {
        if (!Prolog(fOwnTag, stream))
        {
            return false;
        }
        switch (ReadBody(stream))
        {
        case EBody::kRead:
            return Epilog(stream);
        // An abort counts as success but bypasses Epilog, so the length is not checked and RdEnd
        // does not run.
        case EBody::kAborted:
            return true;
        case EBody::kRefused:
            return false;
        }
    }
    catch (const XMStreamOverflow&)
    {
        // The stream ended inside the section, or an item did not fit the
        // output: the section fails.
    }
    catch (const XStreamRefused&)
    {
        // A callback refused an item: the section fails.
    }
    return false;
}

void R_Base::Skip(CBitStreamI& stream)
{
    stream.Rd_U8();
    const std::uint32_t length = stream.Rd_U16();
    stream.SetPos(stream.GetPos() + length * 8);
}

bool R_Base::Prolog(std::uint8_t tag, CBitStreamI& stream)
{
    fAbort = 0;
    fTag = stream.Rd_U8();
    if (fTag != tag)
    {
        stream.SetPos(stream.GetPos() - 8);
        return false;
    }
    fLength = std::uint32_t(stream.Rd_U16()) * 8;
    fStart = stream.GetPos();
    RdBegin();
    return true;
}

bool R_Base::Epilog(CBitStreamI& stream)
{
    const std::uint32_t pos = stream.GetPos();
    if (pos < fStart)
    {
        return false;
    }
    // Rounds up to whole bytes: a patch header's 116 bits become 120, which agrees with a length
    // field of 15.
    const std::uint32_t consumed = (pos - fStart + 7) / 8 * 8;
    stream.SetPos(fStart + consumed);
    if (consumed != fLength)
    {
        return false;
    }
    RdEnd();
    return true;
}

std::string_view R_Base::ReadName(CBitStreamI& stream, std::array<char, 17>& buffer)
{
    std::size_t length = 0;
    // One place is kept for the terminator, so a 16-character name ends the loop without a zero
    // byte being read.
    while (length < buffer.size() - 1)
    {
        const std::uint8_t c = stream.Rd_U8();
        if (c == 0)
        {
            break;
        }
        buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = 0;
    return std::string_view(buffer.data(), length);
}

bool R_Base::Fits(const CBitStreamI& stream, std::uint64_t count, std::uint64_t minBits) const
{
    // 64-bit arithmetic keeps the sum and the product below from wrapping.
    const std::uint64_t end = std::uint64_t(fStart) + fLength;
    const std::uint64_t pos = stream.GetPos();
    const std::uint64_t left = pos < end ? end - pos : 0;
    return count * minBits <= left;
}
} // namespace Format_11
