#include "portable/Patch/content/CModuleList.h"

#include "portable/Modules/CModule.h"

#include <cassert>
#include <utility>

CModuleList::CModuleList(bool ownsModules) : fOwnsModules(ownsModules) {}

CModuleList::~CModuleList()
{
    clear();
}

CModule& CModuleList::push_back(std::unique_ptr<CModule> module)
{
    assert(fOwnsModules && module != nullptr);
    CModule& added = *module;
    fEntries.push_back(SEntry{&added, std::move(module)});
    return added;
}

void CModuleList::push_back(CModule& module)
{
    assert(!fOwnsModules);
    fEntries.push_back(SEntry{&module, nullptr});
}

CModuleList::iterator CModuleList::erase(iterator position)
{
    return iterator(fEntries.erase(position.GetBase()));
}

void CModuleList::clear()
{
    while (!fEntries.empty())
        fEntries.pop_front();
}
