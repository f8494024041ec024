/*
 * Checks the panel's connectors against a fake container that records requests and supplies the
 * answers. The tests set the fake's flags, run a graphics update or a full redraw, and then
 * compare colour, bitmap id and drawn pixels, or the list of requests. The fake is global state
 * with a record per connector, so tests that count requests first reset or clear it. Pixels can be
 * compared only after Redraw, because Mismatches reads what the window has drawn.
 */
#include "ItemImages.h"
#include "PanelItemsFixture.h"
#include "portable/Panel/items/CPnlAudioInHole.h"
#include "portable/Panel/items/CPnlAudioOutHole.h"
#include "portable/Panel/items/CPnlControlInHole.h"
#include "portable/Panel/items/CPnlControlOutHole.h"
#include "portable/Panel/items/CPnlDynamicInHole.h"
#include "portable/Panel/items/CPnlDynamicOutHole.h"
#include "portable/Panel/items/CPnlLogicInHole.h"
#include "portable/Panel/items/CPnlLogicOutHole.h"

#include <functional>

namespace NSPanelItemsTest
{
namespace
{

using NSRecordingPanel::EOp;
using NSRecordingPanel::SRequest;

class ConnectorItemTest : public PanelItemsFixture
{
protected:
    // Everything invalidated, the setup cycle run, the window drawn.
    void Redraw()
    {
        fBackdrop->Invalidate(false);
        Update();
    }

