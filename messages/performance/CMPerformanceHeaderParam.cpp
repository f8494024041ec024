#include "messages/performance/CMPerformanceHeaderParam.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/performance/CPerformance.h"

template <class TSelf, class TVisitor>
void CMPerformanceHeaderParam::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    fields.Byte(self.fSlot);
    fields.Byte(self.fParam);
    if (self.HasValue())
        fields.Byte(self.fValue);
    else
        fields.Absent(self.fValue);
}

void CMPerformanceHeaderParam::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMPerformanceHeaderParam::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMPerformanceHeaderParam::UseOnPerformance(CPerformance& performance) const
{
    performance.HandlePerformanceHeaderParam(*this);
}
