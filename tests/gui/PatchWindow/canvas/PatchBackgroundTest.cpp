/*
 * Tests CPatchBackground, the canvas that shows one area of a patch, against catalogue modules and
 * a patch in an opened window. The fixture owns the patch and the canvases. Each test first puts
 * modules and cables into the patch data and then builds a canvas over that content. Some tests
 * call the canvas directly, while the rubber band test also scripts mouse input and pumps the
 * application. Results are read back from the canvas's panels, cable renderer, hint list and LED
 * lists, and from the patch's selection. Teardown order matters, because canvases, window and
 * patch refer to each other.
 */
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/hints/CHintView.h"
#include "gui/hints/CHintViewList.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMModuleNameDump.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlLed.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Port/CLedBlinkData.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPOutOfRange.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NSPatchBackgroundTest
{
namespace
{

using namespace NSVostrane;
using NSFile_V7::CConnector;
using NSFile_V7::EContext;
using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;

// A minimal document window, whose root view serves as the parent of the canvases under test.
class CCanvasWindow : public CDocumentWindow
{
public:
    CCanvasWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Canvas") {}
};

// A level meter LED in a group of its own, the panel's next.
class CTestMeterLed : public CPnlLed
{
public:
    // Groups are numbered from 0, so the current group count is the first free index. On a panel
    // with groups 0 and 1 the meter opens group 2.
    explicit CTestMeterLed(CPanel* panel) : CPnlLed(panel, 0, 0, panel->GetLedGroupCnt())
    {
        // Marks the LED as a meter, so that its group is counted by MultiGroups() and not by
        // SingleGroups().
        fMultiLed = 1;
    }
};

// The canvas's place in its window.
const CLocalRect kCanvasRect(10, 20, 810, 520);

class PatchBackgroundTest : public NSModuleFactoryTest::ModuleFactoryFixture
{
protected:
    void SetUp() override
    {
        ModuleFactoryFixture::SetUp();
        fWindow =
            NSTestSupport::OpenTestWindow(std::make_unique<CCanvasWindow>(), 50, 60, 900, 560);
        fPatch = std::make_unique<CPatch>(false, nullptr);
        Pump(2);
    }

    void TearDown() override
    {
        // A test that ends between a press and its release leaves a canvas owning the mouse. The
        // capture has to end while that canvas still exists, so this comes before the canvases are
        // cleared.
        if (CView::GetMouseCaptureOwner() != nullptr)
            CView::GetMouseCaptureOwner()->EndMouseCapture();
        // The canvases let their panels go before the modules go.
        fCanvases.clear();
        // A patch window goes before its patch.
        CABCWindow::CloseAll();
        fPatch.reset();
        ModuleFactoryFixture::TearDown();
    }

    // The first catalogue type whose panel answers `wanted`.
    std::optional<u8> FindType(std::function<bool(CPanel const&)> const& wanted) const
    {
        // The counter is an int because a u8 would wrap from 255 to 0 and the loop would not end.
        // Type 0 is left out, which lets CableType() use 0 for "nothing found".
        for (int type = 1; type < 256; ++type)
        {
            // Type numbers without a builder are gaps in the catalogue and are passed over.
            if (fFactory->GetModuleBuilder(static_cast<u8>(type)) == nullptr)
                continue;
            // The module lives for one pass of the loop only, so `wanted` must not keep the panel
            // it is given.
            const std::unique_ptr<CModule> module =
                fFactory->CreateModuleFromType(static_cast<u8>(type));
            if (module->GetPanel() != nullptr && wanted(*module->GetPanel()))
                return static_cast<u8>(type);
        }
        return std::nullopt;
    }

    // Counts groups, not LEDs: a group adds 1 unless the panel reports it as a multi LED group.
    static int SingleGroups(CPanel const& panel)
    {
        int n = 0;
        for (u16 g = 0; g < panel.GetLedGroupCnt(); ++g)
            n += panel.IsMutliLedGroup(g) ? 0 : 1;
        return n;
    }

    // The rest of the groups: with three groups, two of them single, this gives 3 - 2 = 1.
    static int MultiGroups(CPanel const& panel)
    {
        return panel.GetLedGroupCnt() - SingleGroups(panel);
    }

    // A module of the type in the patch's area at its column and row.
    CModule& Module(EContext context, u8 type, u8 id, u8 column, u8 row)
    {
        // Id, area and position are set before the module is handed over. The move leaves `made`
        // empty, so the reference from push_back is the way back to the module, and the patch data
        // owns it from then on.
        std::unique_ptr<CModule> made = fFactory->CreateModuleFromType(type);
        made->SetModuleID(id);
        made->SetContext(context);
        made->SetQuantPos(column, row);
        return fPatch->GetPatchData(context).push_back(std::move(made));
    }

    // Output 0 of module a to input 0 of module b.
    void Cable(EContext context, u8 a, u8 b)
    {
        fPatch->GetPatchData(context).ConnectCable(NSFile_V11::CCableSegmentSpec(
            CConnector(a, 0, true), CConnector(b, 0, false), NSFile_V11::kCableColor0));
    }

    // The fixture keeps the canvas until teardown. The vector holds pointers, so a reference
    // returned earlier stays valid when a later canvas makes the vector grow. Passing a null patch
    // is allowed and gives a canvas without content.
    CPatchBackground& Canvas(EContext context, CPatch* patch)
    {
        fCanvases.push_back(std::make_unique<CPatchBackground>(
            patch, context, 0, 0, fWindow->GetRootView(), CRGBColor()));
        // The canvas gets its own place first and lays out its subviews second, since the panels'
        // rectangles are expected to start from the canvas's left and top.
        fCanvases.back()->Position(&kCanvasRect);
        fCanvases.back()->PositionSubViews();
        return *fCanvases.back();
    }
    CPatchBackground& Canvas(EContext context) { return Canvas(context, fPatch.get()); }

    // A type with an output and an input, for cables.
    u8 CableType() const
    {
        // Uses EXPECT and not ASSERT, because a fatal assertion returns void and cannot stand in a
        // function that returns a value. After a failure the caller goes on with type 0.
        const std::optional<u8> type = FindType(
            [](CPanel const& p) { return p.GetNoOfInputs() > 0 && p.GetNoOfOutputs() > 0; });
        EXPECT_TRUE(type.has_value());
        return type.value_or(0);
    }

    // The left button at the window-local point, down or up, with modifiers.
    void Button(bool pressed, s16 x, s16 y, std::uint8_t modifiers = 0)
    {
        // Scripts the event and pumps at once, so a test can check the canvas as soon as the call
        // returns.
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, pressed, x, y, modifiers));
        Pump();
    }

    void MoveMouse(s16 x, s16 y)
    {
        s16 h = 0, v = 0;
        // Tests work in window-local coordinates, but the scripted motion event is given the
        // global position, so the point is converted first.
        fWindow->MacLocalToGlobal(x, y, &h, &v);
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        // The vertical coordinate comes first in this point; the other order would exchange the
        // axes.
        in.position = NSPlatform::SPoint{v, h};
        fSystem->Script(in);
        Pump();
    }

    // One idle pass of the canvas, as the application's idle gives it.
    static void IdlePass(CPatchBackground& canvas) { canvas.Idle(); }

    std::vector<CPanel const*> Selected() const
    {
        // Copies the selected panels into a vector, so that they can be compared with an expected
        // list and do not change with later selection edits.
        CPatchSelection const& selection = fPatch->GetSelection();
        return std::vector<CPanel const*>(selection.GetPanels().begin(),
                                          selection.GetPanels().end());
    }

    // Not owned here: teardown closes the window through CloseAll().
    CCanvasWindow* fWindow = nullptr;
    std::unique_ptr<CPatch> fPatch;
    // Declared after the patch, so the canvases would also be destroyed before it if they were
    // still held when the fixture ends.
    std::vector<std::unique_ptr<CPatchBackground>> fCanvases;
};

