#include "messages/patch/CMCableConnect.h"

#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

CMCableConnect::CMCableConnect(NSFile_V7::EContext context,
                               const NSFile_V11::CCableSegmentSpec& segment, EPartOfDump partOfDump)
    : CMCableABC(context, segment), fPartOfDump(partOfDump)
{
}

CMCableConnect::CMCableConnect(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                               const NSFile_V7::CConnector& second, NSFile_V11::ECableColor color,
                               EPartOfDump partOfDump)
    : CMCableABC(context, NSFile_V11::CCableSegmentSpec(first, second, color)),
      fPartOfDump(partOfDump)
{
}

void CMCableConnect::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    stream.ZeroPad(3);
    stream.PutBit(fPartOfDump == kSingleEdit);
    stream.PutBit(IsVoiceArea());
    stream.PutUBits(3, static_cast<unsigned char>(GetSegment().fColor));
    PutConnectors(stream);
}

void CMCableConnect::UseOnPatch(CPatch& patch) const
{
    patch.HandleCableConnect(*this);
}
