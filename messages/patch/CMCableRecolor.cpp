#include "messages/patch/CMCableRecolor.h"

#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

CMCableRecolor::CMCableRecolor(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                               const NSFile_V7::CConnector& second, NSFile_V11::ECableColor color)
    : CMCableABC(context, NSFile_V11::CCableSegmentSpec(first, second, color))
{
}

template <class TSelf, class TVisitor> void CMCableRecolor::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    fields.Pad(4);
    fields.Bit(self.IsVoiceArea());
    fields.Bits(3, self.GetSegment().fColor);
    Connectors(self, fields);
}

void CMCableRecolor::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMCableRecolor::UseOnPatch(CPatch& patch) const
{
    patch.HandleCableRecolor(*this);
}
