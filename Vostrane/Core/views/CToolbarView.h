#pragma once

#include "Vostrane/Core/views/CSolidColorGroupView.h"

// A horizontal toolbar strip kHeight pixels high: a solid-colour group that
// lines its children up from left to right (from 3 pixels in, in the order
// of its children list, each keeping its size) and centres them vertically.
// Nothing keeps them inside: children beyond the right edge are cut by the
// drawing. Built without a dialog item it first sits outside the window
// until its owner positions it.
namespace NSVostrane
{

class CDialogItemInfo;

class CToolbarView : public CSolidColorGroupView
{
public:
    static constexpr s16 kHeight = 28;

    explicit CToolbarView(CGroupView* parent);
    // At the item's rectangle, kHeight high.
    CToolbarView(CGroupView* parent, const CDialogItemInfo* item);

    void PositionSubViews() override;
};

} // namespace NSVostrane
