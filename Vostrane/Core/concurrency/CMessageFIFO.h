#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// A queue of byte messages in a ring buffer of a fixed size: each message is
// stored as a 16-bit big-endian length and its bytes, wrapping at the
// buffer's end. One thread.
namespace NSVostrane
{

class CMessageFIFO
{
public:
    enum EResult : s16
    {
        kEmpty = 10,
        kNoRoom = 11,
        kDone = 12
    };
    static constexpr u32 kMaxMessageSize = 0xFFFF;

    explicit CMessageFIFO(u32 size);
    CMessageFIFO(const CMessageFIFO&) = delete;
    CMessageFIFO& operator=(const CMessageFIFO&) = delete;

    // kNoRoom when the message and its length do not fit (or it is longer
    // than kMaxMessageSize); else the message is queued: kDone.
    EResult Write(const u8* bytes, u32 n);
    bool DoesMessageFit(u32 n) const;
    // The next message's length, left queued; kEmpty when there is none.
    EResult GetNextSize(u32* n) const;
    // Takes the next message into `out`: kDone and its length in n. kEmpty
    // and n = 0 when there is none; XBase (the message stays queued) when it
    // is longer than max.
    EResult Read(u8* out, u32 max, u32* n);
    // Copies every byte held, length words included, oldest first, into
    // `out` (GetBytesInBufferCount bytes) and empties the queue.
    void ReadBuffer(u8* out);
    void Purge();
    // Holds the n bytes (at most the size) as if they had been written in
    // one piece from the buffer's start.
    void SetBuffer(const u8* bytes, u32 n);
    u32 GetBytesInBufferCount() const { return fCount; }

private:
    void Put(const u8* bytes, u32 n);
    void Get(u32 from, u8* out, u32 n) const;

    u32 fSize;
    u32 fReadPos = 0;
    u32 fWritePos = 0;
    u32 fCount = 0;
    std::unique_ptr<u8[]> fBuffer;
};

} // namespace NSVostrane
