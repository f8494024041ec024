#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "gui/widgets/TplSetupRequest.h"

#include <memory>
#include <string>
#include <vector>

class CTabView;

// A bar of tabs with one selected tab, the first at the start. Tabs are laid
// out column by column from the bar's top-left corner, a given number to a
// column; neighbouring tabs share their border line. A click on a tab that
// is not selected, or the Tab key (Shift+Tab backwards, wrapping round),
// offers the tab as a request in the setup pass (the control idiom); the
// owner reads it with GetRequestedChange and selects it with SetValue. The
// bar owns its tabs. Main thread only.
class CTabBarView : public NSVostrane::CGroupView
{
public:
    // The flag is kept for the callers that pass one; it changes nothing.
    CTabBarView(NSVostrane::CGroupView* parent, bool flag, NSVostrane::u8 tabsPerColumn);
    ~CTabBarView() override;

    // Appends a tab with the next id (the number of tabs so far), height
    // CTabView::kHeight, and lays the tabs out again.
    CTabView& CreateTab(std::string const& name, NSVostrane::CRGBColor const& colour,
                        NSVostrane::s16 width, bool stripe);

    NSVostrane::s16 GetSelectedTabID() const { return fSelectedTab; }
    void SetValue(NSVostrane::s16 id) { fSelectedTab = id; }
    // Asks for the tab unless it is selected already.
    void TabClicked(NSVostrane::s16 id);
    void RequestValue(NSVostrane::s16 id);
    // True once with the requested tab while a request is served.
    bool GetRequestedChange(NSVostrane::s16* id);
    // The Tab key, down or repeating, without Alt, Ctrl, Super or Alt Gr:
    // asks for the next tab (with Shift the previous one), wrapping round,
    // and answers true. Any other key is not used.
    bool RouteKeySpec(NSVostrane::CKeySpec const* key);

    void PositionSubViews() override;

    std::size_t CountTabs() const { return fTabs.size(); }
    CTabView* GetTab(std::size_t index) const
    {
        return index < fTabs.size() ? fTabs[index].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<CTabView>> fTabs;
    NSVostrane::u8 fTabsPerColumn;
    NSVostrane::s16 fSelectedTab = 0;
    TplSetupRequest<NSVostrane::s16> fRequest{NSVostrane::CControlView::kNoRequestValue};
};
