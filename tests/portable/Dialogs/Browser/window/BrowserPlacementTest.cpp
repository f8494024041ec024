// Where the browser's toggler puts the window it makes: the rectangle kept
// in the preferences when it lies on the main screen within the browser's
// size limits, else the default place.

#include "tests/portable/Dialogs/Browser/window/BrowserFixture.h"

#include "platform/draw/CScreens.h"

namespace NSBrowserTest
{
namespace
{

// Checks the round trip between a client rectangle, the frame kept in the preferences and the
// window the toggler makes from it. The first test turns client rectangles into frames with a live
// window, then stores one frame at a time, opens a browser and reads its client rectangle back.
// The second moves a window, deletes it and finds its frame stored for the next opening. A kept
// frame is tried only after the previous window is gone.
class BrowserPlacementTest : public BrowserFixture
{
protected:
    static CGlobalRect ClientOf(NSVostrane::CABCWindow const& window)
    {
        CGlobalRect client;
        window.GetClientRect(&client);
        return client;
    }
};

std::string Text(CGlobalRect const& r)
{
    return std::to_string(r.fLeft) + "," + std::to_string(r.fTop) + "," + std::to_string(r.fRight) +
           "," + std::to_string(r.fBottom);
}

TEST_F(BrowserPlacementTest, AStoredRectangleIsUsedOnlyOnTheScreenAndWithinTheSizeLimits)
{
    // A known main screen of 1280 by 800, so that the edge cases below fall exactly on its
    // borders.
    NSPlatform::SScreenDevice main;
    main.bounds = NSPlatform::SPixelRect{0, 0, 1280, 800};
    main.isMain = true;
    NSPlatform::CScreens::SetDevices({main});
    const CGlobalRect byDefault(5, 122, 180, 780);
    EXPECT_EQ(Text(CBrowser::GetDefaultPosition()), Text(byDefault));

    // The frame around a client rectangle, as the window keeps it.
    CBrowser& first = OpenBrowser();
    // Borrows the first window for the conversion, so the frames must all be worked out before
    // that window is deleted.
    const auto frameOf = [&first](CGlobalRect const& client)
    {
        CGlobalRect frame;
        first.ClientToFrame(&client, &frame);
        return frame;
    };

    struct SCase
    {
        const char* name;
        CGlobalRect client;
        bool used;
    };
    // Each refused rectangle breaks a single rule by the least amount or at the border: 262 - 100
    // is 162 wide, 329 - 200 is 129 high. The smallest accepted one is exactly 173 - 10 = 163 by
    // 150 - 20 = 130.
    const SCase cases[] = {
        {"on the screen", CGlobalRect(100, 200, 400, 700), true},
        {"the smallest size", CGlobalRect(10, 20, 173, 150), true},
        {"the widest", CGlobalRect(0, 40, 1000, 400), true},
        {"narrower than 163", CGlobalRect(100, 200, 262, 700), false},
        {"wider than 1000", CGlobalRect(0, 200, 1001, 700), false},
        {"lower than 130", CGlobalRect(100, 200, 400, 329), false},
        {"higher than 3000", CGlobalRect(100, 0, 400, 3001), false},
        {"top above the screen", CGlobalRect(100, -5, 400, 300), false},
        {"top at the screen's bottom", CGlobalRect(100, 800, 400, 1000), false},
        {"left at the screen's right", CGlobalRect(1280, 200, 1500, 700), false},
    };
    std::vector<CGlobalRect> frames;
    for (SCase const& c : cases)
        frames.push_back(frameOf(c.client));
    CloseBrowser();

    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCase const& c = cases[i];
        SCOPED_TRACE(c.name);
        fPrefs->fData.fBrowser.fRect = frames[i];
        CBrowser& browser = OpenBrowser();
        EXPECT_EQ(Text(ClientOf(browser)), Text(c.used ? c.client : byDefault));
        CloseBrowser();
    }

    // Without a stored rectangle, the default place.
    fPrefs->fData.fBrowser.fRect = CGlobalRect();
    EXPECT_EQ(Text(ClientOf(OpenBrowser())), Text(byDefault));
}

TEST_F(BrowserPlacementTest, TheWindowsFrameAndOpenFlagAreStoredWhenItGoes)
{
    CBrowser& browser = OpenBrowser();
    const CGlobalRect client(60, 150, 360, 650);
    CGlobalRect frame;
    browser.ClientToFrame(&client, &frame);
    browser.Position(&frame);
    Pump(2);
    // Deleting the window is what stores its frame. The flag stays true because the browser was
    // still open when it went, although the toggler then has no open window.
    CloseBrowser();
    EXPECT_EQ(Text(fPrefs->fData.fBrowser.fRect), Text(frame));
    EXPECT_TRUE(fPrefs->fData.fBrowser.fOpenOnStart);
    EXPECT_FALSE(TToggler::IsOpen());

    EXPECT_EQ(Text(ClientOf(OpenBrowser())), Text(client));
}

} // namespace
} // namespace NSBrowserTest
