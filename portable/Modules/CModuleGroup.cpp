/*
 * Pairs the inputs, outputs and parameters of one module type with those of another that may
 * replace it. The work runs on a clone, because each successful Map call takes a record out of its
 * class. Inputs are mapped before a TransferUnMapped call, which turns what is left in the input
 * classes into extra parameter classes, and MapParam can then search those after the regular ones.
 */
#include "portable/Modules/CModuleGroup.h"

#include <algorithm>

using NSVostrane::u8;

bool CModuleGroup::FindModule(u8 type) const
{
    return std::find(fMembers.begin(), fMembers.end(), type) != fMembers.end();
}

// The member list is not copied, so FindModule returns false for every type on the clone.
std::unique_ptr<CModuleGroup> CModuleGroup::Clone(u8 a, u8 b) const
{
    auto copy = std::make_unique<CModuleGroup>();
    for (CItemGroup<CInput> const& c : fInputs)
        copy->fInputs.push_back(c.Clone(a, b));
    for (CItemGroup<COutput> const& c : fOutputs)
        copy->fOutputs.push_back(c.Clone(a, b));
    for (CItemGroup<CParam> const& c : fParams)
        copy->fParams.push_back(c.Clone(a, b));
    return copy;
}

// The result points into the vector, so appending a class of the same kind can invalidate it.
template <class TRecord>
CItemGroup<TRecord>* CModuleGroup::FindCompatible(std::vector<CItemGroup<TRecord>>& classes,
                                                  u8 type, u8 index, TRecord* found)
{
    for (CItemGroup<TRecord>& c : classes)
        if (c.Find(type, index, found))
            return &c;
    return nullptr;
}

CItemGroup<CInput>* CModuleGroup::GetCompatibleInputGroup(u8 type, u8 index, CInput* found)
{
    return FindCompatible(fInputs, type, index, found);
}

CItemGroup<COutput>* CModuleGroup::GetCompatibleOutputGroup(u8 type, u8 index, COutput* found)
{
    return FindCompatible(fOutputs, type, index, found);
}

CItemGroup<CParam>* CModuleGroup::GetCompatibleParamGroup(u8 type, u8 index, CParam* found)
{
    return FindCompatible(fParams, type, index, found);
}

// The old record stays in its class when the types differ. If the class holds one old record and
// new records 0 and 1 in that order, three calls for the old item give 0, then 1, then false;
// oldRecord is written even on that last call.
template <class TRecord>
bool CModuleGroup::Map(std::vector<CItemGroup<TRecord>>& classes, u8 newType, u8 oldType,
                       u8 oldIndex, TRecord* newRecord, TRecord* oldRecord)
{
    CItemGroup<TRecord>* found = FindCompatible(classes, oldType, oldIndex, oldRecord);
    return found != nullptr && found->FindAndRemoveFirst(newType, newRecord);
}

bool CModuleGroup::MapInput(u8 newType, u8 oldType, u8 oldIndex, CInput* newRecord,
                            CInput* oldRecord)
{
    return Map(fInputs, newType, oldType, oldIndex, newRecord, oldRecord);
}

bool CModuleGroup::MapOutput(u8 newType, u8 oldType, u8 oldIndex, COutput* newRecord,
                             COutput* oldRecord)
{
    return Map(fOutputs, newType, oldType, oldIndex, newRecord, oldRecord);
}

bool CModuleGroup::MapParam(u8 newType, u8 oldType, u8 oldIndex, CParam* newRecord,
                            CParam* oldRecord)
{
    return Map(fParams, newType, oldType, oldIndex, newRecord, oldRecord);
}

// field selects which parameter index of the input record is used. Records without such a
// parameter hold kNone and are skipped. Each call appends again, so a repeated call would add the
// same classes twice.
template <class TField> void CModuleGroup::TransferUnMapped(TField field)
{
    for (CItemGroup<CInput> const& inputs : fInputs)
    {
        CItemGroup<CParam> transferred;
        for (CInput const& r : inputs.GetRecords())
            if (r.*field != CInput::kNone)
                transferred.Add(r.fType, r.*field);
        if (!transferred.IsEmpty())
            fParams.push_back(std::move(transferred));
    }
}

void CModuleGroup::TransferUnMappedAmounts()
{
    TransferUnMapped(&CInput::fAmount);
}

void CModuleGroup::TransferUnMappedOns()
{
    TransferUnMapped(&CInput::fOn);
}
