/*
 * Drives a selector and its popup of pictures with scripted mouse input, and checks where the
 * popup opens, what it highlights and draws, when it closes and which choice it reports. A picture
 * can be chosen in two ways: by dragging from the selector and letting go on it, or by clicking
 * the selector, which leaves the popup open and holding the mouse, and then clicking the picture.
 * Either way the choice arrives as a request in the fixture's container, where the tests read it
 * back. Most tests begin with MakeSelector, and the helpers for points and highlights then refer
 * to the selector made last.
 */
#include "PopupsFixture.h"
#include "platform/draw/CScreens.h"
#include "portable/Panel/items/CSelectorView.h"
#include "portable/Panel/popups/CMenuFloater.h"
#include "portable/Panel/popups/CMenuSubView.h"
#include "portable/Panel/popups/CMenuView.h"

namespace NSPopupsTest
{
namespace
{

const CRGBColor kRed(0xFF00, 0, 0);
const CRGBColor kGreen(0, 0xFF00, 0);
const CRGBColor kBlue(0, 0, 0xFF00);

using SRequests = std::vector<CTestContainer::SRequest>;

class PopupMenuTest : public PopupsFixture
{
protected:
    // A selector at (20, y) on the container, 40 x 16, its popup `offset`
    // pixels to the right, with three 40 x 20 pictures: white with a
    // coloured 6 x 6 square at (10, 5), red, green, blue.
    CSelectorView* MakeSelector(short y = 30, short offset = 5)
    {
        fSelector = Make<CSelectorView>(fContainer.get(), 20, y, 40, 16, offset);
        fStrip = std::make_unique<CBitmap32>(40, 60);
        fStrip->Erase(CRGBColor::kWhite);
        const CRGBColor squares[] = {kRed, kGreen, kBlue};
        for (int i = 0; i < 3; ++i)
        {
            // Picture i starts at row 20 * i of the strip, so the green square (i = 1) covers rows
            // 25 to 30 and columns 10 to 15. On the popup, its border moves everything one pixel
            // right and down.
            const CLocalRect square(10, static_cast<s16>(20 * i + 5), 16,
                                    static_cast<s16>(20 * i + 11));
            fStrip->DrawRect(&square, squares[i]);
        }
        fSelector->AddMenuItems(fStrip.get(), 3);
        return fSelector;
    }

    SGlobal OnSelector() const
    {
        // With the default place this is (40, 38) in the window, the middle of the 40 x 16
        // selector.
        const CLocalRect r = fSelector->GetRect();
        return ToGlobal(fWindow, r.fLeft + r.GetWidth() / 2, r.fTop + r.GetHeight() / 2);
    }
    // The window-local point (x, y) of the popup, as a global point.
    SGlobal OnPopup(int x, int y) const { return ToGlobal(Floater(), x, y); }
    // The centre of picture i.
    SGlobal OnPicture(int i) const { return OnPopup(21, 1 + 20 * i + 10); }
    // Inside the 320 x 240 document but clear of both the selector and the popup, so a click here
    // counts as outside.
    SGlobal OnDocument() const { return ToGlobal(fWindow, 300, 220); }

    // The mouse moved there, then the popup's idle pass.
    void Hover(SGlobal at)
    {
        MoveTo(at);
        Floater()->DriveIdle();
    }

    CMenuFloater* Floater() const { return fSelector->GetFloater(); }
    CMenuView* View() const { return Floater()->GetMenuView(); }
    // Which items are highlighted, top to bottom.
    std::vector<bool> Highlights() const
    {
        std::vector<bool> on;
        for (std::size_t i = 0; i < View()->CountItems(); ++i)
            on.push_back(View()->GetItem(i)->IsSelected());
        return on;
    }
    // Opened with a click on the selector and the button let go there: the
    // popup holds the mouse.
    void OpenAndLetGo()
    {
        Click(OnSelector());
        // A failed ASSERT leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(Floater()->IsShown());
        ASSERT_EQ(CView::GetMouseCaptureOwner(), View());
    }

