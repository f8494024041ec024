#pragma once

#include "Vostrane/Core/concurrency/CABCSyncedFIFO.h"

// The reading side of a synced FIFO; one thread reads.
namespace NSVostrane
{

class CSyncedFIFOReader : public CABCSyncedFIFO
{
public:
    explicit CSyncedFIFOReader(TSyncedFIFOData* data) : CABCSyncedFIFO(data) {}

    // Takes the next message into `out`, which holds GetMaximumMessageSize()
    // bytes; answers its length, 0 when none is queued. XBase (nothing
    // taken) when the stored length is more than the bytes queued.
    long ReadMessage(u8* out);
};

} // namespace NSVostrane
