#pragma once

#include "Vostrane/Core/views/CPagedGroupView.h"
#include "portable/Dialogs/Browser/CScrollFlashListView.h"
#include "portable/Dialogs/Browser/CScrollHardDriveView.h"

// The pages of the browser, one shown at a time under the bar: tab 0 the
// disk, tab 1 the focused synth's performance banks, tab 2 its patch banks.
// A tab change shows its page at the next redraw, so that several changes
// between two redraws show only the last. Every page follows the model in
// every set-up pass, the hidden ones too: the flash lists keep up with the
// synth while they are not shown. Main thread only.
class CBrowserPages : public NSVostrane::CPagedGroupView
{
public:
    enum ETab : NSVostrane::s16
    {
        kDiskTab = 0,
        kPerformanceTab = 1,
        kPatchTab = 2
    };

    explicit CBrowserPages(NSVostrane::CGroupView* parent);
    ~CBrowserPages() override;

    // The page of the tab is shown at the next UpdateGraphics.
    void SetTab(NSVostrane::s16 tab);
    NSVostrane::s16 GetCurrentTab() const { return fCurrentTab; }
    // Only while the disk tab is current; the disk page's failures pass on.
    void GoUp();
    void Rescan();
    // The key goes to the list of the current tab's page.
    void HandleNavigationKey(NSVostrane::CKeySpec const* key);

    void UpdateGraphics() override;
    void SetupState() override;

    CScrollHardDriveView& GetDiskPage() { return fDiskPage; }
    CScrollFlashListView& GetPerformancePage() { return fPerformancePage; }
    CScrollFlashListView& GetPatchPage() { return fPatchPage; }

private:
    CScrollHardDriveView fDiskPage;
    CScrollFlashListView fPerformancePage;
    CScrollFlashListView fPatchPage;
    NSVostrane::s16 fCurrentTab = kDiskTab;
    NSVostrane::s16 fShownTab = kDiskTab;
};
