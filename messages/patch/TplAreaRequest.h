#pragma once

#include "messages/CFieldWriter.h"
#include "messages/CMolecule.h"
#include "messages/NSFile_V7/EContext.h"

// A request for the data of one whole patch area: the command byte and the
// context byte. Only sent; the instrument answers with the area's dump.
template <unsigned char kId> class TplAreaRequest : public CMolecule
{
public:
    static constexpr unsigned char kCommand = kId;

    explicit TplAreaRequest(NSFile_V7::EContext context) : fContext(context) {}

    NSFile_V7::EContext GetContext() const { return fContext; }

    void WriteStream(CMIDIOutStream& stream) const override { Fields(*this, CFieldWriter(stream)); }
    using CMolecule::WriteStream;

private:
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kId, kRequest, kMSBZero);
        fields.Byte(self.fContext);
    }

    NSFile_V7::EContext fContext;
};
