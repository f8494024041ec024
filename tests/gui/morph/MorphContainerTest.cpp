// The morph group strip on a window: eight columns of name, amount knob and
// source button for the morph module of type 6, the frame of the focused
// group, the names kept in the module's custom data, and the group click.

#include "gui/Color.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/morph/CPnlMorphName.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "messages/patch/CMParamFocusDump.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/builders/CBModuleToolbar.h"
#include "portable/Panel/items/CPnlMorphKnob.h"
#include "portable/Panel/items/CPnlRotateTextButton.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/CPanelWindowFixture.h"
#include "tests/support/CSynthSlotRig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using NSVostrane::u8;

// The strip of a top patch.
class CStripOfPatch : public CMorphContainer
{
public:
    using CMorphContainer::CMorphContainer;
    CPatch* GetPatch() const override { return fPatch; }
    CPatch* fPatch = nullptr;
};

// Reads the strip's request in every setup pass, as the toolbar does.
class CRequestProbe : public NSVostrane::CView
{
public:
    CRequestProbe(NSVostrane::CGroupView* parent, CMorphContainer const& strip)
        : CView(parent), fStrip(strip)
    {
    }
    void HandleChangeRequests() override
    {
        u8 group = 0;
        if (fStrip.GetRequestedChange(group))
            fSeen.push_back(group);
    }
    CMorphContainer const& fStrip;
    std::vector<u8> fSeen;
};

class MorphContainerTest : public NSTestSupport::CPanelWindowFixture
{
protected:
    static constexpr int kLeft = 10, kTop = 20;
    // The strip's module in the patch settings; its parameters are the
    // eight amounts, then the eight sources.
    static constexpr u8 kMorphModule = 1;
    static constexpr CPatch::TSlot kSlotA{0};

    void SetUp() override { OpenWindow(340, 100); }
    void TearDown() override
    {
        if (NSVostrane::CView* owner = NSVostrane::CView::GetMouseCaptureOwner())
            owner->EndMouseCapture();
        fProbe.reset();
        fStrip.reset();
        fPatch.reset();
        fLockedPatch.reset();
        fSlotRig.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CloseWindow();
    }

    // A new real patch, whose settings come from the catalogue: made
    // editable (its dirty flags cleared) unless it is to stay locked, as a
    // new patch is.
    std::unique_ptr<CPatch> MakePatch(bool editable)
    {
        if (fFactory == nullptr)
        {
            fFactory = std::make_unique<CModuleFactory>();
            CModuleFactory::gFactory = fFactory.get();
        }
        auto patch = std::make_unique<CPatch>(false, nullptr);
        if (editable)
            patch->ClearAllDirtyFlags();
        return patch;
    }

    // The patch on slot A of the real synth of the simulated instrument,
    // through fPerformance: the instrument takes both whole; what it
    // received is forgotten.
    void Connect(CPatch& patch)
    {
        fSlotRig = std::make_unique<NSTestSupport::CSynthSlotRig>(fClock);
        fSlotRig->Bind(fPerformance, patch, kSlotA);
    }

    // The focus dumps slot A's patch sent in real time since Connect.
    std::size_t FocusRequests() const
    {
        std::size_t dumps = 0;
        for (auto const& frame : fSlotRig->RealTime(kSlotA))
            dumps += NSTestSupport::CSynthSlotRig::Commands(frame) ==
                     std::vector<std::uint8_t>{CMParamFocusDump::kCommand};
        return dumps;
    }
    // The patch's focus, and the instrument's focus of slot A, are on the
    // strip's parameter (the morph module of the patch settings).
    void ExpectFocusOn(u8 param) const
    {
        EXPECT_EQ(fPatch->GetParamFocus(),
                  NSFile_V7::CParamSpec(NSFile_V7::kPatchSettings, kMorphModule, param));
        const CSimEditorProtocol::SParamFocus& focus = fSlotRig->Instrument().fSlots[0].fParamFocus;
        EXPECT_EQ(focus.fContext, NSFile_V7::kPatchSettings);
        EXPECT_EQ(focus.fModule, kMorphModule);
        EXPECT_EQ(focus.fParam, param);
    }

