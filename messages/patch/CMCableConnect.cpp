#include "messages/patch/CMCableConnect.h"

#include "messages/CFieldWriter.h"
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

template <class TSelf, class TVisitor> void CMCableConnect::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    fields.Pad(3);
    fields.Bit(self.fPartOfDump == kSingleEdit);
    fields.Bit(self.IsVoiceArea());
    fields.Bits(3, self.GetSegment().fColor);
    Connectors(self, fields);
}

void CMCableConnect::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMCableConnect::UseOnPatch(CPatch& patch) const
{
    patch.HandleCableConnect(*this);
}