    // The pixels of the connector that differ from frame `frame` of the
    // strip: its key colour stands for the panel's own pixel, which is
    // white.
    int Mismatches(CPnlHole const* hole, int strip, int frame, bool keyed)
    {
        NSEditorBitmaps::CImage const& image = ItemImage(strip);
        // The key is read from the bottom left pixel of the frame. Frames lie side by side, 11
        // pixels wide, so frame 1 has its key at (11, 10).
        const NSEditorBitmaps::SRgb key = image.Pixel(frame * 11, 10);
        const CLocalRect r = hole->GetRect();
        int wrong = 0;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x)
            {
                const NSEditorBitmaps::SRgb c = image.Pixel(frame * 11 + x, y);
                // With keyed false the key colour gets no special treatment and the strip must
                // appear pixel for pixel, as for the opaque output connectors.
                const NSPlatform::SColor expected =
                    keyed && c == key ? Of(NSEditorBitmaps::SRgb{0xFF, 0xFF, 0xFF}) : Of(c);
                if (Pixel(r.fLeft + x, r.fTop + y) != expected)
                    ++wrong;
            }
        return wrong;
    }
};

using THoleMaker = std::function<std::unique_ptr<CPnlHole>(CPanel*)>;

// Wraps a connector type in a factory, so that one table can hold different classes. The caller
// owns the connector, which sits at (20, 20) on the given panel.
template <class T> THoleMaker Maker()
{
    return [](CPanel* panel) { return std::make_unique<T>(panel, 20, 20); };
}

struct SKind
{
    const char* name;
    THoleMaker make;
    bool output;
    int strip;          // at control rate
    int audioRateStrip; // while dynamic and the module runs its audio-rate code
    int color;          // GetColor() at control rate
    int audioRateColor; // GetColor() while dynamic at audio rate
    int colorAtControl; // GetColor(kControlRate)
    int colorAtAudio;   // GetColor(kAudioRate)
    bool dynamic;       // built dynamic
};

// Only the two dynamic rows change with the module's code: they take the control strips 225 and
// 219 at control rate and the audio strips 209 and 208 at audio rate. In the other rows both
// strips and both cached colours are equal, although the control and logic rows still answer
// differently when GetColor is given kAudioRate.
const SKind kKinds[] = {
    {"audio in", Maker<CPnlAudioInHole>(), false, 209, 209, 1, 1, 1, 1, false},
    {"audio out", Maker<CPnlAudioOutHole>(), true, 208, 208, 1, 1, 1, 1, false},
    {"control in", Maker<CPnlControlInHole>(), false, 225, 225, 2, 2, 2, 1, false},
    {"control out", Maker<CPnlControlOutHole>(), true, 219, 219, 2, 2, 2, 1, false},
    {"logic in", Maker<CPnlLogicInHole>(), false, 224, 224, 0, 0, 0, 3, false},
    {"logic out", Maker<CPnlLogicOutHole>(), true, 218, 218, 0, 0, 0, 3, false},
    {"dynamic in", Maker<CPnlDynamicInHole>(), false, 225, 209, 2, 1, 2, 1, true},
    {"dynamic out", Maker<CPnlDynamicOutHole>(), true, 219, 208, 2, 1, 2, 1, true},
};

TEST_F(ConnectorItemTest, EachKindReportsItsDirectionColourAndStrip)
{
    for (SKind const& k : kKinds)
    {
        SCOPED_TRACE(k.name);
        // Reset comes before the connector is made, so the request list checked below holds just
        // what its construction asked for.
        NSRecordingPanel::Reset();
        std::unique_ptr<CPnlHole> owned = k.make(fPanel.get());
        CPnlHole* hole = owned.get();
        fItems.push_back(std::move(owned));
        EXPECT_EQ(hole->IsOutput(), k.output);
        EXPECT_EQ(hole->IsMultiBandWidth(), k.dynamic);
        EXPECT_EQ(hole->GetRect().GetWidth(), 11);
        EXPECT_EQ(hole->GetRect().GetHeight(), 11);
        // Construction alone must register the connector, once, and on the side that matches its
        // direction.
        EXPECT_EQ(NSRecordingPanel::gFake.fRequests,
                  (std::vector<SRequest>{{k.output ? EOp::kAddOutHole : EOp::kAddInHole, hole}}));
        // The bandwidth answer ignores the flags.
        EXPECT_EQ(hole->GetColor(NSFile_V11::kControlRate), k.colorAtControl);
        EXPECT_EQ(hole->GetColor(NSFile_V11::kAudioRate), k.colorAtAudio);
        // Control rate, then the module switched to its audio-rate code: the
        // flags are cached at the graphics update.
        for (bool forced : {false, true, false})
        {
            // The last pass returns to control rate, so a flag that stuck would show. The dynamic
            // input goes through strips 225, 209 and 225.
            NSRecordingPanel::gFake.fForced2ACode = forced;
            hole->UpdateGraphics();
            EXPECT_EQ(hole->GetColor(), forced ? k.audioRateColor : k.color) << forced;
            EXPECT_EQ(hole->GetBitMap(), TBitmapID(forced ? k.audioRateStrip : k.strip, 1))
                << forced;
        }
        // The explicit-rate answers must also hold for a connector made dynamic after
        // construction, while the module runs its audio-rate code.
        hole->SetMultiBandWidth();
        NSRecordingPanel::gFake.fForced2ACode = true;
        hole->UpdateGraphics();
        EXPECT_EQ(hole->GetColor(NSFile_V11::kControlRate), k.colorAtControl);
        EXPECT_EQ(hole->GetColor(NSFile_V11::kAudioRate), k.colorAtAudio);
        // The connector is destroyed before the next kind resets the fake and takes the same place
        // on the panel.
        fItems.clear();
    }
}

TEST_F(ConnectorItemTest, ALogicConnectorBuiltDynamicRunsAsTurboLogicAtAudioRate)
{
    auto* in = Make<CPnlLogicInHole>(fPanel.get(), 20, 20);
    auto* out = Make<CPnlLogicOutHole>(fPanel.get(), 40, 20);
    // The flag has to be set before Redraw, since colour and strip follow what the graphics update
    // cached.
    in->SetMultiBandWidth();
    out->SetMultiBandWidth();
    NSRecordingPanel::gFake.fForced2ACode = true;
    Redraw();
    EXPECT_EQ(in->GetColor(), CPnlHole::kColorTurboLogic);
    EXPECT_EQ(out->GetColor(), CPnlHole::kColorTurboLogic);
    EXPECT_EQ(in->GetBitMap(), TBitmapID(846, 1));
    EXPECT_EQ(out->GetBitMap(), TBitmapID(845, 1));
    // Frame 0 is expected because no cable was reported. The input is compared with its key colour
    // shown as white, the output without a key.
    EXPECT_EQ(Mismatches(in, 846, 0, true), 0);
    EXPECT_EQ(Mismatches(out, 845, 0, false), 0);
}

TEST_F(ConnectorItemTest, AFrameOfTheStripShowsTheCableStateAndRedrawsOnlyOnAChange)
{
    auto* in = Make<CPnlControlInHole>(fPanel.get(), 20, 20);
    auto* out = Make<CPnlControlOutHole>(fPanel.get(), 60, 20);
    Redraw();
    EXPECT_EQ(Mismatches(in, 225, 0, true), 0);
    EXPECT_EQ(Mismatches(out, 219, 0, false), 0);
    // If the two frames were alike, the check of frame 1 at the end of this test could not tell
    // them apart.
    EXPECT_NE(Mismatches(in, 225, 1, true), 0) << "the two frames differ";
    // The input's corners are transparent, the output's are not.
    EXPECT_EQ(Pixel(in->GetRect().fLeft, in->GetRect().fTop), Of({0xFF, 0xFF, 0xFF}));
    EXPECT_NE(Pixel(out->GetRect().fLeft, out->GetRect().fTop), Of({0xFF, 0xFF, 0xFF}));

    struct SStep
    {
        bool inTree;
        bool forced;
        bool redrawn;
    };
    // A step is judged against the state left by the one before it. The fourth changes only the
    // audio-rate flag; this input is not dynamic and keeps strip 225, yet the change of the flag
    // is enough to invalidate it. The fifth drops both flags at once.
    const SStep steps[] = {
        {false, false, false},                     // nothing changed
        {true, false, true},                       // a cable reached the input
        {true, false, false},  {true, true, true}, // the module runs its audio-rate code
        {false, false, true},
    };
    const CLocalRect r = in->GetRect();
    for (SStep const& s : steps)
    {
        NSRecordingPanel::Hole(in).fInTree = s.inTree;
        NSRecordingPanel::gFake.fForced2ACode = s.forced;
        // Cleared after the fake is changed and just before the update, so a pending area can come
        // only from UpdateGraphics.
        ClearPending();
        in->UpdateGraphics();
        // The offset (5, 5) is the centre of the 11 x 11 connector.
        EXPECT_EQ(IsPending(r.fLeft + 5, r.fTop + 5), s.redrawn) << s.inTree << s.forced;
    }
    NSRecordingPanel::Hole(in).fInTree = true;
    Redraw();
    EXPECT_EQ(Mismatches(in, 225, 1, true), 0);
}

TEST_F(ConnectorItemTest, ADynamicInputAtAudioRateLooksLikeAnAudioInput)
{
    auto* dynamic = Make<CPnlDynamicInHole>(fPanel.get(), 20, 20);
    // With a cable present the expected frame is 1 at both rates; only the strip changes, from 209
    // to 225.
    NSRecordingPanel::Hole(dynamic).fInTree = true;
    NSRecordingPanel::gFake.fForced2ACode = true;
    Redraw();
    EXPECT_EQ(dynamic->GetColor(), CPnlHole::kColorAudio);
    EXPECT_EQ(Mismatches(dynamic, 209, 1, true), 0);
    // The same connector goes back to control rate, so its look must follow the flag in both
    // directions.
    NSRecordingPanel::gFake.fForced2ACode = false;
    Redraw();
    EXPECT_EQ(dynamic->GetColor(), CPnlHole::kColorControl);
    EXPECT_EQ(Mismatches(dynamic, 225, 1, true), 0);
}

TEST_F(ConnectorItemTest, ClicksAskTheContainerForACableDragOrMove)
{
    auto* hole = Make<CPnlAudioOutHole>(fPanel.get(), 20, 20);
    struct SCase
    {
        bool second;
        EOp begin;
    };
    for (SCase const& t :
         {SCase{false, EOp::kHoleBeginCableDrag}, SCase{true, EOp::kHoleBeginCableMove}})
    {
        // Drops the requests of construction and of the previous case, so the comparison below
        // sees one click.
        NSRecordingPanel::gFake.fRequests.clear();
        PressAt(25, 24);
        EXPECT_TRUE(t.second ? hole->OnSecondClick(25, 24) : hole->OnClick(25, 24));
        // The order matters: the click is reported first, with its position, and the cable request
        // follows without one. A first click begins a drag, a second click a move.
        EXPECT_EQ(NSRecordingPanel::gFake.fRequests,
                  (std::vector<SRequest>{{EOp::kHoleClick, hole, 25, 24}, {t.begin, hole}}));
        EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr) << "the connector captures nothing";
        ReleaseButton();
        // As the connector holds no capture, the test calls Release itself to get the closing
        // request.
        hole->Release();
        EXPECT_EQ(NSRecordingPanel::gFake.fRequests.back(), (SRequest{EOp::kHoleRelease, hole}));
    }
}

