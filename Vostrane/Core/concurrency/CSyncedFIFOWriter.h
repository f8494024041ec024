#pragma once

#include "Vostrane/Core/concurrency/CABCSyncedFIFO.h"

// The writing side of a synced FIFO; one thread writes.
namespace NSVostrane
{

class CSyncedFIFOWriter : public CABCSyncedFIFO
{
public:
    explicit CSyncedFIFOWriter(TSyncedFIFOData* data) : CABCSyncedFIFO(data) {}

    // Whether a message of n bytes and its length fit now.
    bool DoesMessageFit(long n) const;
    // Queues the message; false (nothing written) when it does not fit.
    bool WriteMessage(long n, const u8* bytes);
};

} // namespace NSVostrane
