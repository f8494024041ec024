/*
 * Turns clicks on the tabs and the two buttons into requests that wait until someone reads them.
 * HandleChangeRequests takes the clicks from the controls and sets one flag per kind; the three
 * request methods hand each flag out and clear it. The bar calls nothing on the pages itself, so
 * its owner decides the order in which requests are served.
 */
#include "portable/Dialogs/Browser/CBrowserBar.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "gui/Color.h"
#include "gui/widgets/CBitmapPushButton.h"
#include "portable/File/ResourceText.h"

using NSVostrane::CLocalRect;
using NSVostrane::CRGBColor;
using NSVostrane::s16;

namespace
{
constexpr NSVostrane::u8 kTabsPerColumn = 1;
constexpr s16 kTabWidth = 40;
constexpr s16 kTabBarWidth = 118;
constexpr s16 kButtonWidth = 20;
constexpr s16 kButtonHeight = 12;
constexpr s16 kTabLightLeft = 77;
constexpr s16 kTabLightDrop = 18;

// Reading clears the flag, so one click is served once. Several clicks before a read count as one.
bool TakeFlag(bool& flag)
{
    const bool was = flag;
    flag = false;
    return was;
}
} // namespace

CBrowserBar::CBrowserBar(NSVostrane::CGroupView* parent)
    : NSVostrane::CSolidColorGroupView(parent), fTabBar(this, false, kTabsPerColumn),
      fUpButton(std::make_unique<CBitmapPushButton>(this, kUpBitmapID, "")),
      fRescanButton(std::make_unique<CBitmapPushButton>(this, kRescanBitmapID, ""))
{
    SetBackgroundColor(Color::kToolbarFace);
    // The order here gives the tabs their numbers: disk 0, performances 1, patches 2. It must
    // match CBrowserPages::ETab, because the number of a clicked tab is passed on unchanged.
    for (long id : {kDiskTabTextID, kPerformanceTabTextID, kPatchTabTextID})
        fTabBar.CreateTab(Utils::GetResourceString(id), Color::kBtnFaceNoGroupUp, kTabWidth, false);
}

CBrowserBar::~CBrowserBar() = default;

bool CBrowserBar::GetRequestedTabChange(s16* tab)
{
    // Without a request the caller's variable is left as it was.
    if (!fTabRequest)
        return false;
    *tab = fRequestedTab;
    fTabRequest = false;
    return true;
}

bool CBrowserBar::IsUpActionRequested()
{
    return TakeFlag(fUpRequest);
}

bool CBrowserBar::IsRescanActionRequested()
{
    return TakeFlag(fRescanRequest);
}

void CBrowserBar::HandleChangeRequests()
{
    // The base pass runs first, so that the child controls have handled their own input before
    // they are asked below.
    NSVostrane::CSolidColorGroupView::HandleChangeRequests();
    s16 tab = 0;
    if (fTabBar.GetRequestedChange(&tab))
    {
        // The tab bar only reports what was asked for; the new value has to be set here, and the
        // bar redrawn, for the click to show.
        fTabBar.SetValue(tab);
        fTabBar.Invalidate(true);
        // A second tab click before the owner reads replaces the first, so only the last tab is
        // reported.
        fRequestedTab = tab;
        fTabRequest = true;
    }
    // The flag is only set here, never cleared, so a click that has not been read survives later
    // passes.
    if (fUpButton->GetRequestedChange())
        fUpRequest = true;
    if (fRescanButton->GetRequestedChange())
        fRescanRequest = true;
}

void CBrowserBar::PositionSubViews()
{
    NSVostrane::CSolidColorGroupView::PositionSubViews();
    const CLocalRect inner = GetInnerRect();
    CLocalRect tabs(inner.fLeft, static_cast<s16>(inner.fTop + 3),
                    static_cast<s16>(inner.fLeft + kTabBarWidth),
                    static_cast<s16>(inner.fBottom - 6));
    // The offset moves both edges and keeps the width: from an inner left of 0 the tabs run from 1
    // to 119.
    tabs.Offset(1, 0);
    fTabBar.Position(&tabs);

    const s16 rescanLeft = static_cast<s16>(inner.fLeft + inner.fRight - 21);
    const s16 rescanTop = static_cast<s16>(inner.fTop + 4);
    const CLocalRect rescan(rescanLeft, rescanTop, static_cast<s16>(rescanLeft + kButtonWidth),
                            static_cast<s16>(rescanTop + kButtonHeight));
    fRescanButton->Position(&rescan);
    CLocalRect up = rescan;
    // Up takes its place from Rescan and follows it when the bar is resized. With Rescan from 159
    // to 179, Up runs from 139 to 159.
    up.Offset(static_cast<s16>(-kButtonWidth), 0);
    fUpButton->Position(&up);
}

void CBrowserBar::DrawExceptSubViews()
{
    const CLocalRect r = GetRect();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    // The background fills the whole bar, so it has to be drawn before the lines or it would cover
    // them.
    canvas.DrawRect(&r, GetBackgroundColor());
    const s16 right = static_cast<s16>(r.fRight - 1);
    canvas.DrawHorizontalLine(r.fLeft, r.fTop, right, CRGBColor::kWhite);
    canvas.DrawHorizontalLine(static_cast<s16>(r.fLeft + kTabLightLeft),
                              static_cast<s16>(r.fTop + kTabLightDrop), right, Color::kTabLight);
    // The last three pixel rows form the lower edge. In a bar 25 high starting at 0 they are rows
    // 22, 23 and 24, below the tabs, which end at 19.
    canvas.DrawHorizontalLine(r.fLeft, static_cast<s16>(r.fBottom - 3), right, CRGBColor::kGray);
    canvas.DrawHorizontalLine(r.fLeft, static_cast<s16>(r.fBottom - 2), right, CRGBColor::kBlack);
    canvas.DrawHorizontalLine(r.fLeft, static_cast<s16>(r.fBottom - 1), right, CRGBColor::kWhite);
}