TEST_F(ConnectorItemTest, TheContextMenuOpensOnlyFromTheCurrentMouseView)
{
    auto* hole = Make<CPnlLogicInHole>(fPanel.get(), 20, 20);
    auto* other = Make<CPnlLogicInHole>(fPanel.get(), 40, 20);
    // Another connector is made the mouse view first, so the call on hole must be dropped without
    // a request.
    CView::SetMouseView(other);
    hole->DoContextMenu(CLocalPoint(23, 24));
    EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kHoleDoContextMenu).empty());
    CView::SetMouseView(hole);
    hole->DoContextMenu(CLocalPoint(23, 24));
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kHoleDoContextMenu),
              (std::vector<SRequest>{{EOp::kHoleDoContextMenu, hole, 23, 24}}));
    // The mouse view is static state of CView, so it is cleared rather than left pointing at this
    // test's connector.
    CView::SetMouseView(nullptr);
}

TEST_F(ConnectorItemTest, QueriesAreAnsweredByTheContainer)
{
    NSRecordingPanel::gFake.fID = 7;
    auto* in0 = Make<CPnlAudioInHole>(fPanel.get(), 20, 20);
    auto* out0 = Make<CPnlAudioOutHole>(fPanel.get(), 40, 20);
    auto* in1 = Make<CPnlLogicInHole>(fPanel.get(), 60, 20);
    // Inputs and outputs are numbered separately, in the order they were made. The logic input is
    // the third connector but the second input, hence index 1, while the only output has index 0.
    // The 7 is the id set in the fake.
    EXPECT_EQ(in1->GetConnectorSpec(), NSFile_V11::CConnectorSpec(7, 1, false, {}));
    EXPECT_EQ(out0->GetConnectorSpec(), NSFile_V11::CConnectorSpec(7, 0, true, {}));
    EXPECT_EQ(in0->GetConnectorSpec(), NSFile_V11::CConnectorSpec(7, 0, false, {}));

    // These answers are kept per connector: in0 becomes a leaf and in1 does not.
    NSRecordingPanel::Hole(in0).fLeaf = true;
    NSRecordingPanel::Hole(in0).fInTree = true;
    EXPECT_TRUE(in0->IsLeafNode());
    EXPECT_TRUE(in0->IsInTree());
    EXPECT_FALSE(in1->IsLeafNode());
    // A chain is fed when the connector naming it is an output.
    struct SCase
    {
        NSFile_V11::CConnectorSpec chain;
        bool signal;
    };
    // The two chains differ only in the output flag, so HasSignal can be following nothing else.
    for (SCase const& t : {SCase{{3, 2, true, {}}, true}, SCase{{3, 2, false, {}}, false}})
    {
        NSRecordingPanel::Hole(in0).fChain = t.chain;
        EXPECT_EQ(in0->GetCableChainID(), t.chain);
        EXPECT_EQ(in0->HasSignal(), t.signal);
    }
    NSRecordingPanel::gFake.fForced2ACode = true;
    EXPECT_TRUE(in0->IsForced2ACode());
}