    // A click of the strip at (x, y) relative to it; the groups the probe
    // saw requested while it ran.
    std::vector<u8> ClickStrip(int x, int y, bool twice = false)
    {
        if (fProbe == nullptr)
            fProbe = std::make_unique<CRequestProbe>(fBackdrop.get(),
                                                     static_cast<CMorphContainer&>(*fStrip));
        fProbe->fSeen.clear();
        fStrip->Click(ClickAt(static_cast<short>(kLeft + x), static_cast<short>(kTop + y), twice));
        if (NSVostrane::CView* owner = NSVostrane::CView::GetMouseCaptureOwner())
            owner->EndMouseCapture();
        return fProbe->fSeen;
    }

    // The strip on the backdrop at (kLeft, kTop).
    template <class TStrip = CMorphContainer> TStrip* MakeStrip()
    {
        auto strip = std::make_unique<TStrip>(fBackdrop.get(), fBuilder);
        TStrip* shown = strip.get();
        const NSVostrane::CLocalRect r(kLeft, kTop, kLeft + CMorphContainer::kWidth,
                                       kTop + CMorphContainer::kHeight);
        shown->Position(&r);
        fStrip = std::move(strip);
        Update();
        return shown;
    }
    NSPlatform::SColor At(int x, int y) const { return Pixel(kLeft + x, kTop + y); }
    // An item's place relative to the strip.
    static std::pair<int, int> Place(CPanel const& strip, NSVostrane::CView const& item)
    {
        return {item.GetRect().fLeft - strip.GetRect().fLeft,
                item.GetRect().fTop - strip.GetRect().fTop};
    }

    const CBModuleToolbar fBuilder{*ModuleCatalogue::FindModuleInfo(6), "Morph"};
    std::unique_ptr<CPanel> fStrip;
    std::unique_ptr<CModuleFactory> fFactory;
    // Declared before the patches, which it outlives.
    CPerformance fPerformance;
    std::unique_ptr<CPatch> fPatch;
    std::unique_ptr<CPatch> fLockedPatch;
    std::unique_ptr<CRequestProbe> fProbe;
    // Goes after the patches, which leave their slot first.
    std::unique_ptr<NSTestSupport::CSynthSlotRig> fSlotRig;
};

