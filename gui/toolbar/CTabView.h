#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "Vostrane/Core/draw/CRGBColor.h"

#include <string>

class CTabBarView;

// One tab of a tab bar: a framed caption, filled darker while it is the
// bar's selected tab, with an optional two-line stripe of its own colour
// along its bottom. A click asks the bar for this tab. The bar makes,
// places and deletes it; the tab learns its selected state from the bar in
// the setup pass and redraws only when that changed. Main thread only.
class CTabView : public NSVostrane::CControlView
{
public:
    static constexpr NSVostrane::s16 kHeight = 15;

    CTabView(CTabBarView* bar, std::string const& caption, NSVostrane::s16 width, NSVostrane::u8 id,
             NSVostrane::CRGBColor const& colour, bool stripe);
    ~CTabView() override;

    void Click(NSVostrane::CClickSpec const& spec) override;
    // Tabs do not react to the mouse passing over them.
    void MouseEntered() override {}
    void Draw() override;
    void UpdateGraphics() override;
    void SetupState() override;

    NSVostrane::u8 GetID() const { return fID; }
    NSVostrane::s16 GetWidth() const { return fWidth; }
    NSVostrane::s16 GetHeight() const { return fHeight; }
    bool IsSelected() const { return fSelected; }
    std::string const& GetCaption() const { return fCaption; }

private:
    CTabBarView* fBar; // the owner
    std::string fCaption;
    bool fSelected = false;
    NSVostrane::s16 fWidth;
    NSVostrane::s16 fHeight = kHeight;
    NSVostrane::u8 fID;
    bool fRedraw = false;
    bool fStripe;
    NSVostrane::CRGBColor fColor;
};
