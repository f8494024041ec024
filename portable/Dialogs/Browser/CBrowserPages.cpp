/*
 * Holds the three pages and sends each command to the page of the current tab. The tab number
 * serves both to choose the target of a command and as the index of the subview to show. Commands
 * follow a new tab at once, while the visible page is switched during UpdateGraphics.
 */
#include "portable/Dialogs/Browser/CBrowserPages.h"

#include "portable/Dialogs/Browser/CHardDriveView.h"

// The pages are built in the order of their declaration, which has to agree with ETab, because a
// tab number is used as a subview index.
CBrowserPages::CBrowserPages(NSVostrane::CGroupView* parent)
    : NSVostrane::CPagedGroupView(parent), fDiskPage(this),
      fPerformancePage(this, EFlashFileType::kPerformance), fPatchPage(this, EFlashFileType::kPatch)
{
    SelectSubViewIndex(kDiskTab);
}

CBrowserPages::~CBrowserPages() = default;

void CBrowserPages::SetTab(NSVostrane::s16 tab)
{
    fShownTab = fCurrentTab;
    fCurrentTab = tab;
}

void CBrowserPages::GoUp()
{
    // Only the disk page has folders; on the flash pages the request is dropped without an error.
    if (fCurrentTab == kDiskTab)
        fDiskPage.GoUp();
}

void CBrowserPages::Rescan()
{
    if (fCurrentTab == kDiskTab)
        fDiskPage.Rescan();
}

void CBrowserPages::HandleNavigationKey(NSVostrane::CKeySpec const* key)
{
    switch (fCurrentTab)
    {
    case kDiskTab:
        fDiskPage.GetList().HandleNavigationKey(key);
        return;
    case kPerformanceTab:
        fPerformancePage.GetList().HandleNavigationKey(key);
        return;
    case kPatchTab:
        fPatchPage.GetList().HandleNavigationKey(key);
        return;
    default:
        // No page has another tab number.
        return;
    }
}

void CBrowserPages::UpdateGraphics()
{
    if (fShownTab != fCurrentTab)
    {
        // The page is switched before the base class's pass below, so that this pass already works
        // on the new page.
        SelectSubViewIndex(static_cast<NSVostrane::u16>(fCurrentTab));
        Invalidate(true);
        fShownTab = fCurrentTab;
    }
    NSVostrane::CPagedGroupView::UpdateGraphics();
}

void CBrowserPages::SetupState()
{
    // The loop visits each subview, whether shown or not, so a hidden flash list is up to date
    // when its tab is chosen.
    for (std::size_t i = 0; i < CountSubViews(); ++i)
        GetSubView(i)->SetupState();
}