    // Owned by the fixture's fItems. Tests that call MakeSelector in a loop only replace this
    // pointer; the earlier selectors live until teardown.
    CSelectorView* fSelector = nullptr;
    std::unique_ptr<CBitmap32> fStrip;
};

TEST_F(PopupMenuTest, ThreePicturesWithABorderMakeAPopupThatCannotBeResized)
{
    CMenuFloater floater(nullptr, 40, 20, 1);
    auto strip = MakeStrip(40, 20, {kRed, kGreen, kBlue});
    for (int i = 0; i < 3; ++i)
        floater.AddMenuItem(strip.get(), "");
    s16 minW = 0, minH = 0, maxW = 0, maxH = 0;
    floater.GetMinMaxSize(&minW, &minH, &maxW, &maxH);
    // Width is 40 + 2 * 1 = 42 and height 3 * 20 + 2 * 1 = 62. Minimum and maximum are equal,
    // which leaves no room for resizing.
    EXPECT_EQ((std::vector<int>{minW, minH, maxW, maxH}), (std::vector<int>{42, 62, 42, 62}));
    CGlobalRect show;
    floater.GetShowRect(300, 200, show);
    EXPECT_TRUE(show.IsEqual(CGlobalRect(300, 200, 342, 262)));
    EXPECT_TRUE(floater.GetMenuView()->GetRect().IsEqual(CLocalRect(0, 0, 42, 62)));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(floater.GetMenuView()
                        ->GetItem(std::size_t(i))
                        ->GetRect()
                        .IsEqual(CLocalRect(1, static_cast<s16>(1 + 20 * i), 41,
                                            static_cast<s16>(21 + 20 * i))))
            << i;

    floater.PrimeAtPos(&show);
    const NSPlatform::SRect bounds = floater.GetNative()->ClientBounds();
    EXPECT_EQ(bounds.right - bounds.left, 42);
    EXPECT_EQ(bounds.bottom - bounds.top, 62);
    EXPECT_FALSE(floater.GetNative()->IsResizable());

    struct SCase
    {
        short x, y;
        int item;
    };
    // -1 means no item. Picture 0 covers columns 1 to 40 and rows 1 to 20, so row 21 already
    // belongs to picture 1. Row 61 and column 41 are border, while columns 42 and -1 lie outside
    // the popup.
    for (SCase c :
         {SCase{0, 0, -1}, SCase{1, 1, 0}, SCase{40, 20, 0}, SCase{40, 21, 1}, SCase{20, 60, 2},
          SCase{20, 61, -1}, SCase{41, 10, -1}, SCase{42, 10, -1}, SCase{-1, 10, -1}})
        EXPECT_EQ(floater.GetMenuView()->MapCoordToMenu(c.x, c.y), c.item) << c.x << "," << c.y;
}

struct SPlaceCase
{
    int screenHeight;
    short y; // the selector's place on the container
    bool above;
};

TEST_F(PopupMenuTest, OpensBelowTheSelectorOrAboveItNearTheScreensBottom)
{
    // The document's content starts at row 100, so a selector at y 150 ends at 100 + 150 + 16 =
    // 266 on the screen. The popup would then reach 266 + 62 = 328, which fits a height of 768 but
    // not 300. At y 30 it ends at 146 + 62 = 208 and fits even the low screen.
    for (SPlaceCase c :
         {SPlaceCase{768, 150, false}, SPlaceCase{300, 150, true}, SPlaceCase{300, 30, false}})
    {
        SCOPED_TRACE(c.screenHeight);
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 1024, c.screenHeight};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        MakeSelector(c.y, 5);
        Press(OnSelector());
        ASSERT_TRUE(Floater()->IsShown());
        const CLocalRect r = fSelector->GetRect();
        const SGlobal bottomLeft = ToGlobal(fWindow, r.fLeft, r.fBottom);
        const NSPlatform::SRect b = Floater()->GetNative()->ClientBounds();
        EXPECT_EQ(b.left, bottomLeft.h + 5);
        // Above means the popup's bottom edge touches the selector's top: 16 is the selector's
        // height and 62 the popup's, so the top is 266 - 16 - 62 = 188.
        EXPECT_EQ(b.top, c.above ? bottomLeft.v - 16 - 62 : bottomLeft.v);
        // The button is still held here, so the selector shows as down; once it is let go the
        // state returns to up.
        EXPECT_EQ(fSelector->GetGUI().GetState(), CSelectorView::kDown);
        // Ends the press away from the popup, then clicks outside, so that the next case starts
        // with the popup closed.
        Release(OnDocument());
        Click(OnDocument());
        EXPECT_FALSE(Floater()->IsShown());
    }
}

TEST_F(PopupMenuTest, LettingGoOnTheSelectorKeepsItOpenForAClickOnAPicture)
{
    MakeSelector();
    OpenAndLetGo();
    EXPECT_EQ(fSelector->GetGUI().GetState(), CSelectorView::kUp);
    // Opening the popup must not count as a choice.
    EXPECT_EQ(fContainer->fRequests, SRequests{});

    Click(OnPicture(2));
    EXPECT_EQ(fContainer->fRequests, (SRequests{{fSelector, 2}}));
    EXPECT_FALSE(Floater()->IsShown());
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
    // The chosen id outlives the closing of the popup, whereas the highlight is cleared.
    EXPECT_EQ(Floater()->GetSelectedId(), 2);
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, false, false}));
}

