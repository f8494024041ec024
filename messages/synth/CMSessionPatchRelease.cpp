#include "messages/synth/CMSessionPatchRelease.h"

#include "messages/CFieldReader.h"
#include "portable/Port/CSynth.h"

#include <algorithm>

namespace
{
unsigned char SlotOf(unsigned char byte)
{
    return std::min(byte, CMSessionPatchRelease::kMaxSlot);
}
} // namespace

template <class TSelf, class TVisitor>
void CMSessionPatchRelease::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand);
    fields.Byte(self.fSlot, SlotOf);
    fields.Byte(self.fSession);
}

void CMSessionPatchRelease::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMSessionPatchRelease::UseOnSynth(CSynth& synth) const
{
    synth.HandleSessionPatchRelease(*this);
}
