#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Dialogs/Browser/CABCLVItem.h"

#include <string>

// One row of a flash bank list: a stored entry (its bank and location), or
// the header of a bank or, in category order, of a category (location -1,
// the bank field holding the bank or the category).
class CFLViewItem : public CABCLVItem
{
public:
    static constexpr NSVostrane::s16 kHeader = -1;

    CFLViewItem(std::string caption, NSVostrane::s16 bank, NSVostrane::s16 location)
        : CABCLVItem(std::move(caption)), fBank(bank), fLocation(location)
    {
    }

    NSVostrane::s16 GetBank() const { return fBank; }
    // 0..127, or kHeader.
    NSVostrane::s16 GetLocation() const { return fLocation; }
    bool IsHeader() const { return fLocation == kHeader; }

private:
    NSVostrane::s16 fBank;
    NSVostrane::s16 fLocation;
};
