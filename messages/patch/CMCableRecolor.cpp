#include "messages/patch/CMCableRecolor.h"

#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

CMCableRecolor::CMCableRecolor(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                               const NSFile_V7::CConnector& second, NSFile_V11::ECableColor color)
    : CMCableABC(context, NSFile_V11::CCableSegmentSpec(first, second, color))
{
}

void CMCableRecolor::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    stream.ZeroPad(4);
    stream.PutBit(IsVoiceArea());
    stream.PutUBits(3, static_cast<unsigned char>(GetSegment().fColor));
    PutConnectors(stream);
}

void CMCableRecolor::UseOnPatch(CPatch& patch) const
{
    patch.HandleCableRecolor(*this);
}