TEST_F(PatchBackgroundTest, PanelsLieOnTheGridFromTheContentOriginAndFollowIt)
{
    const u8 type = CableType();
    Module(kVoiceArea, type, 1, 0, 0);
    Module(kVoiceArea, type, 2, 1, 2);
    Module(kVoiceArea, type, 3, 2, 7);
    // Has the same id as a voice module. The count of 3 below shows that the canvas goes by area
    // and not by id alone.
    Module(kFXArea, type, 1, 1, 1);
    Cable(kVoiceArea, 1, 2);
    CPatchBackground& voice = Canvas(kVoiceArea);

    // Every module of the area, and no other, with its cable.
    ASSERT_EQ(voice.CountSubViews(), 3u);
    ASSERT_EQ(voice.GetRenderer().GetCableCount(), 1u);
    // Checks each panel and the cable against a content origin. A column is 256 pixels wide and a
    // row 15 high: module 3 at column 2, row 7 lies at 10 + 512 = 522 and 20 + 105 = 125 while the
    // canvas is not scrolled.
    const auto expectPlaces = [&](s16 originX, s16 originY)
    {
        struct SPlace
        {
            u8 id;
            int column, row;
        };
        for (SPlace const& p : {SPlace{1, 0, 0}, SPlace{2, 1, 2}, SPlace{3, 2, 7}})
        {
            CPanel const* panel = voice.GetPanel(p.id);
            // A fatal failure here leaves only the lambda; the test itself goes on after the call.
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->GetBkg(), &voice);
            EXPECT_EQ(panel->GetHintSink(), static_cast<CHintInterface*>(&voice));
            EXPECT_EQ(panel->GetRect().fLeft, originX + p.column * 256) << int(p.id);
            EXPECT_EQ(panel->GetRect().fTop, originY + p.row * 15) << int(p.id);
        }
        // The cable runs between the two connectors' centres.
        auto const& spec = voice.GetRenderer().GetCable(0).GetCableSpec();
        TPixel one;
        TPixel two;
        // The patch data gives connector centres relative to the content, without any scrolling,
        // so the origin is added before they are compared with the cable's ends.
        CPatchData const& content = fPatch->GetPatchData(kVoiceArea);
        content.GetConnectorAbsCenter(NSFile_V11::CConnectorSpec(spec.fConnector1), one);
        content.GetConnectorAbsCenter(NSFile_V11::CConnectorSpec(spec.fConnector2), two);
        EXPECT_EQ(spec.fX1, originX + one.x);
        EXPECT_EQ(spec.fY1, originY + one.y);
        EXPECT_EQ(spec.fX2, originX + two.x);
        EXPECT_EQ(spec.fY2, originY + two.y);
    };
    expectPlaces(kCanvasRect.fLeft, kCanvasRect.fTop);

    // Scrolled 40 pixels right and 30 down: panels, cables and hints follow.
    voice.InsertStaticHint("hint", 100, 100, NSFile_V7::CParamSpec(kVoiceArea, 1, 0));
    voice.SetRequestedX(40);
    voice.SetRequestedY(30);
    // Carries out the requested scroll. Asserting the shown offset next tells a scroll that did
    // not happen from panels that did not follow it.
    fApp->ForceSetup();
    ASSERT_EQ(voice.GetShownX(), 40);
    // The origin becomes 10 - 40 = -30 and 20 - 30 = -10, so panels may have negative coordinates.
    // Module 3 is now expected at 482 and 95.
    expectPlaces(static_cast<s16>(kCanvasRect.fLeft - 40), static_cast<s16>(kCanvasRect.fTop - 30));
    CHintView const* hint = voice.GetHintList().GetHint(NSFile_V7::CParamSpec(kVoiceArea, 1, 0));
    ASSERT_NE(hint, nullptr);
    const CLocalRect box = hint->GetRect();
    // The x given to the hint is the middle of its box, so the midpoint is compared and the box's
    // width, which depends on the text, does not matter: 100 - 40 = 60.
    EXPECT_EQ((box.fLeft + box.fRight) / 2, 100 - 40);

    // A module without a panel here is looked up without leaving a trace.
    EXPECT_EQ(voice.GetPanel(99), nullptr);
    // Acts on the panels after the failed lookup, so that an empty entry left behind for id 99
    // would show up here or in the count below.
    voice.SetMutaLockVisible(true);
    EXPECT_TRUE(voice.GetPanel(2)->IsMutaLockVisible());
    EXPECT_EQ(voice.CountSubViews(), 3u);

    // The patch settings' canvas holds no panels or cables of its own.
    EXPECT_EQ(Canvas(kPatchSettings).CountSubViews(), 0u);
}

