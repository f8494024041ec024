#pragma once

#include "portable/Port/TMessage.h"
#include "portable/Port/TOutputMessageHeader.h"

#include <cstdint>

// One message on its way to an instrument: the molecules of one bubble, or
// nothing for a version request. Made and used on the main thread.
class COutputMessage : public TMessage<TOutputMessageHeader>
{
public:
    using TMessage::TMessage;

    bool IsRealtime() const { return Header().fKind == TOutputMessageHeader::kKindRealtime; }
    bool IsRequest() const { return Header().fKind == TOutputMessageHeader::kKindRequest; }
    bool IsBubbleBegin() const
    {
        return (Header().fFlags & TOutputMessageHeader::kBubbleBeginFlag) != 0;
    }
    bool IsBubbleEnd() const
    {
        return (Header().fFlags & TOutputMessageHeader::kBubbleEndFlag) != 0;
    }
    std::uint8_t GetMoleculeCount() const
    {
        return static_cast<std::uint8_t>(Header().fMoleculeCount & 0xFF);
    }
    bool IsVersion() const { return Header().fKind == TOutputMessageHeader::kKindVersionRequest; }
    bool Need8to7Conversion() const { return Header().f8to7 == 1; }
};
