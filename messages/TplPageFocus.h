#pragma once

#include "messages/TplFieldMolecule.h"

// The focused page of a set of parameter pages: the command byte, ordinary,
// every byte below 0x80; the page byte. The patch's pages and the
// performance's global pages send it under their own command bytes; the
// destination tells where a patch's bubble input applies it. Sent and
// received.
template <unsigned char kId, CMolecule::EDestination kDestination>
class TplPageFocus : public TplFieldMolecule<TplPageFocus<kId, kDestination>>
{
    friend TplFieldMolecule<TplPageFocus>;

public:
    static constexpr unsigned char kCommand = kId;

    TplPageFocus() : TplFieldMolecule<TplPageFocus>(kDestination) {}
    explicit TplPageFocus(unsigned char page)
        : TplFieldMolecule<TplPageFocus>(kDestination), fPage(page)
    {
    }

    unsigned char GetPage() const { return fPage; }

private:
    // The page byte is taken as it is.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kId, CMolecule::kOrdinary, CMolecule::kMSBZero);
        fields.Byte(self.fPage);
    }

    unsigned char fPage = 0;
};