TEST_F(PatchBackgroundTest, LedGroupsAreListedOncePerGroupInModuleIdOrder)
{
    const std::optional<u8> twoSingles =
        FindType([](CPanel const& p) { return SingleGroups(p) == 2 && MultiGroups(p) == 0; });
    const std::optional<u8> single =
        FindType([](CPanel const& p) { return SingleGroups(p) == 1 && MultiGroups(p) == 0; });
    ASSERT_TRUE(twoSingles && single);
    // The modules are added with ids 9, 4 and 2, so a list in order of insertion would differ from
    // the expected order by id.
    Module(kVoiceArea, *single, 9, 0, 0);
    // No catalogue panel has both kinds: a meter joins one with two single
    // LEDs, as a group of its own (the panel deletes it).
    CPanel* meterPanel = Module(kVoiceArea, *twoSingles, 4, 1, 0).GetPanel();
    // The meter has to join the panel before the canvas is built, as the LED lists are checked
    // right after the canvas is made.
    new CTestMeterLed(meterPanel);
    ASSERT_EQ(SingleGroups(*meterPanel), 2);
    ASSERT_EQ(MultiGroups(*meterPanel), 1);
    Module(kVoiceArea, *single, 2, 2, 0);
    CPatchBackground& voice = Canvas(kVoiceArea);
    CPanel* p2 = voice.GetPanel(2);
    CPanel* p4 = voice.GetPanel(4);
    CPanel* p9 = voice.GetPanel(9);
    // A panel stands in the list once for each of its single groups: module 4 has two and appears
    // twice, modules 2 and 9 have one each. Its meter group puts it into the other list once.
    EXPECT_EQ(voice.GetDualLedList(), (std::vector<CPanel*>{p2, p4, p4, p9}));
    EXPECT_EQ(voice.GetMultiLedList(), (std::vector<CPanel*>{p4}));

    // A module deleted leaves both lists.
    voice.PrfDeleteModule(4);
    EXPECT_EQ(voice.GetDualLedList(), (std::vector<CPanel*>{p2, p9}));
    EXPECT_TRUE(voice.GetMultiLedList().empty());
    EXPECT_EQ(voice.GetPanel(4), nullptr);
    // The panel can still be read, because only the canvas was told of the deletion and the patch
    // data still owns the module. Its link to the canvas must be gone.
    EXPECT_EQ(p4->GetBkg(), nullptr);
}

