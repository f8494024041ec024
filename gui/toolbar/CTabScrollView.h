#pragma once

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/views/CPagedGroupView.h"
#include "gui/widgets/TplSetupRequest.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CTabButton;
class CTabButtonBar;

// The pages of the module tabs: one button bar per tab, of which the
// current page is shown at the view's top-left corner; the page changes at
// the next setup pass after SetTab. New buttons go to the bar made last. A
// pressed button is offered as a request in the setup pass (the control
// idiom). Keys go to the bar of the current page. The view owns its bars.
// Main thread only.
class CTabScrollView : public NSVostrane::CPagedGroupView
{
public:
    explicit CTabScrollView(NSVostrane::CGroupView* parent);
    ~CTabScrollView() override;

    // A new bar, last of the pages, which receives the buttons from now on.
    CTabButtonBar& CreateButtonBar();
    // Both need a bar made before; without one they throw std::logic_error.
    CTabButton& CreateButtonOnFocusedBar(NSVostrane::u8 id, std::string const& caption);
    void CreateSpacingOnFocusedBar();
    // The page shown from the next setup pass on.
    void SetTab(NSVostrane::s16 page);
    void ButtonClicked(CTabButton* button);
    void RequestValue(CTabButton* button);
    // True once with the pressed button while a request is served.
    bool GetRequestedChange(CTabButton*& button);
    bool RouteKeySpec(NSVostrane::CKeySpec const* key);

    void SetupState() override;
    void PositionSubViews() override;

    std::size_t CountBars() const { return fBars.size(); }
    CTabButtonBar* GetBar(std::size_t index) const
    {
        return index < fBars.size() ? fBars[index].get() : nullptr;
    }
    NSVostrane::u16 GetCurrentPage() const { return fCurrentPage; }

private:
    TplSetupRequest<CTabButton*> fRequest{nullptr};
    CTabButtonBar* fFocusedBar = nullptr;
    std::vector<std::unique_ptr<CTabButtonBar>> fBars;
    NSVostrane::u16 fCurrentPage = 0;
    // Differs from the current page at first, so that the first setup pass
    // shows page 0.
    NSVostrane::u16 fShownPage = 1;
};
