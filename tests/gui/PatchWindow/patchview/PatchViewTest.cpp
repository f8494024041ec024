// The patch window of a real patch loaded from a document: its parts and
// their order, the canvases, the cable colours taken from the header, the
// layout of the bands and areas, the ideal size and the title.

#include "tests/gui/PatchWindow/patchview/PatchViewFixture.h"

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/PatchWindow/CPatchToolbar.h"
#include "gui/hints/CHintViewList.h"
#include "platform/window/CNativeWindow.h"
#include "portable/File/CPrefManager.h"
#include "portable/Panel/CPanel.h"

#include <algorithm>
#include <string>

namespace
{

using namespace NSPatchViewTest;

// Opens real patch windows through the fixture's host and compares what they expose, such as
// rectangles, child order, canvases, titles and cursors, with values worked out from the layout
// constants or the patch itself. State goes in through the patch header, the preferences or
// scripted mouse events, and is read back from the window and its two canvases. Where the state
// under test must be there when the window opens, the test sets it up first and makes a new patch
// and window for each case. Layout cases instead reuse one open window and only request another
// splitter position.
class PatchViewTest : public PatchViewFixture
{
};

// Reads the order from the indices of the root view's children, so it checks relative order only
// and tolerates other children before, between or after the three.
TEST_F(PatchViewTest, TheWindowStacksTheLowerContainerTheUpperContainerAndTheSplitterOnItsRoot)
{
    CPatchView& window = OpenFixture();
    NSVostrane::CGroupView* root = window.GetRootView();
    std::vector<NSVostrane::CView*> children;
    for (std::size_t i = 0; i < root->CountSubViews(); ++i)
        children.push_back(root->GetSubView(i));
    auto place = [&children](NSVostrane::CView const* view)
    { return std::find(children.begin(), children.end(), view) - children.begin(); };
    // std::find gives the end for a missing view, which place() turns into children.size(). With
    // the splitter known to be below that, the two comparisons that follow also prove that both
    // containers were found, as each must have a smaller index than the next.
    ASSERT_LT(place(window.GetSplitter()), static_cast<long>(children.size()));
    EXPECT_LT(place(window.GetLowerContainer()), place(window.GetUpperContainer()));
    EXPECT_LT(place(window.GetUpperContainer()), place(window.GetSplitter()));

    EXPECT_EQ(window.GetLowerContainer()->GetWindowPosition(), CScrollViewContainer::kLower);
    EXPECT_EQ(window.GetUpperContainer()->GetWindowPosition(), CScrollViewContainer::kUpper);
    EXPECT_EQ(window.GetPatch(), fPatch);
    EXPECT_EQ(fPatch->GetPatchView(), &window);
    // Made at the back of the order, the opened window came to the front.
    EXPECT_EQ(window.GetWindowOrder(), 0);
}

// Asks the window for a canvas by context and checks that container, canvas and patch agree with
// each other. The third case asks for a value that names neither area, 7, and expects the voice
// canvas back rather than null.
TEST_F(PatchViewTest, EachAreaCanvasLiesInItsContainerWithThePanelsOfItsArea)
{
    CPatchView& window = OpenFixture();
    struct SCase
    {
        NSFile_V7::EContext asked;
        NSFile_V7::EContext shown;
        CScrollViewContainer* container;
        int panels;
    };
    const SCase cases[] = {
        {NSFile_V7::kFXArea, NSFile_V7::kFXArea, window.GetLowerContainer(), 2},
        {NSFile_V7::kVoiceArea, NSFile_V7::kVoiceArea, window.GetUpperContainer(), 4},
        {static_cast<NSFile_V7::EContext>(7), NSFile_V7::kVoiceArea, window.GetUpperContainer(), 4},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.asked);
        CPatchBackground* canvas = window.GetBkg(c.asked);
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->GetContext(), c.shown);
        EXPECT_EQ(c.container->GetScrollView(), canvas);
        EXPECT_EQ(canvas->GetPatch(), fPatch);
        int panels = 0;
        // GetPanel gives null for an id with no panel, so trying every id from 1 to 127 counts the
        // panels without needing to know their ids.
        for (unsigned id = 1; id < 128; ++id)
            panels += canvas->GetPanel(static_cast<unsigned char>(id)) != nullptr ? 1 : 0;
        EXPECT_EQ(panels, c.panels);
    }
    // Id 1 is in use in both areas, so a panel id is unique only within its canvas. Each of the
    // two panels must point back to the canvas it was asked from.
    EXPECT_EQ(fHost->Voice(window).GetPanel(1)->GetBkg(), &fHost->Voice(window));
    EXPECT_EQ(fHost->Fx(window).GetPanel(1)->GetBkg(), &fHost->Fx(window));
}