TEST_F(PatchBackgroundTest, BlinkDataServesTheVoiceAreaFirstAndAtMostFortyLeds)
{
    const std::optional<u8> single =
        FindType([](CPanel const& p) { return SingleGroups(p) == 1 && MultiGroups(p) == 0; });
    ASSERT_TRUE(single);
    // Fills four columns, with eight rows from one module to the next below it: i = 5 goes to
    // column 1, row 8. The FX modules reuse ids 1 to 20, which is fine in another area.
    for (u8 i = 0; i < 30; ++i)
        Module(kVoiceArea, *single, static_cast<u8>(i + 1), static_cast<u8>(i % 4),
               static_cast<u8>(i / 4 * 8));
    for (u8 i = 0; i < 20; ++i)
        Module(kFXArea, *single, static_cast<u8>(i + 1), static_cast<u8>(i % 4),
               static_cast<u8>(i / 4 * 8));
    CPatchBackground& voice = Canvas(kVoiceArea);
    CPatchBackground& fx = Canvas(kFXArea);
    ASSERT_EQ(voice.GetDualLedList().size(), 30u);
    ASSERT_EQ(fx.GetDualLedList().size(), 20u);

    CLedBlinkData data;
    for (std::size_t n = 0; n < CLedBlinkData::kLedCount; ++n)
        data.SetDualLed(n, 1);
    unsigned char dual = 0;
    unsigned char multi = 0;
    // The counters are passed by reference and say which LED comes next. The voice canvas starts
    // at 0, takes one LED for each of its 30 entries and leaves `dual` at 30. Reading an LED also
    // clears its changed mark.
    voice.UpdateBlink(data, dual, multi);
    EXPECT_EQ(dual, 30);
    EXPECT_EQ(multi, 0);
    // The voice area read LEDs 0 to 29; the rest wait for the FX area.
    for (std::size_t n = 0; n < CLedBlinkData::kLedCount; ++n)
        EXPECT_EQ(data.IsDualLedChanged(n), n >= 30) << n;
    // Goes on from 30 with the same counters, so the voice canvas has to be served first. Ten LEDs
    // remain, and the canvas must stop at 40 although its list has 20 entries.
    fx.UpdateBlink(data, dual, multi);
    EXPECT_EQ(dual, 40) << "the FX area's panels take only the first 10 of theirs";
    EXPECT_FALSE(data.IsChanged());
    // With the counter already at the end, a further call must take nothing and leave the counter
    // as it is.
    fx.UpdateBlink(data, dual, multi);
    EXPECT_EQ(dual, 40);
}