TEST_F(MorphContainerTest, EightColumnsOfNameAmountKnobAndSourceButton)
{
    CMorphContainer* strip = MakeStrip();
    EXPECT_EQ(strip->GetRect().GetWidth(), CMorphContainer::kWidth);
    EXPECT_EQ(strip->GetRect().GetHeight(), CMorphContainer::kHeight);
    EXPECT_EQ(strip->GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_EQ(strip->GetID(), 1);
    EXPECT_EQ(strip->GetColor(), NSFile_V11::kModuleColor0);
    ASSERT_EQ(strip->GetNoOfControls(), 16);
    const std::vector<std::string> sources = {"Wheel",   "Vel",     "Keyb",    "Aft.Tch",
                                              "Sust.Pd", "Ctrl.Pd", "P.Stick", "G.Wh 2"};
    for (u8 g = 0; g < CMorphContainer::kGroups; ++g)
    {
        SCOPED_TRACE(int(g));
        CPnlMorphName* name = strip->GetName(g);
        EXPECT_EQ(Place(*strip, *name), std::make_pair(39 * g, 2));
        EXPECT_EQ(name->GetRect().GetWidth(), 38);
        EXPECT_EQ(name->GetRect().GetHeight(), 10);
        EXPECT_EQ(name->GetCurrentName(), sources[g]);

        CPnlMorphKnob* knob = strip->GetKnob(g);
        EXPECT_EQ(Place(*strip, *knob), std::make_pair(39 * g + 9, 14));
        EXPECT_EQ(strip->GetControl(g), knob);
        EXPECT_EQ(knob->GetMaxVal(), 127);
        EXPECT_EQ(knob->GetMorphGroup(), g);

        CPnlRotateTextButton* source = strip->GetSourceButton(g);
        EXPECT_EQ(Place(*strip, *source), std::make_pair(39 * g, 37));
        EXPECT_EQ(source->GetRect().GetWidth(), 38);
        EXPECT_EQ(source->GetRect().GetHeight(), 12);
        EXPECT_EQ(strip->GetControl(static_cast<u8>(8 + g)), source);
        std::vector<std::string> captions = {"Knob", sources[g]};
        if (g == 4)
            captions.push_back("G.Wh.1");
        EXPECT_EQ(source->GetCaptions(), captions);
        EXPECT_EQ(source->GetMaxVal(), captions.size() - 1);

        EXPECT_EQ(strip->GetMorphGroup(knob), g);
        EXPECT_EQ(strip->GetMorphGroup(source), CMorphContainer::kNoGroup);
    }
    EXPECT_EQ(strip->GetMorphGroup(nullptr), CMorphContainer::kNoGroup);
}

TEST_F(MorphContainerTest, WithoutAParentItIsTheMorphModulesPanelNeitherSizedNorShown)
{
    std::unique_ptr<CModule> module = fBuilder.BuildNewModule();
    auto* strip = dynamic_cast<CMorphContainer*>(module->GetPanel());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetSuperView(), nullptr);
    EXPECT_EQ(strip->GetRect().GetWidth(), CPanel::kWidthQuant);
    EXPECT_EQ(strip->GetModule(), module.get());
    EXPECT_EQ(strip->GetPatch(), nullptr);
    // A strip of no module finds none: there is no top patch.
    EXPECT_EQ(MakeStrip()->GetModule(), nullptr);
}

// A strip made for no module (the toolbar's) is the panel of the top
// patch's morph module: it answers that module and shows its values. The
// module a strip was made for comes first.
TEST_F(MorphContainerTest, WithoutItsOwnModuleTheStripTakesTheTopPatchsMorphModule)
{
    fPatch = MakePatch(true);
    CModule* morph = fPatch->GetPatchData(NSFile_V7::kPatchSettings).GetModule(kMorphModule);
    ASSERT_NE(morph, nullptr);
    morph->SetCommonParamValue(3, 77);
    morph->SetCommonParamValue(8 + 2, 1);
    std::unique_ptr<CModule> own = fBuilder.BuildNewModule();

    CStripOfPatch* strip = MakeStrip<CStripOfPatch>();
    struct SCase
    {
        const char* fName;
        CPatch* fTop;
        CModule* fOwn;
        CModule* fExpected;
    };
    for (SCase const& c : {SCase{"no top patch, no module of its own", nullptr, nullptr, nullptr},
                           SCase{"a top patch", fPatch.get(), nullptr, morph},
                           SCase{"a module of its own", fPatch.get(), own.get(), own.get()}})
    {
        SCOPED_TRACE(c.fName);
        strip->fPatch = c.fTop;
        strip->SetModule(c.fOwn);
        EXPECT_EQ(strip->GetModule(), c.fExpected);
    }
    strip->SetModule(nullptr);
    strip->fPatch = fPatch.get();
    EXPECT_EQ(strip->GetControlContainer().CtrlGetParamValue(strip->GetKnob(3)), 77);
    EXPECT_EQ(strip->GetControlContainer().CtrlGetParamValue(strip->GetSourceButton(2)), 1);
    strip->fPatch = nullptr;
}