TEST_F(PatchViewTest, TheCanvasesShowACableColourOnlyWhenTheHeaderShowsCablesAndThatColour)
{
    struct SCase
    {
        char const* name;
        bool cablesShown;
        int hiddenColour; // -1: none
    };
    const SCase cases[] = {
        {"every colour", true, -1},
        {"colour 2 hidden", true, 2},
        {"colour 6 hidden", true, 6},
        {"cables hidden", false, -1},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new patch for each case, so that a colour hidden in one does not stay hidden in the
        // next.
        CPatch& patch = fHost->NewPatch();
        CPatchHeader& header = patch.GetPatchHeader();
        header.SetVisibleCables(c.cablesShown);
        // Set before the window opens, since the test checks what the canvases take from the
        // header on opening.
        if (c.hiddenColour >= 0)
            header.SetVisibleCableColor(static_cast<unsigned char>(c.hiddenColour), false);
        CPatchView& window = fHost->Open(patch);
        for (int colour = 0; colour < 7; ++colour)
        {
            // With colour 2 hidden, colours 0, 1 and 3 to 6 are expected visible and 2 not; with
            // cables hidden, all seven are expected hidden although no single colour was switched
            // off.
            const bool shown = c.cablesShown && colour != c.hiddenColour;
            const auto cable = static_cast<NSFile_V11::ECableColor>(colour);
            EXPECT_EQ(fHost->Voice(window).GetRenderer().IsColorVisible(cable), shown) << colour;
            EXPECT_EQ(fHost->Fx(window).GetRenderer().IsColorVisible(cable), shown) << colour;
        }
        window.MarkForClosing();
        // MarkForClosing only marks the window; this call closes it, after which the patch must no
        // longer hold a view.
        NSVostrane::CABCWindow::CloseAllMarkedForClosing();
        EXPECT_FALSE(patch.HasPatchView());
    }
}

TEST_F(PatchViewTest, TheAreasLieUnderTheToolbarBandAroundTheSplitterAndTheFxAreaKeepsItsScrollBar)
{
    CPatchView& window = OpenFixture();
    const s16 bottom = Inner().fBottom;
    ASSERT_EQ(bottom, kClient.GetHeight());
    struct SCase
    {
        s16 position;
        s16 splitterTop;
    };
    // A position is counted from the bottom of the toolbar band, and the splitter's top lies one
    // kBar below it: position 200 gives kBand + 200 + kBar. The third case is the largest position
    // for which that sum still holds, as it comes to bottom - kBar - kSplit. Anything larger, such
    // as 5000, gives the same splitter top.
    const SCase cases[] = {
        {0, kBand + kBar},
        {200, kBand + 200 + kBar},
        // Where the FX area would lose its scroll bar the splitter stops.
        {static_cast<s16>(bottom - kBand - 2 * kBar - kSplit),
         static_cast<s16>(bottom - kBar - kSplit)},
        {5000, static_cast<s16>(bottom - kBar - kSplit)},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.position);
        RequestPosition(c.position);
        // The limit applies to the layout only: a request for 5000 stays 5000 in the header while
        // the splitter stops higher up.
        EXPECT_EQ(StoredPosition(), c.position);
        const CLocalRect upper = window.GetUpperContainer()->GetRect();
        const CLocalRect lower = window.GetLowerContainer()->GetRect();
        const s16 right = Inner().fRight;
        EXPECT_EQ(Text(upper), Text(CLocalRect(0, kBand, right, c.splitterTop)));
        EXPECT_EQ(Text(SplitterRect()), Text(CLocalRect(0, c.splitterTop, right,
                                                        static_cast<s16>(c.splitterTop + kSplit))));
        EXPECT_EQ(Text(lower),
                  Text(CLocalRect(0, static_cast<s16>(c.splitterTop + kSplit), right, bottom)));
        EXPECT_GE(lower.GetHeight(), kBar);
    }
}

