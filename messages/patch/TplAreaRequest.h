#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "messages/TplFieldMolecule.h"

// A request for the data of one whole patch area: the command byte and the
// context byte. Only sent; the instrument answers with the area's dump.
template <unsigned char kId>
class TplAreaRequest
    : public TplFieldMolecule<TplAreaRequest<kId>, CMolecule, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule<TplAreaRequest, CMolecule, EFieldWays::kWriteOnly>;

public:
    static constexpr unsigned char kCommand = kId;

    explicit TplAreaRequest(NSFile_V7::EContext context) : fContext(context) {}

    NSFile_V7::EContext GetContext() const { return fContext; }

private:
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kId, CMolecule::kRequest, CMolecule::kMSBZero);
        fields.Byte(self.fContext);
    }

    NSFile_V7::EContext fContext;
};