TEST_F(MorphContainerTest, TheNamesFollowTheModuleAndAreKeptInItsCustomData)
{
    std::unique_ptr<CModule> module = fBuilder.BuildNewModule();
    auto* strip = dynamic_cast<CMorphContainer*>(module->GetPanel());
    ASSERT_NE(strip, nullptr);

    NSFile_V7::CCustomData data;
    strip->GetCustomData(data);
    // One record per group: 1, 8, 8 + group, the name in 7 bytes.
    ASSERT_EQ(data.GetSize(), 80u);
    EXPECT_EQ(data.GetSize(), ModuleCatalogue::FindModuleInfo(6)->resources->customDataSize);
    const std::vector<u8>& bytes = data.GetData();
    const std::vector<u8> group2 = {1, 8, 10, 'K', 'e', 'y', 'b', 0, 0, 0};
    EXPECT_EQ(std::vector<u8>(bytes.begin() + 20, bytes.begin() + 30), group2);

    module->SetParamName(3, "Breath");
    strip->UpdateGraphics();
    EXPECT_EQ(strip->GetName(3)->GetCurrentName(), "Breath");

    // Records read back name the module's amount parameters.
    NSFile_V7::CCustomData stored;
    for (u8 g = 0; g < CMorphContainer::kGroups; ++g)
    {
        stored.WriteCustomUBYTE(1);
        stored.WriteCustomUBYTE(8);
        stored.WriteCustomUBYTE(static_cast<u8>(8 + g));
        stored.WriteCustomString("Grp" + std::to_string(g + 1), 7);
    }
    module->SetCustomData(stored);
    for (u8 g = 0; g < CMorphContainer::kGroups; ++g)
    {
        std::string name;
        module->GetParamName(g, name);
        EXPECT_EQ(name, "Grp" + std::to_string(g + 1));
    }
}

TEST_F(MorphContainerTest, AForeignOrShortRecordChangesNoName)
{
    std::unique_ptr<CModule> module = fBuilder.BuildNewModule();
    // Group 0's record is 3 bytes long: passed over by its length, so group
    // 1's record still names group 1; group 2's record ends early.
    NSFile_V7::CCustomData stored;
    for (u8 b : std::vector<u8>{1, 3, 'x', 'y', 'z'})
        stored.WriteCustomUBYTE(b);
    stored.WriteCustomUBYTE(1);
    stored.WriteCustomUBYTE(8);
    stored.WriteCustomUBYTE(9);
    stored.WriteCustomString("Second", 7);
    for (u8 b : std::vector<u8>{1, 8, 10, 'S'})
        stored.WriteCustomUBYTE(b);
    module->SetCustomData(stored);
    std::string name;
    module->GetParamName(0, name);
    EXPECT_EQ(name, "Wheel");
    module->GetParamName(1, name);
    EXPECT_EQ(name, "Second");
    module->GetParamName(2, name);
    EXPECT_EQ(name, "Keyb");

    // A whole record that names group 5's source, read by group 0, renames
    // neither group.
    NSFile_V7::CCustomData misplaced;
    misplaced.WriteCustomUBYTE(1);
    misplaced.WriteCustomUBYTE(8);
    misplaced.WriteCustomUBYTE(13);
    misplaced.WriteCustomString("Wrong", 7);
    module->SetCustomData(misplaced);
    module->GetParamName(0, name);
    EXPECT_EQ(name, "Wheel");
    module->GetParamName(5, name);
    EXPECT_EQ(name, "Ctrl.Pd");
}

TEST_F(MorphContainerTest, TheFaceAndTheFrameOfTheActiveGroupAreDrawn)
{
    CMorphContainer* strip = MakeStrip();
    const NSPlatform::SColor face = Of(Color::kToolbarFace);
    const NSPlatform::SColor frame = Of(Color::kTextViewFocusColor);
    // Between the items, and the frame of group 0 (38 x 37 at its column).
    EXPECT_EQ(At(310, 30), face);
    EXPECT_EQ(At(0, 20), frame);
    EXPECT_EQ(At(37, 20), frame);
    EXPECT_EQ(At(20, 36), frame);
    EXPECT_EQ(At(38, 20), face);
    EXPECT_EQ(At(1, 20), face);

    ClearPending();
    strip->SetActiveGroup(7);
    EXPECT_TRUE(IsPending(kLeft + 1, kTop + 1));
    Update();
    EXPECT_EQ(At(0, 20), face);
    EXPECT_EQ(At(273, 20), frame);
    EXPECT_EQ(At(310, 20), frame);
    EXPECT_EQ(At(290, 0), frame);
    ClearPending();
    strip->SetActiveGroup(7);
    EXPECT_FALSE(IsPending(kLeft + 1, kTop + 1));
}