TEST_F(PatchViewTest,
       WithThePreferenceSetTheWindowOpensOverTheScreenFromOnePixelBelowTheTopOfTheAreaForWindows)
{
    struct SCase
    {
        char const* name;
        bool maximise;
    };
    const SCase cases[] = {{"maximised", true}, {"stacked", false}};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Declared ahead of the window so that it is destroyed after it.
        CPrefManager preferences;
        preferences.fData.fMaximizePatchWindows = c.maximise;
        CPrefManager::gPrefManager = &preferences;
        CPatch& patch = fHost->NewPatch();
        // As the window is made: before the patch primes it at its place.
        CPatchView window(&patch, nullptr);
        // The window has its size by now, and the global pointer must not outlive the local object
        // it points to.
        CPrefManager::gPrefManager = nullptr;
        const NSVostrane::CScreenInfo screen = NSVostrane::CGraphicManager::GetScreenInfo(
            NSVostrane::CGraphicManager::GetMainScreenIndex());
        NSVostrane::CGlobalRect frame;
        window.GetFrameRect(&frame);
        if (c.maximise)
        {
            // Only the top comes from the usable area; the other three sides are those of the
            // whole screen.
            EXPECT_EQ(frame.fTop, screen.fUsableRect.fTop + 1);
            EXPECT_EQ(frame.fLeft, screen.fScreenRect.fLeft);
            EXPECT_EQ(frame.fRight, screen.fScreenRect.fRight);
            EXPECT_EQ(frame.fBottom, screen.fScreenRect.fBottom);
            // The layout followed the new size.
            EXPECT_EQ(window.GetLowerContainer()->GetRect().fBottom, window.GetInnerRect().fBottom);
        }
        else
        {
            NSVostrane::CGlobalRect client;
            window.GetClientRect(&client);
            EXPECT_EQ(client.GetWidth(), CPatchView::kDefaultClientWidth);
            EXPECT_EQ(client.GetHeight(), CPatchView::kDefaultClientHeight);
        }
    }
}

TEST_F(PatchViewTest, TheIdealSizeHoldsBothContentsTheirScrollBarsAndTheSplitterButNotTheBand)
{
    CPatchView& window = OpenFixture();
    const CLocalRect fx = fHost->Fx(window).GetContextRect();
    const CLocalRect voice = fHost->Voice(window).GetContextRect();
    // The fixture's voice area reaches into the second panel column.
    ASSERT_GT(voice.GetWidth(), CPanel::kWidthQuant);
    s16 width = 0, height = 0;
    window.GetApplicationRecommendedSize(&width, &height);
    // The areas lie one above the other, so the wider one decides the width while the heights add
    // up. One kBar is for the vertical scroll bar's width, the two in the height for each area's
    // horizontal one.
    EXPECT_EQ(width, std::max(fx.GetWidth(), voice.GetWidth()) + kBar);
    EXPECT_EQ(height, fx.GetHeight() + voice.GetHeight() + 2 * kBar + kSplit);

    // An empty patch gets one panel column and ten panel rows.
    CPatchView& empty = fHost->Open(fHost->NewPatch());
    empty.GetApplicationRecommendedSize(&width, &height);
    EXPECT_EQ(width, kBar + CPanel::kWidthQuant);
    // For an empty patch the height is the ten rows alone, with no scroll bars or splitter added,
    // whereas the width still includes one kBar.
    EXPECT_EQ(height, 10 * CPanel::kHeightQuant);
}

