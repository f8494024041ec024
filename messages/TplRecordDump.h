#pragma once

#include "messages/CMolecule.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"

#include <utility>

// A message that carries one whole record: its body is exactly the record's
// chunk, whose tag byte is the command byte. On the wire it is ordinary and
// its bytes may use their top bit; the stream is not initialised, since the
// chunk writes its own tag. In a document the same chunk stands alone.
//
// Reading is the record's reader, which checks the tag, the chunk's length
// word and every count against what is left of the message, and throws
// XFileBase kCorrupt ("File corrupt.") or XMStreamOverflow for a malformed
// chunk.
template <class TRecord> class TplRecordDump : public CMolecule, public TRecord
{
public:
    void WriteStream(CMIDIOutStream& stream) const override
    {
        stream.fMessageType = kOrdinary;
        stream.fMSBUsage = kMSBUsed;
        TRecord::WriteStream(stream);
    }
    void ReadStream(CMIDIInStream& stream) override { TRecord::ReadStream(stream); }
    void WriteStream(CBitStream& stream) const override { TRecord::WriteStream(stream); }
    void ReadStream(CBitStream& stream) override { TRecord::ReadStream(stream); }

protected:
    TplRecordDump() = default;
    // The record made from the arguments.
    template <class... TArgs>
    explicit TplRecordDump(TArgs&&... args) : TRecord(std::forward<TArgs>(args)...)
    {
    }
};