TEST_F(MorphContainerTest, WithoutATopPatchAClickDoesNothing)
{
    MakeStrip();
    EXPECT_TRUE(ClickStrip(39 * 2 + 5, 40).empty());
    EXPECT_TRUE(ClickStrip(39 * 5 + 15, 20, true).empty());
}

TEST_F(MorphContainerTest, AClickPicksTheColumnsGroupAndReachesTheItemUnderTheMouse)
{
    fPatch = MakePatch(true);
    Connect(*fPatch);
    CStripOfPatch* strip = MakeStrip<CStripOfPatch>();
    strip->fPatch = fPatch.get();

    // Columns of 39 pixels: x 273 is group 7's first, x 272 group 6's last.
    EXPECT_EQ(ClickStrip(273, 5), std::vector<u8>{7});
    EXPECT_EQ(ClickStrip(272, 5), std::vector<u8>{6});
    u8 group = 0;
    EXPECT_FALSE(strip->GetRequestedChange(group));
    // The active group is not requested again.
    EXPECT_TRUE(ClickStrip(20, 5).empty());
    EXPECT_TRUE(fSlotRig->Received().empty());
    const NSFile_V7::CParamSpec focus = fPatch->GetParamFocus();
    // A locked patch (a new one, not yet clean) takes no click.
    fLockedPatch = MakePatch(false);
    ASSERT_TRUE(fLockedPatch->IsLocked());
    strip->fPatch = fLockedPatch.get();
    const NSFile_V7::CParamSpec lockedFocus = fLockedPatch->GetParamFocus();
    EXPECT_TRUE(ClickStrip(273, 5).empty());
    EXPECT_TRUE(ClickStrip(39 * 2 + 5, 40).empty());
    EXPECT_EQ(fLockedPatch->GetParamFocus(), lockedFocus);
    EXPECT_EQ(fPatch->GetParamFocus(), focus);
    EXPECT_TRUE(fSlotRig->Received().empty());
    strip->fPatch = fPatch.get();

    // The source button and the amount knob under the mouse take the click,
    // once or twice: each moves the focus to its parameter, the
    // instrument's too.
    EXPECT_EQ(ClickStrip(39 * 2 + 5, 40), std::vector<u8>{2});
    EXPECT_EQ(FocusRequests(), 1u);
    ExpectFocusOn(8 + 2);
    EXPECT_EQ(ClickStrip(39 * 5 + 15, 20, true), std::vector<u8>{5});
    EXPECT_EQ(FocusRequests(), 2u);
    ExpectFocusOn(5);
}

} // namespace

TEST_F(MorphContainerTest, HintsStayOnTheStripAndSourceHintsRiseAboveTheirButton)
{
    CMorphContainer* strip = MakeStrip();
    struct SCase
    {
        u8 param;
        int dx; // from the control's centre
        int dy;
    };
    const SCase cases[] = {
        // Amount knobs: right of the knob while the box stays on the strip,
        // so the right-most group's goes left.
        {0, 35, 0},
        {6, 35, 0},
        {7, -35, 0},
        // Source buttons: above the button, the outer two nudged inwards.
        {8, 1, -18},
        {9, 0, -18},
        {14, 0, -18},
        {15, -5, -18},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(int(t.param));
        TPixel control;
        strip->GetControl(t.param)->GetItemCenter(control);
        TPixel hint;
        strip->GetStripHintCenter(t.param, hint);
        EXPECT_EQ(hint.x - control.x, t.dx);
        EXPECT_EQ(hint.y - control.y, t.dy);
        // A knob's hint box lies inside the strip.
        if (t.param < 8)
        {
            EXPECT_GE(hint.x - 20, strip->GetRect().fLeft);
            EXPECT_LE(hint.x + 20, strip->GetRect().fRight);
        }
    }
}
