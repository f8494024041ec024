#include "messages/patch/CMCableDelete.h"

#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

CMCableDelete::CMCableDelete(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                             const NSFile_V7::CConnector& second, EPartOfDump partOfDump)
    : CMCableABC(context, NSFile_V11::CCableSegmentSpec(first, second, NSFile_V11::kCableColor0)),
      fPartOfDump(partOfDump)
{
}

void CMCableDelete::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    stream.ZeroPad(6);
    stream.PutBit(fPartOfDump == kSingleEdit);
    stream.PutBit(IsVoiceArea());
    PutConnectors(stream);
}

void CMCableDelete::UseOnPatch(CPatch& patch) const
{
    patch.HandleCableDelete(*this);
}