TEST_F(PatchBackgroundTest, TheRubberBandSelectsThePanelsItSharesAPixelWith)
{
    const u8 type = CableType();
    Module(kVoiceArea, type, 1, 1, 2);
    CPatchBackground& voice = Canvas(kVoiceArea);
    CPanel* panel = voice.GetPanel(1);
    const CLocalRect r = panel->GetRect();
    const s16 right = static_cast<s16>(r.fRight);
    // The height at which the first three bands start, 20 pixels below the panel's top: 20 + 2 *
    // 15 + 20 = 70. It has to lie within the panel's height, so that only the horizontal reach
    // decides the first two cases.
    const s16 bottom = static_cast<s16>(r.fTop + 20);

    struct SCase
    {
        char const* what;
        s16 x1, y1, x2, y2;
        std::uint8_t modifiers;
        bool selected;
    };
    // The first two bands are drawn from right to left, so the selection must also work when the
    // end lies left of the start.
    const SCase cases[] = {
        // From empty canvas right of the panel to one pixel inside it.
        {"one pixel of overlap", static_cast<s16>(right + 30), bottom, static_cast<s16>(right - 1),
         static_cast<s16>(bottom + 10), 0, true},
        // Only up to the panel's right edge (exclusive): no pixel shared.
        {"edge only", static_cast<s16>(right + 30), bottom, right, static_cast<s16>(bottom + 10), 0,
         false},
        {"released without moving", static_cast<s16>(right + 30), bottom,
         static_cast<s16>(right + 30), bottom, 0, false},
        // Shift on the panel starts a band there too.
        {"shift-click on the panel", static_cast<s16>(r.fLeft + 40), static_cast<s16>(r.fTop + 40),
         static_cast<s16>(r.fLeft + 60), static_cast<s16>(r.fTop + 50), NSPlatform::kInputShift,
         true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Something selected before: the band starts by clearing it.
        fPatch->AddToSelection(panel);
        Button(true, c.x1, c.y1, c.modifiers);
        EXPECT_EQ(voice.GetMouseMode(), 1u);
        EXPECT_TRUE(Selected().empty());
        MoveMouse(c.x2, c.y2);
        // The band is read only after an idle pass that follows the mouse move.
        IdlePass(voice);
        // The band keeps its corners as drawn: fRight holds the end of the drag even when that is
        // left of the start, as in the first case with right - 1 against right + 30.
        EXPECT_EQ(voice.GetRubberBand().fRight, c.x2);
        Button(false, c.x2, c.y2, c.modifiers);
        EXPECT_EQ(voice.GetMouseMode(), 0u);
        EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
        EXPECT_EQ(Selected(),
                  c.selected ? std::vector<CPanel const*>{panel} : std::vector<CPanel const*>{});
        // Leaves nothing selected, so the next case starts with just the panel it adds itself.
        fPatch->ClearSelection();
    }

    // The patch settings' canvas never starts one.
    CPatchBackground& settings = Canvas(kPatchSettings);
    // Called directly, because this canvas has the same rectangle in the window as the voice
    // canvas and the click must reach this one.
    settings.Click(CClickSpec(CClickSpec::kClick, 30, 30, 0, CModifierKeyStatus()));
    EXPECT_EQ(settings.GetMouseMode(), 0u);
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
}

TEST_F(PatchBackgroundTest, AMovedModuleTakesItsCablesAndTheirHighlightAlong)
{
    const u8 type = CableType();
    Module(kVoiceArea, type, 1, 0, 0);
    Module(kVoiceArea, type, 2, 1, 4);
    Module(kVoiceArea, type, 3, 2, 0);
    Cable(kVoiceArea, 1, 2);
    Cable(kVoiceArea, 3, 1);
    CPatchBackground& voice = Canvas(kVoiceArea);
    CCableRenderer const& cables = voice.GetRenderer();
    ASSERT_EQ(cables.GetCableCount(), 2u);
    const CConnector out1(1, 0, true), in2(2, 0, false), out3(3, 0, true), in1(1, 0, false);
    // Highlights the one cable that ends at module 2. The cable from 3 to 1 stays plain and serves
    // as the control after the move.
    voice.CableHighLight(NSFile_V11::CConnectorSpec(in2));
    ASSERT_TRUE(cables.IsHighlighted(out1, in2));
    ASSERT_FALSE(cables.IsHighlighted(out3, in1));
    voice.InsertStaticHint("h", 300, 100, NSFile_V7::CParamSpec(kVoiceArea, 2, 0));

    // The move takes two steps: the patch data changes first, then the canvas is told. The
    // connector centre expected below is read from the data, so it already reflects the new place.
    fPatch->GetPatchData(kVoiceArea).MoveModule(2, 2, 10);
    voice.PrfMoveModule(2, 2, 10);
    CPanel const* panel = voice.GetPanel(2);
    EXPECT_EQ(panel->GetRect().fLeft, kCanvasRect.fLeft + 512);
    EXPECT_EQ(panel->GetRect().fTop, kCanvasRect.fTop + 150);
    // A rebuilt cable shape starts without a highlight, so the move has to carry the highlight
    // over, and only for the cable that had it.
    EXPECT_TRUE(cables.IsHighlighted(out1, in2));
    EXPECT_FALSE(cables.IsHighlighted(out3, in1));
    TPixel centre;
    fPatch->GetPatchData(kVoiceArea).GetConnectorAbsCenter(NSFile_V11::CConnectorSpec(in2), centre);
    // The coordinates in the search key are zeros and match no end of the cable, so it must be
    // found by its two connectors alone.
    CRenderLineABC const* moved =
        cables.FindCable(CCableRenderer::CCableSpec(0, 0, 0, 0, out1, in2));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetCableSpec().fX2, kCanvasRect.fLeft + centre.x);
    EXPECT_EQ(moved->GetCableSpec().fY2, kCanvasRect.fTop + centre.y);
    // The module's hint moved with it: by 256 right and 90 down.
    const CLocalRect box =
        voice.GetHintList().GetHint(NSFile_V7::CParamSpec(kVoiceArea, 2, 0))->GetRect();
    EXPECT_EQ((box.fLeft + box.fRight) / 2, 300 + 256);

    voice.CableRemoveHighLight();
    EXPECT_FALSE(cables.IsHighlighted(out1, in2));
}

