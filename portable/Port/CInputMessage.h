#pragma once

#include "portable/Port/TInputMessageHeader.h"
#include "portable/Port/TMessage.h"

// One message received from an instrument. Made on the main thread when the
// message leaves the receive queue (and on the receive task for a blink
// message applied at once).
class CInputMessage : public TMessage<TInputMessageHeader>
{
public:
    using TMessage::TMessage;

    bool IsResponse() const { return (Header().fResponse & 1) != 0; }
    bool IsBlink() const { return Header().fKind == TInputMessageHeader::kKindBlink; }
    bool IsVersion() const { return Header().fKind == TInputMessageHeader::kKindVersion; }
    bool IsRelease() const { return Header().fKind == TInputMessageHeader::kKindRelease; }
};
