#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Modules/CInput.h"
#include "portable/Modules/CItemGroup.h"
#include "portable/Modules/CModuleGroup.h"
#include "portable/Modules/COutput.h"
#include "portable/Modules/CParam.h"

#include <memory>
#include <vector>

// The module replacement table: which module types may take each other's
// place (groups) and which of their inputs, outputs and parameters
// correspond (classes). One object, made at start-up (Create) and deleted at
// the end (Destroy); read-only in between, since a replacement works on a
// clone of a group. No type is a member of two groups, and every record of a
// group names one of its members and lies within its type's counts in the
// module catalogue. Main thread only.
class CReplaceDataBase
{
public:
    // Makes the database when there is none, then appends the table to it
    // (AddData): a second call appends the table a second time.
    static void Create();
    // The database, or none before Create and after Destroy.
    static CReplaceDataBase* Get();
    // Deletes the database with all its groups; none is left.
    static void Destroy();

    CReplaceDataBase();
    ~CReplaceDataBase();
    CReplaceDataBase(CReplaceDataBase const&) = delete;
    CReplaceDataBase& operator=(CReplaceDataBase const&) = delete;

    // ---- Lookups; a type in no group finds nothing
    // The first group whose members include the type, or none.
    CModuleGroup const* FindGroup(NSVostrane::u8 type) const;
    // Appends every member of the type's group, in member order and the type
    // itself included; nothing when the type is in no group.
    void GetReplaceCandidates(NSVostrane::u8 type, std::vector<NSVostrane::u8>* candidates) const;
    // A private copy of the group that holds both types, reduced to their
    // records (CModuleGroup::Clone); none when they are not in one group.
    std::unique_ptr<CModuleGroup> CloneGroup(NSVostrane::u8 a, NSVostrane::u8 b) const;
    std::vector<std::unique_ptr<CModuleGroup>> const& GetGroups() const { return fGroups; }

    // ---- Building, in the order the table lists its groups and classes.
    // A build call without the current group or class it needs is a fault
    // of the caller and throws NSVostrane::XBase, changing nothing.
    // Appends the whole table.
    void AddData();
    // Ends the group being built, appends an empty group and makes it the
    // current one; the name only labels the table.
    void Module_Begin(char const* name);
    // Appends a member to the current group.
    void Add(NSVostrane::u8 const& type);
    // Appends an empty class of that kind to the current group and makes it
    // the current class of its kind.
    void Begin_Input(char const* name);
    void Begin_Output(char const* name);
    void Begin_Param(char const* name);
    // Appends a copy of the record to the current class of its kind.
    void Add(CInput const& record);
    void Add(COutput const& record);
    void Add(CParam const& record);
    // Ends the current group: no group or class is current any more.
    void Module_End();

private:
    CModuleGroup& CurrentGroup() const;
    template <class TRecord> static CItemGroup<TRecord>& Current(CItemGroup<TRecord>* current);

    static std::unique_ptr<CReplaceDataBase> gThis;

    std::vector<std::unique_ptr<CModuleGroup>> fGroups;
    CModuleGroup* fCurrentGroup = nullptr;
    CItemGroup<CParam>* fCurrentParam = nullptr;
    CItemGroup<CInput>* fCurrentInput = nullptr;
    CItemGroup<COutput>* fCurrentOutput = nullptr;
};
