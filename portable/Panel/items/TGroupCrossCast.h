#pragma once

#include "Vostrane/Core/views/CGroupView.h"

#include <typeinfo>

// The cross-cast of a group to one of the interfaces its class may also
// implement, as dynamic_cast answers it, with the last answer kept: the items
// a builder puts in one panel, one after the other, each find their container
// through the same group, and a cross-cast searches the whole class
// hierarchy. The answer depends only on the group's address and its dynamic
// type (the class whose constructor or destructor runs, during either), so it
// is kept for that pair and is right for any group found there again, even one
// made anew at the address of a deleted one. This holds for hierarchies
// without virtual bases, as the editor's are. One kept answer per interface
// and thread.
template <class TInterface> class TGroupCrossCast
{
public:
    static TInterface* Of(NSVostrane::CGroupView* group)
    {
        if (group == nullptr)
            return nullptr;
        thread_local SKept kept;
        const std::type_info* type = &typeid(*group);
        if (group != kept.fGroup || type != kept.fType)
        {
            kept.fGroup = group;
            kept.fType = type;
            kept.fInterface = dynamic_cast<TInterface*>(group);
        }
        return kept.fInterface;
    }

private:
    struct SKept
    {
        NSVostrane::CGroupView* fGroup = nullptr;
        const std::type_info* fType = nullptr;
        TInterface* fInterface = nullptr;
    };
};
