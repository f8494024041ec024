#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Modules/CParam.h"

#include <algorithm>
#include <concepts>
#include <iterator>
#include <vector>

// One class of corresponding items of a replacement group: the inputs,
// outputs or parameters of its member types that take each other's place
// when one member replaces another. A class may hold several records of one
// type (the inputs of a mixer); their order then pairs them with the
// records of another type. TRecord has the fields fType and fIndex.
// Main thread only.
template <class TRecord> class CItemGroup
{
public:
    void Add(TRecord const& record) { fRecords.push_back(record); }
    // Appends the parameter record {type, index}.
    void Add(NSVostrane::u8 type, NSVostrane::u8 index) requires std::same_as<TRecord, CParam>
    {
        fRecords.push_back(CParam{type, index});
    }

    // The first record of that type and index, copied to found; false, and
    // found untouched, when there is none.
    bool Find(NSVostrane::u8 type, NSVostrane::u8 index, TRecord* found) const
    {
        auto it =
            std::find_if(fRecords.begin(), fRecords.end(),
                         [&](TRecord const& r) { return r.fType == type && r.fIndex == index; });
        if (it == fRecords.end())
            return false;
        *found = *it;
        return true;
    }

    // Takes the first record of that type out of the class, copied to
    // found; false, and found untouched, when the class has none left.
    bool FindAndRemoveFirst(NSVostrane::u8 type, TRecord* found)
    {
        auto it = std::find_if(fRecords.begin(), fRecords.end(),
                               [&](TRecord const& r) { return r.fType == type; });
        if (it == fRecords.end())
            return false;
        *found = *it;
        fRecords.erase(it);
        return true;
    }

    // A copy holding only the records of type a or b, in their order.
    CItemGroup Clone(NSVostrane::u8 a, NSVostrane::u8 b) const
    {
        CItemGroup copy;
        std::copy_if(fRecords.begin(), fRecords.end(), std::back_inserter(copy.fRecords),
                     [&](TRecord const& r) { return r.fType == a || r.fType == b; });
        return copy;
    }

    bool IsEmpty() const { return fRecords.empty(); }
    std::vector<TRecord> const& GetRecords() const { return fRecords; }

private:
    std::vector<TRecord> fRecords;
};
