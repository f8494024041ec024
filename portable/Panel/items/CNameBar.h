#pragma once

#include "portable/Panel/items/CPanelItem.h"

#include <string>

// The bar along a module panel's top edge that shows the module's name,
// filled in the focus colour while the module is selected. A plain click
// goes on to the panel (selecting and dragging the module); a double click
// raises a change request that the panel serves by renaming the module.
// Main thread only.
class CNameBar : public CPanelItem
{
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 13;

    // x, y relative to the panel; not selected.
    CNameBar(NSVostrane::CGroupView* parent, short x, short y);
    CNameBar(NSVostrane::CGroupView* parent, short x, short y, std::string const& name);
    ~CNameBar() override;

    void SetName(std::string const& name);
    void GetName(std::string* name) const { *name = fName; }
    // Redraws when the state changes.
    void SetSelected(bool selected);
    bool IsSelected() const { return fSelected; }

    void Draw() override;
    // Not handled: the click goes on to the panel.
    bool OnClick(short x, short y) override;
    // Raises the change request; handled.
    bool OnSecondClick(short x, short y) override;

    // True while the panel serves this bar's change request.
    bool GetRequestedChange() const { return IsChangeRequested(); }

private:
    std::string fName;
    bool fSelected = false;
};