// Title() keeps the plain name throughout; the "* " mark appears in ShownTitle() only. Both are
// read after a forced set-up pass, also once the edited flag is cleared.
TEST_F(PatchViewTest, TheTitleIsThePatchsWindowNameAndAnEditedPatchIsMarkedOnTheDesktopOnly)
{
    CPatchView& window = OpenFixture();
    NSPlatform::CNativeWindow const& native = *window.GetNative();
    const std::string name = fPatch->GetWindowName();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(native.Title(), name);
    EXPECT_EQ(native.ShownTitle(), name);

    // An edit ends in a set-up pass.
    fPatch->SetTextpadString("Edited");
    fApp->ForceSetup();
    EXPECT_EQ(native.Title(), name);
    EXPECT_EQ(native.ShownTitle(), "* " + name);

    fPatch->ClearEditedFlag();
    fApp->ForceSetup();
    EXPECT_EQ(native.ShownTitle(), name);
}

TEST_F(PatchViewTest, TheSplitterBarShowsItsOwnCursorAndItsButtonsTheArrow)
{
    CPatchView& window = OpenFixture();
    RequestPosition(200);
    const CLocalRect bar = SplitterRect();
    // At x = 300 the mouse is well to the right of the three buttons, which sit at the bar's left
    // end.
    MoveTo(CLocalPoint(300, static_cast<s16>(bar.fTop + 5)));
    EXPECT_EQ(NSVostrane::CMouse::GetCurrentCursorID(), CPatchView::CSplitterView::kCursorID);
    const CLocalRect up = window.GetSplitter()->GetUpButton().GetRect();
    MoveTo(CLocalPoint(static_cast<s16>(up.fLeft + 5), static_cast<s16>(up.fTop + 5)));
    EXPECT_EQ(NSVostrane::CMouse::GetCurrentCursorID(), NSVostrane::CMouse::kNoCursor);
}

TEST_F(PatchViewTest, AHintOperationReachesTheVoiceAreaTheFxAreaAndTheBand)
{
    CPatchView& window = OpenFixture();
    // The toolbar is a canvas too, reached through the patch settings context, so one
    // CPatchBackground member pointer serves all three.
    CPatchBackground* canvases[] = {window.GetBkg(NSFile_V7::kVoiceArea),
                                    window.GetBkg(NSFile_V7::kFXArea),
                                    window.GetBkg(NSFile_V7::kPatchSettings)};
    ASSERT_EQ(canvases[2], window.GetToolbar());
    window.DelegateHint(&CPatchBackground::HintViewParamValues);
    // Both areas hold modules with parameters; each shows their values.
    EXPECT_GT(canvases[0]->GetHintList().CountHints(), 0u);
    EXPECT_GT(canvases[1]->GetHintList().CountHints(), 0u);

    window.DelegateHint(&CPatchBackground::BringDownHintViews);
    for (CPatchBackground* canvas : canvases)
        EXPECT_EQ(canvas->GetHintList().CountHints(), 0u);
}

TEST_F(PatchViewTest, WhileThePatchIsLockedAClickInTheWindowDoesNothing)
{
    struct SCase
    {
        char const* name;
        bool locked;
    };
    const SCase cases[] = {{"locked", true}, {"unlocked", false}};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new patch is locked until it is in step.
        fPatch = fHost->Manager().CreateEmptyPatch(false);
        if (!c.locked)
            fPatch->ClearAllDirtyFlags();
        ASSERT_EQ(fPatch->IsLocked(), c.locked);
        fWindow = &fHost->OpenAtClient(*fPatch, kClient);
        Pump(2);
        RequestPosition(200);
        const CLocalPoint grip(300, static_cast<s16>(SplitterRect().fTop + 5));
        MoveTo(grip);
        Button(true, grip);
        // Whether a drag starts shows whether the click got through, as pressing on the bar is
        // what begins one.
        EXPECT_EQ(fWindow->GetSplitter()->IsDragging(), !c.locked);
        // Sent in both cases, so that no button is still held down when the window closes and the
        // next case begins.
        Button(false, grip);
        fWindow->MarkForClosing();
        NSVostrane::CABCWindow::CloseAllMarkedForClosing();
    }
}

} // namespace
