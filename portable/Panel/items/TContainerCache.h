#pragma once

namespace NSVostrane
{
class CGroupView;
}

// The container a panel item finds through its superview, found once per
// superview instead of by a cross-cast on every use: the items ask for it on
// every set-up pass. It is found again whenever the item's superview is
// another group than the one it was found for. Only a found container is
// kept, so a question asked while the superview is still being built, or of
// a superview that is no container, is asked again on the next use. A group
// takes its items with it when it goes (the panel deletes its items first),
// so a kept container never outlives its group while the item asks.
template <class TContainer> class TContainerCache
{
public:
    // The container kept for `superView`, else what `find` answers now.
    template <class TFind>
    TContainer* Get(NSVostrane::CGroupView const* superView, TFind find) const
    {
        if (fContainer == nullptr || superView != fSuperView)
        {
            fSuperView = superView;
            fContainer = find();
        }
        return fContainer;
    }

private:
    mutable NSVostrane::CGroupView const* fSuperView = nullptr;
    mutable TContainer* fContainer = nullptr;
};
