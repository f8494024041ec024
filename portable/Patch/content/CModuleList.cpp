/*
 * Keeps an ordered list of modules that it either owns or only observes. An owning list hands each
 * module a pointer to its dirty counters on entry and withdraws it before the module goes, so the
 * dirty questions read a counter; a sharing list asks its modules.
 */
#include "portable/Patch/content/CModuleList.h"

#include "portable/Modules/CModule.h"

#include <algorithm>
#include <cassert>
#include <utility>

CModuleList::CModuleList(bool ownsModules) : fOwnsModules(ownsModules) {}

CModuleList::~CModuleList()
{
    // Members are destroyed in reverse order, the counts before the entries, so the modules must
    // be detached and deleted here, while the counts still exist.
    clear();
}

CModule& CModuleList::push_back(std::unique_ptr<CModule> module)
{
    assert(fOwnsModules && module != nullptr);
    CModule& added = *module;
    fEntries.push_back(SEntry{&added, std::move(module)});
    added.SetDirtyCounts(&fDirtyCounts);
    return added;
}

void CModuleList::push_back(CModule& module)
{
    assert(!fOwnsModules);
    fEntries.push_back(SEntry{&module, nullptr});
}

CModuleList::iterator CModuleList::erase(iterator position)
{
    Forget(*position.GetBase());
    return iterator(fEntries.erase(position.GetBase()));
}

void CModuleList::clear()
{
    while (!fEntries.empty())
    {
        Forget(fEntries.front());
        fEntries.pop_front();
    }
}

bool CModuleList::AnyParamsDirty() const
{
    if (fOwnsModules)
        return fDirtyCounts.fParams > 0;
    return std::any_of(fEntries.begin(), fEntries.end(),
                       [](SEntry const& entry) { return entry.fModule->AreParamsDirty(); });
}

bool CModuleList::AnyNameDirty() const
{
    if (fOwnsModules)
        return fDirtyCounts.fNames > 0;
    return std::any_of(fEntries.begin(), fEntries.end(),
                       [](SEntry const& entry) { return entry.fModule->IsNameDirty(); });
}

void CModuleList::Forget(SEntry& entry)
{
    if (entry.fOwned)
        entry.fOwned->SetDirtyCounts(nullptr);
}
