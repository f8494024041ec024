#pragma once

#include "Vostrane/Core/views/CSolidColorGroupView.h"

#include <memory>

namespace NSVostrane
{
class CCheckBoxView;
}

// The strip under the browser's disk list: the "Show all Files" check box
// on the toolbar's face, a black and a white line along its top. A click
// turns the value over at once; the disk page reads it once per click.
// Main thread only.
class CBrowserFooter : public NSVostrane::CSolidColorGroupView
{
public:
    explicit CBrowserFooter(NSVostrane::CGroupView* parent);
    ~CBrowserFooter() override;

    // Writes the value; true once after each click.
    bool GetRequestedChange(bool& showAll);
    bool IsShowingAll() const { return fShowAll; }
    NSVostrane::CCheckBoxView& GetCheckBox() { return *fCheckBox; }

    void HandleChangeRequests() override;
    void SetupState() override {}
    // The check box 16 pixels high, 3 below the footer's top.
    void PositionSubViews() override;
    void DrawExceptSubViews() override;

private:
    std::unique_ptr<NSVostrane::CCheckBoxView> fCheckBox;
    bool fShowAll = false;
    bool fChanged = false;
};
