#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/views/CGroupView.h"

#include <memory>
#include <string>
#include <vector>

namespace NSVostrane
{
class CBitmap32;
}
class CMenuSubView;
class CSelectorView;

// The item list of a picture popup (CMenuFloater): items of one size stacked
// top to bottom inside a black border. The mouse over an item highlights it;
// a release over an item chooses it, tells the part selector and closes the
// popup (hides its window); a click outside every item closes it. Item
// indexes count from 0 at the top. The view owns its items; the selector is
// observed and outlives the view (it owns the popup). Main thread only.
class CMenuView : public NSVostrane::CGroupView
{
public:
    CMenuView(NSVostrane::CGroupView* parent, CSelectorView* selector, unsigned short itemWidth,
              unsigned short itemHeight, unsigned short border);
    ~CMenuView() override;

    // Hover: while the popup is shown and the mouse is inside the view, the
    // item under the mouse is highlighted and no other.
    void Idle() override;
    void Click(NSVostrane::CClickSpec const& spec) override;
    // Over an item: chooses it, closes the popup, and only then tells the
    // selector (MenuClosed), the last thing it does. Anywhere else: nothing.
    void Release() override;
    void CaptureLost() override;
    // The view black, then the items.
    void Draw() override;
    // Closes the popup when the selector's container no longer lies in a
    // window.
    void SetupState() override;
    void PositionSubViews() override;

    // Appends an item and lays the items out again; true.
    bool AddMenuItem(NSVostrane::CBitmap32 const* picture, std::string text);
    bool AddMenuItem(int bitmapID, std::string text);
    // The index of the item holding the window-local point; -1 outside the
    // view or between items (on the border).
    int MapCoordToMenu(short x, short y) const;
    // Highlights item id and no other (none for an id without an item);
    // redraws the view.
    void SetSelectedId(int id);
    // The item last chosen; -1 until one is.
    int GetSelectedId() const { return fSelectedId; }
    // Takes the mouse capture unless the view holds it already.
    void SetCapture();
    // Ends the view's mouse capture, if it holds it, and hides the popup.
    void CloseWindow();

    std::size_t CountItems() const { return fItems.size(); }
    // Item i, or none (observed).
    CMenuSubView* GetItem(std::size_t i) const;

private:
    // The item under the mouse, when the mouse lies in this view's window;
    // else -1.
    int MapMouseToMenu() const;

    NSVostrane::u16 fItemHeight;
    NSVostrane::u16 fItemWidth;
    NSVostrane::u16 fBorder;
    std::vector<std::unique_ptr<CMenuSubView>> fItems;
    int fSelectedId = -1;
    CSelectorView* fSelector;
};
