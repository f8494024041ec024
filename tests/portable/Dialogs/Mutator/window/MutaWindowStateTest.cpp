// The mutator window's set-up pass and controls on a real patch: the panels'
// mutation-lock controls while it is open, the knobs and texts, the Link,
// the generators' buttons, the class locks and solos, and a refresh that
// changes nothing redrawing no box.

#include "tests/portable/Dialogs/Mutator/window/MutaWindowFixture.h"

#include "gui/widgets/CSmallKnob.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "gui/widgets/CTextView.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <string>

namespace NSMutaWindowTest
{
namespace
{

// Works the mutator window with scripted clicks, knob requests and edits of the patch, then
// compares the controls with the patch's mutation data, and the panels with the window being open
// or closed. Changes travel between data and controls during passes of the event loop, so the
// cases pump after an edit and before reading. A knob request is followed by ForceSetup and a pass
// for the same reason. Clicks go through the desktop's input events, not straight to the control.
class MutaWindowStateTest : public MutaWindowFixture
{
protected:
    // The user's click at the centre of a control, taken in by the loop.
    void ClickView(NSVostrane::CView const& view)
    {
        const NSVostrane::CLocalPoint p = Centre(view);
        // The mouse is moved onto the control first, then pressed and released at that same point.
        Send(NSTestSupport::MotionEventAt(Window(), p.fX, p.fY));
        Send(NSTestSupport::LeftButtonEventAt(Window(), true, p.fX, p.fY));
        Send(NSTestSupport::LeftButtonEventAt(Window(), false, p.fX, p.fY));
        // The clock moves on so that the next click stands well apart from this one in time.
        fClock.AdvanceTicks(120);
        Pump(2);
    }

