// The splitter between the two areas of a real patch window: dragged with a
// scripted mouse, pushed to an edge and back by the F and V keys' operations
// and by its three buttons. Every move is a splitter position requested in
// the patch's header, which the layout then follows.

#include "tests/gui/PatchWindow/patchview/PatchViewFixture.h"

#include "gui/PatchWindow/CPatchToolbar.h"
#include "platform/window/CNativeWindow.h"

namespace
{

using namespace NSPatchViewTest;

class PatchViewSplitterTest : public PatchViewFixture
{
protected:
    // The fixture in a new window with the splitter at the position.
    CPatchView::CSplitterView& SplitterAt(s16 position)
    {
        OpenFixture();
        RequestPosition(position);
        return *fWindow->GetSplitter();
    }
    static CLocalPoint CentreOf(NSVostrane::CView const& view)
    {
        const CLocalRect r = view.GetRect();
        return CLocalPoint(static_cast<s16>(r.fLeft + r.GetWidth() / 2),
                           static_cast<s16>(r.fTop + r.GetHeight() / 2));
    }
    // The splitter's top for a position that leaves it between the edges.
    static s16 TopFor(s16 position) { return static_cast<s16>(kBand + position + kBar); }
    s16 VoiceEdgeTop() const { return static_cast<s16>(Inner().fBottom - kBar - kSplit); }
};

TEST_F(PatchViewSplitterTest, DraggingTheBarStoresThePlaceFiveAboveTheMouseAndTheBarFollows)
{
    CPatchView::CSplitterView& splitter = SplitterAt(200);
    const CLocalPoint grip(300, static_cast<s16>(SplitterRect().fTop + 5));
    MoveTo(grip);
    Button(true, grip);
    EXPECT_TRUE(splitter.IsDragging());
    MoveTo(CLocalPoint(300, 300));
    EXPECT_EQ(StoredPosition(), 300 - 5 - kBand);
    EXPECT_EQ(SplitterRect().fTop, 300 - 5 + kBar);
    MoveTo(CLocalPoint(300, 120));
    Button(false, CLocalPoint(300, 120));
    EXPECT_FALSE(splitter.IsDragging());
    EXPECT_EQ(StoredPosition(), 120 - 5 - kBand);
    EXPECT_EQ(SplitterRect().fTop, 120 - 5 + kBar);

    // The mouse moving on after the release moves nothing.
    MoveTo(CLocalPoint(300, 400));
    EXPECT_EQ(StoredPosition(), 120 - 5 - kBand);
}

TEST_F(PatchViewSplitterTest, DraggedBelowTheWindowTheStoredPlaceStopsAtTheInnerBottomLessBothBands)
{
    SplitterAt(200);
    const CLocalPoint grip(300, static_cast<s16>(SplitterRect().fTop + 5));
    MoveTo(grip);
    Button(true, grip);
    MoveTo(CLocalPoint(300, static_cast<s16>(Inner().fBottom + 50)));
    Button(false, CLocalPoint(300, static_cast<s16>(Inner().fBottom + 50)));
    EXPECT_EQ(StoredPosition(), Inner().fBottom - kSplit - kBand);
    // The FX area keeps its scroll bar.
    EXPECT_EQ(SplitterRect().fTop, VoiceEdgeTop());
    EXPECT_EQ(fWindow->GetLowerContainer()->GetRect().GetHeight(), kBar);
}

TEST_F(PatchViewSplitterTest, InAWindowLowerThanTheBandAndTheSplitterTheStoredPlaceIsZero)
{
    CPatchView::CSplitterView& splitter = SplitterAt(200);
    // The window manager leaves the window lower than its limits.
    NSPlatform::CNativeWindow& native = *fWindow->GetNative();
    native.SetSizeLimits(1, 1, 32767, 32767);
    const NSVostrane::CGlobalRect client(kClient.fLeft, kClient.fTop, kClient.fRight,
                                         static_cast<s16>(kClient.fTop + 30));
    NSVostrane::CGlobalRect frame;
    fWindow->ClientToFrame(&client, &frame);
    fWindow->Position(&frame);
    ASSERT_LT(Inner().fBottom, kBand + kSplit);

    splitter.VirtualPushShowPoly();
    EXPECT_EQ(StoredPosition(), 0);
}

TEST_F(PatchViewSplitterTest,
       EachKeyGoesToItsEdgeAndThenBackToThePlaceBeforeOrStaysWithNoneRemembered)
{
    enum class EKey
    {
        kShowFx,
        kShowVoice
    };
    struct SCase
    {
        char const* name;
        EKey key;
        s16 start;
        bool startsAtEdge;
    };
    const SCase cases[] = {
        {"F from between the edges", EKey::kShowFx, 200, false},
        {"F from the voice edge", EKey::kShowFx, 5000, true},
        {"V from between the edges", EKey::kShowVoice, 200, false},
        {"V from the FX edge", EKey::kShowVoice, 0, true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPatchView::CSplitterView& splitter = SplitterAt(c.start);
        const s16 startTop = SplitterRect().fTop;
        ASSERT_EQ(splitter.IsAtEdge(), c.startsAtEdge);
        const bool fx = c.key == EKey::kShowFx;
        auto press = [&splitter, fx]
        {
            if (fx)
                splitter.VirtualPushShowMono();
            else
                splitter.VirtualPushShowPoly();
        };
        const s16 edgeTop = fx ? TopFor(0) : VoiceEdgeTop();

        press();
        EXPECT_EQ(SplitterRect().fTop, edgeTop);
        EXPECT_TRUE(fx ? splitter.IsAtFxEdge() : splitter.IsAtVoiceEdge());

        press();
        EXPECT_EQ(SplitterRect().fTop, c.startsAtEdge ? edgeTop : startTop);
        EXPECT_EQ(StoredPosition(),
                  c.startsAtEdge ? (fx ? 0 : VoiceEdgeTop() - kBand + kBar) : c.start);
    }
}

TEST_F(PatchViewSplitterTest, TheUpDownAndRestoreButtonsMoveTheSplitterWhenReleased)
{
    CPatchView::CSplitterView& splitter = SplitterAt(200);
    CPatchView::CDirectionButton& up = splitter.GetUpButton();
    CPatchView::CDirectionButton& down = splitter.GetDownButton();
    CPatchView::CDirectionButton& restore = splitter.GetRestoreButton();
    // Side by side at the splitter's left end, 11 by 11 each.
    const CLocalRect bar = SplitterRect();
    EXPECT_EQ(Text(up.GetRect()),
              Text(CLocalRect(0, bar.fTop, 11, static_cast<s16>(bar.fTop + 11))));
    EXPECT_EQ(Text(down.GetRect()),
              Text(CLocalRect(11, bar.fTop, 22, static_cast<s16>(bar.fTop + 11))));
    EXPECT_EQ(Text(restore.GetRect()),
              Text(CLocalRect(22, bar.fTop, 33, static_cast<s16>(bar.fTop + 11))));

    // Pressed, the button changes nothing yet.
    const CLocalPoint upCentre = CentreOf(up);
    MoveTo(upCentre);
    Button(true, upCentre);
    EXPECT_TRUE(up.IsPressed());
    EXPECT_EQ(StoredPosition(), 200);
    Button(false, upCentre);
    EXPECT_FALSE(up.IsPressed());
    EXPECT_TRUE(splitter.IsAtFxEdge());
    EXPECT_EQ(StoredPosition(), 0);

    ClickAt(CentreOf(restore));
    EXPECT_EQ(StoredPosition(), 200);
    EXPECT_EQ(SplitterRect().fTop, TopFor(200));

    ClickAt(CentreOf(down));
    EXPECT_TRUE(splitter.IsAtVoiceEdge());
    EXPECT_EQ(StoredPosition(), Inner().fBottom - kSplit - kBand);

    ClickAt(CentreOf(restore));
    EXPECT_EQ(StoredPosition(), 200);
}

} // namespace

TEST_F(PatchViewSplitterTest, UnderTheMenuBarsBandTheStoredPlaceStaysTheSameForTheSameBarPlace)
{
    // The same drags in a window with and without the menu bar's band at its
    // top: the band moves everything down, the stored place does not change.
    for (const s16 menuBand : {s16{0}, s16{22}})
    {
        SCOPED_TRACE(menuBand);
        CPatchView::CSplitterView& splitter = SplitterAt(200);
        fWindow->MacSetTopBand(menuBand);
        ASSERT_EQ(Inner().fTop, menuBand);
        EXPECT_EQ(fWindow->GetToolbar()->GetRect().fTop, menuBand);
        EXPECT_EQ(fWindow->GetUpperContainer()->GetRect().fTop, menuBand + kBand);
        EXPECT_EQ(SplitterRect().fTop, menuBand + TopFor(200));
        EXPECT_EQ(fWindow->RequestedSplitterTop(), menuBand + TopFor(200));
        const CLocalPoint grip(300, static_cast<s16>(SplitterRect().fTop + 5));
        MoveTo(grip);
        Button(true, grip);
        ASSERT_TRUE(splitter.IsDragging());
        MoveTo(CLocalPoint(300, static_cast<s16>(menuBand + 300)));
        Button(false, CLocalPoint(300, static_cast<s16>(menuBand + 300)));
        EXPECT_EQ(StoredPosition(), 300 - 5 - kBand);
        EXPECT_EQ(SplitterRect().fTop, menuBand + 300 - 5 + kBar);
        // Pushed to the FX edge, it stops under the toolbar band.
        splitter.VirtualPushShowMono();
        EXPECT_EQ(SplitterRect().fTop, menuBand + TopFor(0));
        EXPECT_EQ(StoredPosition(), 0);
        EXPECT_TRUE(splitter.IsAtFxEdge());
    }
}
