#pragma once

#include "platform/Geometry/SPoint.h"
#include "platform/draw/SPixelRect.h"
#include "platform/menus/SMenuChoice.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace NSPlatform
{

class CNativeMenu;
class CNativeWindow;
class CPort;
class CWindowSystem;

// The menu bar: a strip at the top of the window that hosts it (a strip
// window, kind kToolbar: the program's main window, or the document window
// the user works in, see `MoveTo`) as wide as that window and as high as
// the menu bar (`CScreens::MenuBarHeight`), showing the titles of the
// registry's bar menus (`CMenuRegistry::BarMenus`) from the left. A
// disabled menu's title is grey; one title at a time may be hilited. The
// strip follows its window's place and width; the window's own content
// under it is hidden.
//
// A press on a title opens its menu below it and tracks the mouse with
// `CMenuTracker` (the same hilites, sub-menus, choices, quick clicks, keys,
// pump and endings as a pop-up menu); moving onto another title opens that
// title's menu instead. After a choice the chosen menu's title stays
// hilited until the program calls `HiliteMenu(0)`, as it does after
// handling the command. The keyboard opens the bar too (`TrackFromKeys`).
// Neither a press nor a key moves the keyboard focus. Main thread only; the window system must outlive the bar.
class CMenuBarWindow
{
public:
    // Texts start this far from the left of the bar; each title has this
    // much room left and right of its text.
    static constexpr int kFirstTitleLeft = 10;
    static constexpr int kTitlePadding = 9;

    // Makes and shows the bar's strip at the top of `host` (a window of the
    // system that is no strip; observed). A host that goes first leaves the
    // bar hidden: it then shows nowhere and takes no press.
    CMenuBarWindow(CWindowSystem& system, CNativeWindow& host);
    ~CMenuBarWindow();
    CMenuBarWindow(const CMenuBarWindow&) = delete;
    CMenuBarWindow& operator=(const CMenuBarWindow&) = delete;

    CNativeWindow& Window() const { return *fWindow; }

    // Moves the bar's strip to the top of another window (no strip; observed),
    // where it shows at once, drawn whole; nothing when the strip is there
    // already. While a press is being tracked the strip stays where the
    // press found it and the call does nothing (one tracking at a time, in
    // one window): the caller asks again after the tracking, as the event
    // loop does on every pass.
    void MoveTo(CNativeWindow& host);
    bool IsTracking() const { return fTracking; }

    // Draws the bar again when its menus, their titles or their enabling
    // changed since it was last drawn, or when its strip needs drawing (it
    // grew with its window); nothing otherwise.
    void Update();
    // Draws the whole bar now.
    void Draw();

    // The titles' rectangles in global coordinates, in bar order.
    std::vector<SPixelRect> TitleRects() const;
    // The index (in bar order) of the title at the global point, or -1.
    int TitleAt(SPoint global) const;

    // Hilites the title of the bar menu of that id (0 or an id not on the
    // bar: none).
    void HiliteMenu(std::int16_t id);
    std::int16_t HilitedMenu() const { return fHilited; }

    // Tracks a press at the global point: nothing when it is on no title.
    // Returns the chosen menu id and item (the menu's title left hilited),
    // or none (no title hilited).
    SMenuChoice TrackClick(SPoint global);
    // Opens the first title's menu from the keyboard (the desktop's F10),
    // its first reachable item hilited, and tracks it as a click's menu
    // stays open: the arrows move through its items, Left and Right to the
    // menu of the title beside (wrapping round the bar), Return chooses,
    // Escape closes (see `CMenuTracker`). Returns as TrackClick does.
    SMenuChoice TrackFromKeys();
    // The enabled item of the bar's menus that the command key chooses
    // (`CMenuRegistry::FindCommandKey`); its bar menu's title (or the title
    // of the bar menu it is reached from) is hilited.
    SMenuChoice MenuKey(std::uint8_t key);

private:
    std::vector<std::uint32_t> CurrentLook() const;
    void SyncPort();
    void DrawTitle(std::size_t index, bool hilited);
    void OpenTitle(class CMenuTracker& tracker, int index);

    CWindowSystem& fSystem;
    std::unique_ptr<CNativeWindow> fWindow;
    bool fTracking = false;
    std::unique_ptr<CPort> fPort;
    std::int16_t fHilited = 0;
    std::vector<std::uint32_t> fDrawnLook;
};

} // namespace NSPlatform
