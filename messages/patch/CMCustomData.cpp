#include "messages/patch/CMCustomData.h"

#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"
#include <algorithm>

template <class TSelf, class TVisitor> void CMCustomData::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    ContextAndId(self, fields);
    const std::vector<unsigned char>& bytes = self.fData.GetData();
    const auto count = static_cast<unsigned char>(std::min(bytes.size(), kMaxLength));
    fields.Byte(count);
    fields.Bytes(bytes, count);
}

void CMCustomData::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMCustomData::UseOnPatch(CPatch& patch) const
{
    patch.HandleCustomData(*this);
}