TEST_F(PatchBackgroundTest, RefusedCallbacksThrowBeforeChangingAnything)
{
    const u8 type = CableType();
    Module(kVoiceArea, type, 1, 1, 1);
    CPatchBackground& voice = Canvas(kVoiceArea);
    const CLocalRect before = voice.GetPanel(1)->GetRect();
    // Each case sets exactly one of the two optionals, which names the exception type and the
    // error code it expects.
    struct SCase
    {
        char const* what;
        std::function<void()> call;
        std::optional<XPDontExist::EDontExist> missing;
        std::optional<XPOutOfRange::EOutOfRange> range;
    };
    // As signed bytes, 0xFF is -1 and 0x80 is -128, which is how these values stand for a negative
    // column and row. Those two cases use the existing module 1, so the position alone is the
    // reason for refusal.
    const SCase cases[] = {
        {"delete an unknown module", [&] { voice.PrfDeleteModule(7); }, XPDontExist::kModule, {}},
        {"move an unknown module", [&] { voice.PrfMoveModule(7, 1, 1); }, XPDontExist::kModule, {}},
        {"negative column",
         [&] { voice.PrfMoveModule(1, 0xFF, 1); },
         {},
         XPOutOfRange::kModulePosition},
        {"negative row",
         [&] { voice.PrfMoveModule(1, 1, 0x80); },
         {},
         XPOutOfRange::kModulePosition},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        try
        {
            c.call();
            // Records a failure without leaving the test, so the checks for an unchanged canvas
            // below still run.
            ADD_FAILURE() << "no throw";
        }
        catch (XPDontExist const& e)
        {
            // Fails when the case expects the other exception type, and stops before an empty
            // optional is dereferenced.
            ASSERT_TRUE(c.missing);
            EXPECT_EQ(e.fError, *c.missing);
        }
        catch (XPOutOfRange const& e)
        {
            ASSERT_TRUE(c.range);
            EXPECT_EQ(e.fError, *c.range);
        }
        EXPECT_EQ(voice.CountSubViews(), 1u);
        EXPECT_TRUE(voice.GetPanel(1)->GetRect().IsEqual(before));
    }
}

