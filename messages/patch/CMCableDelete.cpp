#include "messages/patch/CMCableDelete.h"

#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

CMCableDelete::CMCableDelete(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                             const NSFile_V7::CConnector& second, EPartOfDump partOfDump)
    : CMCableABC(context, NSFile_V11::CCableSegmentSpec(first, second, NSFile_V11::kCableColor0)),
      fPartOfDump(partOfDump)
{
}

template <class TSelf, class TVisitor> void CMCableDelete::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    fields.Pad(6);
    fields.Bit(self.fPartOfDump == kSingleEdit);
    fields.Bit(self.IsVoiceArea());
    Connectors(self, fields);
}

void CMCableDelete::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMCableDelete::UseOnPatch(CPatch& patch) const
{
    patch.HandleCableDelete(*this);
}
