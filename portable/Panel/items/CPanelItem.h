#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "portable/Patch/content/TPixel.h"

// Everything that sits on a module panel: a small view at a position
// relative to its panel, which it reaches only through the container
// interface of its kind (never the patch model). The rectangle is
// window-local; the panel moves its items with itself. Clicks come from the
// panel as OnClick and OnSecondClick, not through the view's own Click.
// Main thread only.
class CPanelItem : public NSVostrane::CGroupView
{
public:
    // x, y: the position relative to the panel's origin; the concrete item
    // sets the size.
    CPanelItem(NSVostrane::CGroupView* panel, int x, int y);
    ~CPanelItem() override;

    void Click(NSVostrane::CClickSpec const& spec) override;
    // Invalidates the item once after Refresh.
    void UpdateGraphics() override;

    // A click or double click at the window-local point inside the item; true
    // when the item took it (the panel then stops asking its items). The
    // defaults take it.
    virtual bool OnClick(short x, short y);
    virtual bool OnSecondClick(short x, short y);
    // Ends the item's mouse capture if it holds it.
    virtual void ReleaseAllDragOperations();
    // The position given to the constructor.
    virtual void GetCoord(int& x, int& y) const;

    // The centre of the rectangle, halves truncated toward zero.
    void GetItemCenter(TPixel& p) const;
    // Runs the superview's change-request handling now, with this item as
    // the one being served (IsChangeRequested).
    void ForceSetup();
    bool IsChangeRequested() const { return gRequestedChangeView == this; }
    void Refresh() { fRedraw = 1; }

protected:
    static CPanelItem* gRequestedChangeView;

private:
    NSVostrane::s16 fX;
    NSVostrane::s16 fY;
    NSVostrane::u8 fRedraw = 0;
};
