#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Modules/CInput.h"
#include "portable/Modules/CItemGroup.h"
#include "portable/Modules/COutput.h"
#include "portable/Modules/CParam.h"

#include <memory>
#include <vector>

// One group of the replacement table: module types that may take each
// other's place, and the classes of their corresponding inputs, outputs and
// parameters, each list in build order, which is also the search order.
//
// The table's groups are read-only once built. A replacement works on a
// clone reduced to the two types concerned (Clone), from which the Map
// operations take the records they use, so that each record of the new type
// pairs with one old item at most. Main thread only.
class CModuleGroup
{
public:
    // ---- Building
    void AddMember(NSVostrane::u8 type) { fMembers.push_back(type); }
    // Appends an empty class of that kind and returns it; it stays valid
    // until the next class of the same kind is appended.
    CItemGroup<CInput>& AddInputClass() { return fInputs.emplace_back(); }
    CItemGroup<COutput>& AddOutputClass() { return fOutputs.emplace_back(); }
    CItemGroup<CParam>& AddParamClass() { return fParams.emplace_back(); }

    // ---- Reading
    bool FindModule(NSVostrane::u8 type) const;
    std::vector<NSVostrane::u8> const& GetMembers() const { return fMembers; }
    std::vector<CItemGroup<CInput>> const& GetInputClasses() const { return fInputs; }
    std::vector<CItemGroup<COutput>> const& GetOutputClasses() const { return fOutputs; }
    std::vector<CItemGroup<CParam>> const& GetParamClasses() const { return fParams; }

    // A new group without members whose classes are copies of this group's
    // in the same order, each keeping only the records of type a or b; a
    // copy left empty keeps its place.
    std::unique_ptr<CModuleGroup> Clone(NSVostrane::u8 a, NSVostrane::u8 b) const;

    // The first class of that kind holding a record of that type and index,
    // with the record copied to found; none (found untouched) when no class
    // holds one.
    CItemGroup<CInput>* GetCompatibleInputGroup(NSVostrane::u8 type, NSVostrane::u8 index,
                                                CInput* found);
    CItemGroup<COutput>* GetCompatibleOutputGroup(NSVostrane::u8 type, NSVostrane::u8 index,
                                                  COutput* found);
    CItemGroup<CParam>* GetCompatibleParamGroup(NSVostrane::u8 type, NSVostrane::u8 index,
                                                CParam* found);

    // Pairs the old type's item with a new type's item: the first class of
    // the kind that holds the old item (oldRecord := its record) gives up its
    // first record of the new type (newRecord := it, taken out of the
    // class). False when no class holds the old item, or when that class has
    // no record of the new type left; the search never goes on to a later
    // class. newRecord is written only on success.
    bool MapInput(NSVostrane::u8 newType, NSVostrane::u8 oldType, NSVostrane::u8 oldIndex,
                  CInput* newRecord, CInput* oldRecord);
    bool MapOutput(NSVostrane::u8 newType, NSVostrane::u8 oldType, NSVostrane::u8 oldIndex,
                   COutput* newRecord, COutput* oldRecord);
    bool MapParam(NSVostrane::u8 newType, NSVostrane::u8 oldType, NSVostrane::u8 oldIndex,
                  CParam* newRecord, CParam* oldRecord);

    // For each input class in order, a parameter class of the amount (on)
    // parameters of the records still in it, appended behind the parameter
    // classes; a class that would be empty is not appended.
    void TransferUnMappedAmounts();
    void TransferUnMappedOns();

private:
    template <class TRecord>
    static CItemGroup<TRecord>* FindCompatible(std::vector<CItemGroup<TRecord>>& classes,
                                               NSVostrane::u8 type, NSVostrane::u8 index,
                                               TRecord* found);
    template <class TRecord>
    static bool Map(std::vector<CItemGroup<TRecord>>& classes, NSVostrane::u8 newType,
                    NSVostrane::u8 oldType, NSVostrane::u8 oldIndex, TRecord* newRecord,
                    TRecord* oldRecord);
    template <class TField> void TransferUnMapped(TField field);

    std::vector<NSVostrane::u8> fMembers;
    std::vector<CItemGroup<CInput>> fInputs;
    std::vector<CItemGroup<COutput>> fOutputs;
    std::vector<CItemGroup<CParam>> fParams;
};