TEST_F(ConnectorItemTest, AMovedConnectorAsksTheContainerOfItsNewGroup)
{
    auto* hole = Make<CPnlAudioInHole>(fPanel.get(), 20, 20);
    // The fake stores this by connector and not by panel, so both recording panels answer true for
    // it.
    NSRecordingPanel::Hole(hole).fInTree = true;
    auto other = std::make_unique<NSRecordingPanel::CRecordingPanel>(fBackdrop.get(), fBuilder);
    auto plain = std::make_unique<NSVostrane::CGroupView>(fBackdrop.get());
    // The moves cover another container, a plain group that is no container, and the way back. In
    // the plain group GetContainer gives null and IsInTree gives false, although the fake's flag
    // for the connector is still true.
    struct SMove
    {
        NSVostrane::CGroupView* to;
        CHoleContainerInterface* container;
        bool inTree;
    };
    NSVostrane::CGroupView* from = fPanel.get();
    for (SMove const& move :
         {SMove{other.get(), other.get(), true}, SMove{plain.get(), nullptr, false},
          SMove{fPanel.get(), fPanel.get(), true}})
    {
        // The connector leaves its old group before it joins the new one. The last move puts it
        // back on fPanel, so neither local group still holds it when they are destroyed at the end
        // of the test.
        from->RemoveSubView(hole);
        move.to->AddSubView(hole);
        EXPECT_EQ(hole->GetContainer(), move.container);
        EXPECT_EQ(hole->IsInTree(), move.inTree);
        from = move.to;
    }
}

} // namespace
} // namespace NSPanelItemsTest
