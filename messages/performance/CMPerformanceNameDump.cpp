#include "messages/performance/CMPerformanceNameDump.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/performance/CPerformance.h"

template <class TSelf, class TVisitor>
void CMPerformanceNameDump::Fields(TSelf& self, TVisitor&& fields)
{
    fields.StartOrContinue(kCommand, kOrdinary, kMSBUsed);
    fields.String(self.fName, kMaxNameLength);
}

void CMPerformanceNameDump::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMPerformanceNameDump::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMPerformanceNameDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandlePerformanceNameDump(*this);
}
