#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"
#include "portable/Dialogs/Browser/CBrowserBar.h"
#include "portable/Dialogs/Browser/CBrowserPages.h"

// The browser: a resizable floater over patches and performances on the
// disk and in the focused synth's flash banks, the bar of tabs and buttons
// on top and the pages under it. It exists once, reached through its window
// toggler (NSVostrane::CWindowTogglerEx<CBrowser>): closing it only hides it,
// so that it opens again with the same folder and lists; only while the
// application closes all windows does it really close. Not listed in the
// Windows menu.
//
// Keys: Return, keypad Enter, Page Up and Down and the vertical arrows go to
// the list of the page shown; Delete and the horizontal arrows do nothing;
// every other key, and every key release, goes to the top patch's window, so
// that its shortcuts work while the browser is in front (to the framework
// window's own handling when no patch window is open). Main thread only.
class CBrowser : public NSVostrane::CFloaterWindow
{
public:
    static constexpr long kTitleTextID = 400128060;
    static constexpr NSVostrane::s16 kMinWidth = 163;
    static constexpr NSVostrane::s16 kMinHeight = 130;
    static constexpr NSVostrane::s16 kMaxWidth = 1000;
    static constexpr NSVostrane::s16 kMaxHeight = 3000;
    static constexpr NSVostrane::s16 kDefaultLeft = 5;
    static constexpr NSVostrane::s16 kDefaultTop = 122;
    static constexpr NSVostrane::s16 kDefaultRight = 180;
    static constexpr NSVostrane::s16 kDefaultBottomMargin = 20;

    // Reads the title and tab captions from the resource file; its failures
    // pass on.
    CBrowser();
    ~CBrowser() override;

    // The client rectangle from (5, 122) to (180, 20 above the main
    // screen's bottom).
    static NSVostrane::CGlobalRect GetDefaultPosition();
    // The open flag and frame kept in the preferences' browser record;
    // without preferences nothing is read (closed, an empty frame) and
    // nothing written.
    static bool ReadOpenOnStart();
    static void WriteOpenOnStart(bool open);
    static NSVostrane::CGlobalRect ReadOpenPosition();
    static void WriteClosePosition(NSVostrane::CGlobalRect const& frame);

    // Hides the window through its toggler; closes it while the application
    // closes all windows, or when it is not the toggler's window.
    void MarkForClosing() override;
    // After the window's own pass: a tab change, then Up, then Rescan, as
    // the bar asks. A failure of Up or Rescan is dropped: the disk page
    // reports its own.
    void HandleChangeRequests() override;
    void HandleKeyDownUp(NSVostrane::CKeySpec const* key) override;
    void GetMinMaxSize(NSVostrane::s16* minWidth, NSVostrane::s16* minHeight,
                       NSVostrane::s16* maxWidth, NSVostrane::s16* maxHeight) override;
    // The bar along the top 25 pixels, the pages under it.
    void PositionSubViews() override;
    bool WantsToBeOnWindowsMenu() const override { return false; }

    CBrowserBar& GetBar() { return fBar; }
    CBrowserPages& GetPages() { return fPages; }

private:
    CBrowserBar fBar;
    CBrowserPages fPages;
};
