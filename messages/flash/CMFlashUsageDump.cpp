#include "messages/flash/CMFlashUsageDump.h"

#include "messages/CFieldReader.h"
#include "portable/Port/CSynth.h"

#include <algorithm>

namespace
{
std::uint16_t UsageOf(unsigned number)
{
    return static_cast<std::uint16_t>(std::min<unsigned>(number, CMFlashUsageDump::kMaxUsage));
}
} // namespace

template <class TSelf, class TVisitor> void CMFlashUsageDump::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand);
    fields.LowSevenFirst(self.fUsage, UsageOf);
}

void CMFlashUsageDump::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMFlashUsageDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashUsageDump(fUsage);
}