    // Gives one character per class in index order, x for a ticked box and a dot for a clear one;
    // with only classes 0 and 1 ticked the result is "xx.....".
    static std::string Ticks(bool solo)
    {
        std::string ticks;
        for (std::size_t j = 0; j < CDialogMutaBackground::kClasses; ++j)
            ticks += (solo ? Back().SoloButton(j) : Back().ClassCheck(j)).fCheckState ? 'x' : '.';
        return ticks;
    }
};

TEST_F(MutaWindowStateTest, WhileOpenEveryPanelShowsItsMutationLock)
{
    CPatch& patch = OpenPatch();
    const std::vector<CPanel*> panels = Panels(patch);
    // Without this the loops below would pass on an empty list of panels.
    ASSERT_GE(panels.size(), 4u);
    for (CPanel* panel : panels)
        EXPECT_FALSE(panel->IsMutaLockVisible());

    OpenMutator();
    // The module factory holds the flag as well as the panels, so both have to be switched on and
    // off together.
    EXPECT_TRUE(CModuleFactory::gFactory->IsMutaLockVisible());
    for (CPanel* panel : panels)
        EXPECT_TRUE(panel->IsMutaLockVisible());

    // Toggling an open window closes it; the passes after it let the closing finish before
    // GetFloater is asked. The panel pointers gathered at the start are used again afterwards.
    TToggler::Toggle();
    Pump(3);
    EXPECT_EQ(TToggler::GetFloater(), nullptr);
    EXPECT_FALSE(CModuleFactory::gFactory->IsMutaLockVisible());
    for (CPanel* panel : panels)
        EXPECT_FALSE(panel->IsMutaLockVisible());
}

TEST_F(MutaWindowStateTest, TheDefaultsShowAndTheRangeKnobMovesTheProbabilityThroughTheLink)
{
    CPatch& patch = OpenPatch();
    OpenMutator();
    CDialogMutaBackground& b = Back();
    // Knobs count in whole percent, and the texts show the same number with its sign.
    EXPECT_EQ(b.ProbabilityKnob().GetValue(), 37u);
    EXPECT_EQ(b.RangeKnob().GetValue(), 19u);
    EXPECT_EQ(b.CrossoverKnob().GetValue(), 15u);
    EXPECT_EQ(b.ProbabilityText().GetString(), "37%");
    EXPECT_EQ(b.RangeText().GetString(), "+/-19%");
    EXPECT_EQ(b.CrossoverText().GetString(), "15%");
    EXPECT_TRUE(b.LinkCheck().fCheckState);

    b.RangeKnob().RequestValue(10);
    fApp->ForceSetup();
    Pump(1);
    CMutaSynthData const& data = patch.GetMutaSynthData();
    // The knob's value reaches the data as a float. Widened to double, 0.1f is about 0.1000000015,
    // which EXPECT_DOUBLE_EQ would not accept as equal to 0.1.
    EXPECT_DOUBLE_EQ(data.GetMutationRange(), double(0.1f));
    EXPECT_NEAR(data.GetMutationProbability(), 0.6159, 5e-4);
    // The linked probability is rounded for display, not cut: 0.6159 shows as 62, where cutting
    // would give 61.
    EXPECT_EQ(b.ProbabilityKnob().GetValue(), 62u);
    EXPECT_EQ(b.RangeText().GetString(), "+/-10%");

    // Without the Link the other knob stays.
    ClickView(b.LinkCheck());
    // If the click had not cleared the Link, the independent values below would mean nothing, so
    // the case stops here.
    ASSERT_FALSE(data.IsLinked());
    b.ProbabilityKnob().RequestValue(20);
    b.CrossoverKnob().RequestValue(40);
    fApp->ForceSetup();
    Pump(1);
    EXPECT_DOUBLE_EQ(data.GetMutationProbability(), double(0.2f));
    EXPECT_DOUBLE_EQ(data.GetMutationRange(), double(0.1f));
    EXPECT_DOUBLE_EQ(data.GetCrossoverProbability(), double(0.4f));
    EXPECT_EQ(b.CrossoverText().GetString(), "40%");
}

TEST_F(MutaWindowStateTest, TheGeneratorsAreEnabledOnlyWhenTheyCanRun)
{
    struct SCase
    {
        const char* name;
        bool patch;
        bool dirty;
    };
    // Both cases must leave all four generators disabled, once for want of a patch and once
    // because the patch is dirty.
    for (SCase const& c : {SCase{"no top patch", false, false}, SCase{"a dirty patch", true, true}})
    {
        SCOPED_TRACE(c.name);
        if (c.patch)
        {
            CPatch& patch = *CPatchManager::gManager->CreateEmptyPatch(false);
            fHost->Open(patch);
            Pump(2);
            ASSERT_EQ(patch.IsPatchDirty(), c.dirty);
        }
        OpenMutator();
        EXPECT_FALSE(Back().MutateButton().GetOwnEnabledFlag());
        EXPECT_FALSE(Back().RandomizeButton().GetOwnEnabledFlag());
        EXPECT_FALSE(Back().CrossButton().GetOwnEnabledFlag());
        EXPECT_FALSE(Back().InterpolateButton().GetOwnEnabledFlag());
        // Rebuilding the fixture by hand gives each case a fresh editor. The last SetUp also
        // serves the rest of the test and is paired with the TearDown that the framework runs at
        // the end.
        TearDown();
        SetUp();
    }

    CPatch& patch = OpenPatch();
    OpenMutator();
    EXPECT_TRUE(Back().MutateButton().GetOwnEnabledFlag());
    EXPECT_TRUE(Back().RandomizeButton().GetOwnEnabledFlag());
    // Mutate and Randomize are available with both parent boxes still empty, while Cross and
    // Interpolate need mother and father; filling slot 6 alone leaves them disabled.
    EXPECT_FALSE(Back().CrossButton().GetOwnEnabledFlag());
    Fill(patch, Population(6));
    Pump(2);
    EXPECT_FALSE(Back().CrossButton().GetOwnEnabledFlag());
    EXPECT_FALSE(Back().InterpolateButton().GetOwnEnabledFlag());
    Fill(patch, Population(7), 1);
    Pump(2);
    EXPECT_TRUE(Back().CrossButton().GetOwnEnabledFlag());
    EXPECT_TRUE(Back().InterpolateButton().GetOwnEnabledFlag());
}

TEST_F(MutaWindowStateTest, ClassBoxesAndSolosFollowTheMasks)
{
    CPatch& patch = OpenPatch();
    OpenMutator();
    CMutaSynthData const& data = patch.GetMutaSynthData();
    // Lock mask 254: only OscFreq (bit 0) is locked.
    EXPECT_EQ(Ticks(false), "x......");
    EXPECT_EQ(Ticks(true), ".......");

    ClickView(Back().ClassCheck(1)); // OscFine, bit 1, locked
    // A cleared bit means locked: 254 without bit 1 (value 2) is 252.
    EXPECT_EQ(data.GetLockMask(), 252);
    EXPECT_EQ(Ticks(false), "xx.....");

    ClickView(Back().SoloButton(6)); // Effects, bit 7
    // Button 6 sets bit 7, 1 << 7 = 128, so a class's index is not always its bit number.
    EXPECT_EQ(data.GetSoloMask(), 128);
    EXPECT_EQ(Ticks(true), "......x");
    // The solo mask rules: every class but Effects shows locked.
    EXPECT_EQ(Ticks(false), "xxxxxx.");

    // A class click while a solo is set changes nothing.
    ClickView(Back().ClassCheck(2));
    EXPECT_EQ(data.GetLockMask(), 252);
    EXPECT_EQ(Ticks(false), "xxxxxx.");

    ClickView(Back().SoloButton(6));
    // With the solo gone the ticks come from the lock mask again, which stayed at 252 throughout.
    EXPECT_EQ(data.GetSoloMask(), 0);
    EXPECT_EQ(Ticks(false), "xx.....");
}

TEST_F(MutaWindowStateTest, ASecondRefreshRedrawsNoBox)
{
    CPatch& patch = OpenPatch();
    OpenMutator();
    Fill(patch, Storage(0));
    Fill(patch, Population(6));
    // Drawing caused by the fills has to be over before the marks are set, or it would paint over
    // them.
    Pump(3);
    // A mark the window's own drawing would paint over.
    auto& surface = Window().GetNative()->Surface();
    const NSPlatform::SColor mark = NSPlatform::SColor::FromBytes(0x12, 0x56, 0x9A);
    std::vector<NSVostrane::CLocalPoint> spots;
    for (CMutaBoxSpec const& box : {Population(6), Population(0), Storage(0), Variation(0)})
        spots.push_back(Centre(Box(box)));
    // The marks go straight into the surface, so the window does not know of them and has no cause
    // to redraw.
    for (auto const& p : spots)
        surface.SetPixel(p.fX, p.fY, mark);

    fApp->ForceSetup();
    Pump(3);
    for (auto const& p : spots)
    {
        const NSPlatform::SColor c = surface.GetPixel(p.fX, p.fY);
        EXPECT_EQ(c, mark) << p.fX << "," << p.fY;
    }

    // A change of the box's individual redraws it.
    Fill(patch, Storage(0), 3);
    Pump(3);
    // Index 2 is Storage(0) in the order the spots were gathered. Losing its mark also proves that
    // a redraw does cover a mark, which gives the check above its meaning.
    const NSPlatform::SColor c = surface.GetPixel(spots[2].fX, spots[2].fY);
    EXPECT_NE(c, mark);
}

} // namespace
} // namespace NSMutaWindowTest