TEST_F(PatchBackgroundTest, KnobHintsNameThePageAndTheKnob)
{
    // The cases assign parameters 0 to 3 of one module, so it needs at least four controls.
    const std::optional<u8> type =
        FindType([](CPanel const& p) { return p.GetNoOfControls() >= 4; });
    ASSERT_TRUE(type);
    Module(kVoiceArea, *type, 1, 0, 0);
    // Same type and id as the voice module, but without assignments. The FX canvas can only stay
    // free of hints if the area is compared as well as the module id.
    Module(kFXArea, *type, 1, 0, 0);
    struct SCase
    {
        unsigned knob;
        u8 param;
        char const* name;
    };
    // Eight knobs make a page and three pages a letter. Knob 119 is 4 * 24 + 23, which gives the
    // letter E, and 23 is 2 * 8 + 7, which gives page 3 and knob 8, counted from 1.
    const SCase cases[] = {{0, 0, "A1:1"}, {8, 1, "A2:1"}, {24, 2, "B1:1"}, {119, 3, "E3:8"}};
    for (SCase const& c : cases)
    {
        EXPECT_EQ(CPatchBackground::KnobName(c.knob), c.name);
        fPatch->GetKnobMap().AddKnob(
            NSFile_V11::CBarbTargetSpec(kVoiceArea, 1, c.param, NSFile_V11::kAssignParameter),
            NSFile_V11::TKnob(static_cast<unsigned short>(c.knob)));
    }
    CPatchBackground& voice = Canvas(kVoiceArea);
    CPatchBackground& fx = Canvas(kFXArea);
    voice.HintViewKnobAssignment();
    fx.HintViewKnobAssignment();
    ASSERT_EQ(voice.GetHintList().CountHints(), 4u);
    EXPECT_EQ(fx.GetHintList().CountHints(), 0u) << "only this context's assignments";
    for (SCase const& c : cases)
    {
        CHintView const* hint =
            voice.GetHintList().GetHint(NSFile_V7::CParamSpec(kVoiceArea, 1, c.param));
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->GetText(), c.name);
    }
    voice.BringDownHintViews();
    EXPECT_EQ(voice.GetHintList().CountHints(), 0u);
}