TEST_F(PopupMenuTest, AClickOutsideClosesItWithoutAChoice)
{
    MakeSelector();
    OpenAndLetGo();
    Click(OnDocument());
    EXPECT_FALSE(Floater()->IsShown());
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
    EXPECT_EQ(fContainer->fRequests, SRequests{});
    EXPECT_EQ(Floater()->GetSelectedId(), -1);
}

struct SOrderCase
{
    char const* name;
    bool letGoFirst; // the button let go on the selector, then a click on the picture
};

// The choice reaches the selector's container with the popup hidden and the
// mouse free, whichever way the picture was chosen.
TEST_F(PopupMenuTest, ThePopupClosesBeforeTheChoiceIsReported)
{
    for (SOrderCase const& c :
         {SOrderCase{"click on a picture", true}, SOrderCase{"drag from the selector", false}})
    {
        SCOPED_TRACE(c.name);
        MakeSelector();
        struct SSeen
        {
            bool fShown;
            CView* fCapture;
        };
        std::vector<SSeen> seen;
        // The container is shared by the cases, so requests of the previous one have to go first.
        fContainer->fRequests.clear();
        // The state is sampled inside the request itself. Looking after the click would find the
        // popup closed in any case and could not show which came first.
        fContainer->fOnRequest = [&]
        { seen.push_back({Floater()->IsShown(), CView::GetMouseCaptureOwner()}); };
        if (c.letGoFirst)
        {
            OpenAndLetGo();
            Click(OnPicture(1));
        }
        else
        {
            Press(OnSelector());
            MoveTo(OnPicture(1));
            Release(OnPicture(1));
        }
        // The callback refers to the local seen, which ends with this pass of the loop, so it must
        // not stay installed.
        fContainer->fOnRequest = nullptr;
        EXPECT_EQ(fContainer->fRequests, (SRequests{{fSelector, 1}}));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FALSE(seen[0].fShown);
        EXPECT_EQ(seen[0].fCapture, nullptr);
        EXPECT_FALSE(Floater()->IsShown());
    }
}

TEST_F(PopupMenuTest, ReleasingOnTheCurrentValueStillReportsIt)
{
    MakeSelector();
    // The container answers SelectorGetValue with this, so the popup opens with picture 1
    // highlighted. Choosing that picture again must still send one request instead of being
    // dropped as no change.
    fContainer->fValue = 1;
    fSelector->UpdateGraphics();
    OpenAndLetGo();
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, true, false}));
    Click(OnPicture(1));
    EXPECT_EQ(fContainer->fRequests, (SRequests{{fSelector, 1}}));
}

struct SDragCase
{
    char const* name;
    int x, y; // where the button goes up, on the popup
    bool open;
    // The selector does not exist yet when the table is built, so the entries carry null and the
    // loop fills in the real pointer.
    SRequests requests;
};

TEST_F(PopupMenuTest, ADragFromTheSelectorChoosesThePictureWhereTheButtonGoesUp)
{
    // Columns 0 and 41 are border, so letting go there chooses nothing and leaves the popup open.
    // Row 31 gives (31 - 1) / 20 = 1, the centre of picture 1.
    for (SDragCase const& c :
         {SDragCase{"border", 0, 0, true, {}}, SDragCase{"between", 41, 30, true, {}},
          SDragCase{"picture 1", 21, 31, false, {{nullptr, 1}}}})
    {
        SCOPED_TRACE(c.name);
        MakeSelector();
        fContainer->fRequests.clear();
        Press(OnSelector());
        MoveTo(OnPopup(c.x, c.y));
        Release(OnPopup(c.x, c.y));
        SRequests expected = c.requests;
        for (CTestContainer::SRequest& r : expected)
            r.fSelector = fSelector;
        EXPECT_EQ(fContainer->fRequests, expected);
        EXPECT_EQ(Floater()->IsShown(), c.open);
        // Left open, the popup holds the mouse: a click outside closes it.
        EXPECT_EQ(CView::GetMouseCaptureOwner(), c.open ? View() : nullptr);
        Click(OnDocument());
        EXPECT_FALSE(Floater()->IsShown());
    }
}

