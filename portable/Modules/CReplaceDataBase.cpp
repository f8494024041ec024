/*
 * Keeps the replacement groups in one shared object and hands out clones of them for single
 * replacements. Building relies on what is current: Module_Begin opens a group, a Begin call opens
 * a class in it, and Add appends to the open one until Module_End clears all four pointers.
 * Lookups search the groups from front to back.
 */
#include "portable/Modules/CReplaceDataBase.h"

#include "Vostrane/Core/support/Exceptions.h"

#include <algorithm>

using NSVostrane::u8;

std::unique_ptr<CReplaceDataBase> CReplaceDataBase::gThis;

void CReplaceDataBase::Create()
{
    if (!gThis)
        gThis = std::make_unique<CReplaceDataBase>();
    gThis->AddData();
}

CReplaceDataBase* CReplaceDataBase::Get()
{
    return gThis.get();
}

void CReplaceDataBase::Destroy()
{
    gThis.reset();
}

CReplaceDataBase::CReplaceDataBase() = default;
CReplaceDataBase::~CReplaceDataBase() = default;

CModuleGroup const* CReplaceDataBase::FindGroup(u8 type) const
{
    auto it = std::find_if(fGroups.begin(), fGroups.end(),
                           [type](auto const& group) { return group->FindModule(type); });
    return it != fGroups.end() ? it->get() : nullptr;
}

void CReplaceDataBase::GetReplaceCandidates(u8 type, std::vector<u8>* candidates) const
{
    if (CModuleGroup const* group = FindGroup(type))
        candidates->insert(candidates->end(), group->GetMembers().begin(),
                           group->GetMembers().end());
}

std::unique_ptr<CModuleGroup> CReplaceDataBase::CloneGroup(u8 a, u8 b) const
{
    CModuleGroup const* group = FindGroup(a);
    // When b is in no group its null differs from a's group, so this one comparison also covers
    // that case.
    if (group == nullptr || group != FindGroup(b))
        return nullptr;
    return group->Clone(a, b);
}

// ---- Building

CModuleGroup& CReplaceDataBase::CurrentGroup() const
{
    if (fCurrentGroup == nullptr)
        throw NSVostrane::XBase();
    return *fCurrentGroup;
}

template <class TRecord>
CItemGroup<TRecord>& CReplaceDataBase::Current(CItemGroup<TRecord>* current)
{
    if (current == nullptr)
        throw NSVostrane::XBase();
    return *current;
}

void CReplaceDataBase::Module_Begin(char const*)
{
    // Clears the class pointers as well, so a record added before the new group's first Begin call
    // throws instead of landing in a class of the previous group.
    Module_End();
    // The vector holds pointers, so the group stays where it is, and fCurrentGroup valid, when
    // fGroups grows.
    fCurrentGroup = fGroups.emplace_back(std::make_unique<CModuleGroup>()).get();
}

void CReplaceDataBase::Add(u8 const& type)
{
    CurrentGroup().AddMember(type);
}

void CReplaceDataBase::Begin_Input(char const*)
{
    // CurrentGroup throws before the assignment, so a failed call leaves the current class as it
    // was.
    fCurrentInput = &CurrentGroup().AddInputClass();
}

void CReplaceDataBase::Begin_Output(char const*)
{
    fCurrentOutput = &CurrentGroup().AddOutputClass();
}

void CReplaceDataBase::Begin_Param(char const*)
{
    fCurrentParam = &CurrentGroup().AddParamClass();
}

void CReplaceDataBase::Add(CInput const& record)
{
    Current(fCurrentInput).Add(record);
}

void CReplaceDataBase::Add(COutput const& record)
{
    Current(fCurrentOutput).Add(record);
}

void CReplaceDataBase::Add(CParam const& record)
{
    Current(fCurrentParam).Add(record);
}

void CReplaceDataBase::Module_End()
{
    fCurrentGroup = nullptr;
    fCurrentParam = nullptr;
    fCurrentInput = nullptr;
    fCurrentOutput = nullptr;
}
