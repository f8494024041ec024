#pragma once

#include "messages/stream/CBitStream.h"

#include <cstdint>

namespace NSFile_V11
{
// The tag-and-length framing of one record chunk: a tag byte, a 16-bit
// big-endian word counting the body's bytes (after the body is padded to a
// whole byte), then the bit-packed body. One sizer serves one chunk, on the
// writer's or the reader's stack; the stream must outlive it.
//
// Readers take the length word as a bound: it must lie inside the stream,
// counts of entries must fit into what is left of the body, and the body must
// end exactly where the word says. Each breach throws XFileBase kind 2
// "File corrupt.".
class CStreamSizer
{
public:
    explicit CStreamSizer(CBitStream& stream) : fStream(stream) {}
    CStreamSizer(const CStreamSizer&) = delete;
    CStreamSizer& operator=(const CStreamSizer&) = delete;

    // Writer: writes `tag` and the placeholder length word (TagWord); the body
    // follows, and WriteSizeAtTag ends it.
    static CStreamSizer BeginWrite(CBitStream& stream, unsigned char tag);
    // Reader: checks `tag` (ReadTag) and reads the length word (ReadSize); the
    // body follows, and VerifySize ends it.
    static CStreamSizer BeginRead(CBitStream& stream, unsigned char tag);

    // Reads one byte; unless it is `tag`, throws "File corrupt." having
    // consumed that byte and nothing else.
    static void ReadTag(CBitStream& stream, unsigned char tag);
    // Throws "File corrupt." (kind 2).
    [[noreturn]] static void ThrowCorrupt();

    // Writer, right after the tag: remembers where the length word goes and
    // writes a placeholder 0.
    void TagWord();
    // Writer, after the body: pads to a byte and fills in the length word.
    void WriteSizeAtTag();

    // Reader, right after the tag: reads the length word and remembers where
    // the body starts. A body that would run past the stream's end is corrupt.
    void ReadSize();
    // Reader, after the body: skips to a byte boundary and checks that the
    // body took exactly the length word's bytes.
    void VerifySize();

    // Reader: bits of the body not read yet (0 when the reader has passed the
    // body's end).
    std::uint64_t RemainingBits() const;
    // Reader: throws "File corrupt." unless `count` entries of at least
    // `minBits` bits each fit into the rest of the body.
    void CheckFits(std::uint64_t count, std::uint64_t minBits) const;

    std::uint16_t GetLength() const { return fLength; }

private:
    enum class EBegin
    {
        kWrite,
        kRead
    };
    CStreamSizer(CBitStream& stream, unsigned char tag, EBegin begin);

    CBitStream& fStream;
    std::uint32_t fPos = 0; // bits; writer: the length word, reader: the body
    std::uint16_t fLength = 0;
};
} // namespace NSFile_V11