TEST_F(PopupMenuTest, TheMouseOverAPictureHighlightsItUntilItMovesToAnother)
{
    MakeSelector();
    OpenAndLetGo();
    // The container's value is 0 by default, so picture 0 is highlighted before the mouse reaches
    // the popup.
    EXPECT_EQ(Highlights(), (std::vector<bool>{true, false, false}));
    struct SCase
    {
        char const* name;
        int x, y; // on the popup
        std::vector<bool> highlights;
    };
    // The cases run in sequence on one open popup, so their order matters: leaving the popup keeps
    // the highlight of picture 1 from the case before, while the border, which is inside the popup
    // but on no picture, clears it.
    for (SCase const& c : {SCase{"picture 2", 21, 51, {false, false, true}},
                           SCase{"picture 1", 30, 22, {false, true, false}},
                           SCase{"outside the popup", 300, 10, {false, true, false}},
                           SCase{"the border", 0, 30, {false, false, false}},
                           SCase{"picture 0", 1, 1, {true, false, false}}})
    {
        Hover(OnPopup(c.x, c.y));
        EXPECT_EQ(Highlights(), c.highlights) << c.name;
    }
}

TEST_F(PopupMenuTest, DrawsTheItemsInsideABlackBorder)
{
    MakeSelector();
    OpenAndLetGo();
    Hover(OnPicture(1));
    Floater()->ForcePaint();
    struct SCase
    {
        int x, y;
        NSPlatform::SColor colour;
    };
    const NSPlatform::SColor black{0, 0, 0};
    // The strip's white is expected as light grey, and as a darker grey under the highlight. The
    // coloured squares keep their full colour in both states.
    const NSPlatform::SColor plain{0xDEDE, 0xDEDE, 0xDEDE};
    const NSPlatform::SColor lit{0xC0C0, 0xC0C0, 0xC0C0};
    for (SCase c :
         {SCase{0, 0, black}, SCase{41, 61, black}, SCase{20, 0, black}, SCase{2, 2, plain},
          SCase{12, 8, {0xFFFF, 0, 0}}, SCase{2, 22, lit}, SCase{12, 28, {0, 0xFFFF, 0}},
          SCase{2, 42, plain}, SCase{12, 48, {0, 0, 0xFFFF}}})
    {
        const NSPlatform::SColor p = Pixel(Floater(), c.x, c.y);
        // Only the high byte of each channel is compared, so 0xFF00 in the strip and 0xFFFF in the
        // table both count as 255.
        EXPECT_EQ((std::vector<int>{p.red >> 8, p.green >> 8, p.blue >> 8}),
                  (std::vector<int>{c.colour.red >> 8, c.colour.green >> 8, c.colour.blue >> 8}))
            << c.x << "," << c.y;
    }
}

TEST_F(PopupMenuTest, ClosesWhenTheContainerLeavesItsWindow)
{
    MakeSelector();
    OpenAndLetGo();
    // Setting the flag notifies nobody; SelectorHasWindow merely returns it when asked. The popup
    // must be closed and the mouse free after the application's setup call.
    fContainer->fHasWindow = false;
    fApp->ForceSetup();
    EXPECT_FALSE(Floater()->IsShown());
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
}

TEST_F(PopupMenuTest, TheSelectorLosingTheMouseHidesThePopup)
{
    MakeSelector();
    Press(OnSelector());
    // Until the button is let go the selector itself holds the mouse; the menu view takes over
    // only when the popup stays open after the release.
    ASSERT_EQ(CView::GetMouseCaptureOwner(), fSelector);
    EXPECT_FALSE(fSelector->OnClick(0, 0)) << "a second click while it holds the mouse";
    fSelector->MouseCaptureLost();
    EXPECT_FALSE(Floater()->IsShown());
}

} // namespace
} // namespace NSPopupsTest
