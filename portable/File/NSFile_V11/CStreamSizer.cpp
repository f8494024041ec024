/*
 * Frames one chunk as a tag byte, a 16-bit length word and a padded body. A writer puts a zero
 * word first and goes back to fill it in once the body is written; a reader takes the word as a
 * bound and checks it against the bits used. Both sides share fPos, which means something
 * different on each, so one sizer must not switch sides.
 */
#include "portable/File/NSFile_V11/CStreamSizer.h"

#include "portable/File/XFileBase.h"

namespace NSFile_V11
{
CStreamSizer::CStreamSizer(CBitStream& stream, unsigned char tag, EBegin begin) : fStream(stream)
{
    switch (begin)
    {
    case EBegin::kWrite:
        stream.PutUByte(tag);
        TagWord();
        return;
    case EBegin::kRead:
        ReadTag(stream, tag);
        ReadSize();
        return;
    }
}

CStreamSizer CStreamSizer::BeginWrite(CBitStream& stream, unsigned char tag)
{
    // Copying is deleted, so this must stay an unnamed return value, which is built directly in
    // the caller; a named local would not compile.
    return CStreamSizer(stream, tag, EBegin::kWrite);
}

CStreamSizer CStreamSizer::BeginRead(CBitStream& stream, unsigned char tag)
{
    return CStreamSizer(stream, tag, EBegin::kRead);
}

void CStreamSizer::ReadTag(CBitStream& stream, unsigned char tag)
{
    if (stream.GetUByte() != tag)
    {
        ThrowCorrupt();
    }
}

void CStreamSizer::ThrowCorrupt()
{
    throw XFileBase(XFileBase::kCorrupt, "File corrupt.");
}

void CStreamSizer::TagWord()
{
    fStream.ZeroPadToByteBoundary();
    fPos = static_cast<std::uint32_t>(fStream.GetPos());
    fStream.PutUWord(0);
}

void CStreamSizer::WriteSizeAtTag()
{
    fStream.ZeroPadToByteBoundary();
    const std::uint64_t end = fStream.GetPos();
    fStream.SetPos(fPos);
    // Subtracts the word's own 2 bytes: with fPos 8 and end 64, 8 - 1 - 2 gives 5.
    fStream.PutUWord(static_cast<std::uint16_t>(end / 8 - fPos / 8 - 2));
    fStream.SetPos(end);
}

void CStreamSizer::ReadSize()
{
    fLength = fStream.GetUWord();
    fPos = static_cast<std::uint32_t>(fStream.GetPos());
    const std::uint64_t bodyEnd = std::uint64_t(fPos / 8) + fLength;
    if (bodyEnd > fStream.GetSize())
    {
        ThrowCorrupt();
    }
}

void CStreamSizer::VerifySize()
{
    fStream.MoveToByteBoundary();
    if (fStream.GetPos() / 8 - fPos / 8 != fLength)
    {
        ThrowCorrupt();
    }
}

std::uint64_t CStreamSizer::RemainingBits() const
{
    const std::uint64_t end = std::uint64_t(fPos) + std::uint64_t(fLength) * 8;
    const std::uint64_t pos = fStream.GetPos();
    // Testing first keeps the unsigned difference from wrapping to a huge remainder.
    return pos < end ? end - pos : 0;
}

void CStreamSizer::CheckFits(std::uint64_t count, std::uint64_t minBits) const
{
    if (count * minBits > RemainingBits())
    {
        ThrowCorrupt();
    }
}
} // namespace NSFile_V11