TEST_F(PatchBackgroundTest, UnchangedStylesAndStraightShakesLeaveTheShapes)
{
    const u8 type = CableType();
    Module(kVoiceArea, type, 1, 0, 0);
    Module(kVoiceArea, type, 2, 1, 0);
    Cable(kVoiceArea, 1, 2);
    fPatch->OpenPatchView(nullptr);
    ASSERT_TRUE(fPatch->HasPatchView());
    CPatchBackground& voice = Canvas(kVoiceArea);
    CCableRenderer const& cables = voice.GetRenderer();
    const CConnector a(1, 0, true), b(2, 0, false);
    // A rebuilt shape is never highlighted: the highlight tells.
    const auto highlightStays = [&](std::function<void()> const& change)
    {
        // Set anew on each call, because the change tested before may have rebuilt the cable and
        // dropped the highlight.
        voice.CableHighLight(NSFile_V11::CConnectorSpec(a));
        change();
        return cables.IsHighlighted(a, b);
    };
    // Puts the canvas into a known style first, so that setting the same style again is truly no
    // change.
    voice.SetCableStyle(CCableRenderer::kStraight3DStyle);
    EXPECT_TRUE(highlightStays([&] { voice.SetCableStyle(CCableRenderer::kStraight3DStyle); }));
    EXPECT_TRUE(highlightStays([&] { voice.ShakeCables(); }));
    EXPECT_FALSE(highlightStays([&] { voice.SetCableStyle(CCableRenderer::kSnake3DStyle); }));
    // The same call as two checks before, with the opposite result: the cables now have the snake
    // style, and shaking rebuilds those.
    EXPECT_FALSE(highlightStays([&] { voice.ShakeCables(); }));
    // The cable was made with kCableColor0, so setting the visibility of another colour must leave
    // its shape alone.
    EXPECT_TRUE(
        highlightStays([&] { voice.SetCableColorVisibility(NSFile_V11::kCableColor2, true); }));
}

TEST_F(PatchBackgroundTest, ACanvasHoldsTheContentOfItsAreaAndNoneWithoutAPatch)
{
    const u8 type = CableType();
    Module(kFXArea, type, 1, 0, 0);
    Module(kFXArea, type, 2, 1, 0);
    Cable(kFXArea, 1, 2);
    fPatch->GetPatchData(kFXArea).SetModuleName(2, "Two");
    CPatchBackground& fx = Canvas(kFXArea);
    CPatchData const& content = fPatch->GetPatchData(kFXArea);
    // Compares addresses: the canvas hands out the patch's own data and not a copy.
    ASSERT_EQ(fx.GetModuleList(), &content);
    EXPECT_EQ(CMCableDump(*fx.GetModuleList()).GetNumberOfCables(), 1u);
    const CMModuleNameDump names(*fx.GetModuleList());
    NSFile_V11::CModuleNameData_11::CIterator it(names);
    ASSERT_FALSE(it.IsAtEnd());
    // The first entry belongs to module 1, so one step leads to module 2 and the name set above.
    // Both checks for the end guard against reading past a list that is too short.
    ++it;
    ASSERT_FALSE(it.IsAtEnd());
    EXPECT_EQ(it.GetModuleName(), "Two");

    // Without a patch the canvas must still be built, positioned and able to report its area; only
    // the content is null.
    CPatchBackground& loose = Canvas(kFXArea, nullptr);
    EXPECT_EQ(loose.GetModuleList(), nullptr);
    EXPECT_EQ(loose.GetContext(), kFXArea);
}

} // namespace
} // namespace NSPatchBackgroundTest
