/*
 * Exercises what controls of different kinds share: creation through the registry, values, titles,
 * data tags, disposal, hit testing, focus, keys and drawing. A small kind defined here is
 * registered next to the built-in ones and records what the control list passes to it. Tests make
 * controls in the fixture's window, act through the control or its list, and then read back state
 * or pixels. Rectangles are given as top, left, bottom, right and points as vertical, horizontal,
 * while Pixel takes x before y.
 */
#include "ControlsFixture.h"

#include "platform/controls/CControlRegistry.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CThemeColors.h"
#include "platform/window/SEventRecord.h"
#include "platform/window/headless/CHeadlessWindow.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

using namespace NSPlatform;

namespace
{

constexpr std::int16_t kFocusKindProc = 9001;
constexpr FourCharCode kTestTag = MakeFourCharCode("tst ");

// A kind made for these tests: a filled square that takes the keyboard
// focus (part 5) and records the keys it gets. It shows that a kind is
// added by registration alone.
class CFocusKind : public CControl
{
public:
    // Has the signature the registry stores for a kind, so its address can be registered as the
    // factory that NewControl ends up calling.
    static std::unique_ptr<CControl> Make(CControlList& owner, const SControlSpec& spec)
    {
        return std::make_unique<CFocusKind>(owner, spec);
    }
    CFocusKind(CControlList& owner, const SControlSpec& spec) : CControl(owner, spec) {}

    // Both are public so that tests can see, after the fact, which keys arrived and how often the
    // focus was taken away.
    std::vector<std::uint8_t> fKeys;
    int fLost = 0;

protected:
    void DrawControl(CPort& port) override
    {
        port.SetForeColor(SColor{0, 0, 0xFFFF});
        CRaster::FillRect(port, PixelBounds());
    }
    ControlPart PartAt(SPoint local) const override
    {
        return PixelBounds().Contains(local.h, local.v) ? kControlEditTextPart : kControlNoPart;
    }
    // Whatever part is asked for, the answer is the edit text part. That answer is what the list
    // then reports as FocusPart.
    ControlPart TakeFocus(ControlPart) override { return kControlEditTextPart; }
    void FocusLost() override { ++fLost; }
    ControlPart HandleKey(const SEventRecord& key) override
    {
        fKeys.push_back(key.Character());
        return kControlEditTextPart;
    }
};

// The registry is shared by the whole process and throws on a taken id, while SetUp runs before
// each test; without the Find the second test would fail in its set-up.
void RegisterFocusKind()
{
    if (!CControlRegistry::Shared().Find(kFocusKindProc))
        CControlRegistry::Shared().Register(kFocusKindProc, &CFocusKind::Make);
}

} // namespace

class ControlBase : public ControlsFixture
{
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        RegisterFocusKind();
    }
};

TEST_F(ControlBase, NewControlMakesTheRegisteredKindAndRefusesUnknownIds)
{
    CControl* button = Make(kPushButtonProc, SRect{10, 10, 30, 90});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ProcID(), kPushButtonProc);
    EXPECT_EQ(&button->Window(), fWindow.get());
    EXPECT_EQ(Controls().Count(), 1u);
    // An id with no registered kind gives a null pointer rather than an exception, and the count
    // stays at 1, so nothing half-made is left in the list.
    EXPECT_EQ(Make(12345, SRect{0, 0, 10, 10}), nullptr);
    EXPECT_EQ(Controls().Count(), 1u);
}

TEST_F(ControlBase, RegisteringATakenIdIsRefused)
{
    // Unlike an unknown id in NewControl, a second registration is treated as a programming error
    // and throws.
    EXPECT_THROW(CControlRegistry::Shared().Register(kPushButtonProc, &CFocusKind::Make),
                 std::logic_error);
}

TEST_F(ControlBase, SpecValuesReferenceAndVisibilityAreKept)
{
    SControlSpec spec;
    spec.procID = kPushButtonProc;
    spec.bounds = SRect{5, 6, 25, 86};
    spec.value = 7;
    spec.minimum = -3;
    spec.maximum = 9;
    spec.reference = 0xABCDEF;
    spec.visible = false;
    CControl* c = Controls().NewControl(spec);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Bounds(), spec.bounds);
    EXPECT_EQ(c->Value(), 7);
    EXPECT_EQ(c->Minimum(), -3);
    EXPECT_EQ(c->Maximum(), 9);
    EXPECT_EQ(c->Reference(), 0xABCDEFu);
    EXPECT_FALSE(c->IsVisible());
    // Hiding and deactivating are separate states: a control made invisible still counts as
    // active.
    EXPECT_TRUE(c->IsActive());
}

TEST_F(ControlBase, ValuesAreHeldWithinTheRange)
{
    CControl* c = Make(kPushButtonProc, SRect{10, 10, 30, 90}, "x", 50, 0, 100);
    struct SStep
    {
        const char* what;
        void (*apply)(CControl&);
        std::int32_t value, minimum, maximum;
    };
    // The steps run in order on one control, and each starts from what the one before left. The
    // limit set last wins and drags the other limit and the value along: with value and maximum at
    // 10, a minimum of 20 makes all three 20, and a maximum of -4 then makes all three -4.
    const SStep steps[] = {
        {"value above the maximum", [](CControl& k) { k.SetValue(500); }, 100, 0, 100},
        {"value below the minimum", [](CControl& k) { k.SetValue(-5); }, 0, 0, 100},
        {"32-bit value",
         [](CControl& k)
         {
             // The maximum has to be raised first; with it still at 100, the value would be held
             // at 100.
             k.SetMaximum(2000000);
             k.SetValue(1500000);
         },
         1500000, 0, 2000000},
        {"maximum below the value", [](CControl& k) { k.SetMaximum(10); }, 10, 0, 10},
        {"minimum above the maximum", [](CControl& k) { k.SetMinimum(20); }, 20, 20, 20},
        {"maximum below the minimum", [](CControl& k) { k.SetMaximum(-4); }, -4, -4, -4},
    };
    for (const SStep& s : steps)
    {
        SCOPED_TRACE(s.what);
        s.apply(*c);
        EXPECT_EQ(c->Value(), s.value);
        EXPECT_EQ(c->Minimum(), s.minimum);
        EXPECT_EQ(c->Maximum(), s.maximum);
    }
    // The view size is not held to the range, which is -4 to -4 by now.
    c->SetViewSize(33);
    EXPECT_EQ(c->ViewSize(), 33);
}

TEST_F(ControlBase, TitlesAreCutTo255AndCopiedOutWithinTheBuffer)
{
    const std::string longTitle(300, 'a');
    // The cut to 255 applies both to the title in the spec and to one set later, so each path gets
    // its own check.
    CControl* c = Make(kPushButtonProc, SRect{10, 10, 30, 90}, longTitle);
    EXPECT_EQ(c->Title(), std::string(255, 'a'));
    c->SetTitle(std::string(256, 'b'));
    EXPECT_EQ(c->Title().size(), 255u);

    c->SetTitle("Cancel");
    std::array<char, 8> big;
    big.fill('#');
    // The result counts the characters without the closing zero. "Cancel" gives 6 and fills 7
    // bytes with its zero, so the last of the 8 must keep its filler.
    EXPECT_EQ(c->CopyTitle(big.data(), big.size()), 6u);
    EXPECT_STREQ(big.data(), "Cancel");
    EXPECT_EQ(big[7], '#') << "nothing written past the text's zero";

    std::array<char, 5> small;
    small.fill('#');
    // The capacity includes the zero: 4 bytes hold "Can" and its end. The array is one byte larger
    // than the capacity passed, so that a write beyond it would show.
    EXPECT_EQ(c->CopyTitle(small.data(), 4), 3u);
    EXPECT_STREQ(small.data(), "Can");
    EXPECT_EQ(small[4], '#') << "never past the given capacity";
    EXPECT_EQ(c->CopyTitle(small.data(), 0), 0u);
}

TEST_F(ControlBase, UnknownDataTagsAreAnErrorAndWriteNothing)
{
    CControl* c = Make(kPushButtonProc, SRect{10, 10, 30, 90});
    std::array<std::uint8_t, 4> buffer{9, 9, 9, 9};
    // Starts at a value no answer would give, so the 0 checked below must have been written by the
    // failing call.
    std::size_t size = 77;
    EXPECT_EQ(c->GetData(kTestTag, buffer, size), EControlStatus::kTagNotSupported);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(buffer[0], 9);
    EXPECT_EQ(c->GetDataSize(kTestTag, size), EControlStatus::kTagNotSupported);
    const std::uint8_t one = 1;
    EXPECT_EQ(c->SetData(kTestTag, std::span(&one, 1)), EControlStatus::kTagNotSupported);
}

TEST_F(ControlBase, FontIsKept)
{
    CControl* c = Make(kPushButtonProc, SRect{10, 10, 30, 90});
    EXPECT_EQ(c->Font(), SControlFont{});
    c->SetFont(SControlFont{4, 10});
    EXPECT_EQ(c->Font(), (SControlFont{4, 10}));
}

TEST_F(ControlBase, DisposeEndsTheWatchAndErasesOnlyWhenAsked)
{
    CControl* kept = Make(kFocusKindProc, SRect{10, 10, 20, 20});
    CControl* erased = Make(kFocusKindProc, SRect{30, 10, 40, 20});
    // The watches outlive their controls. After Dispose the raw pointers dangle, so a watch is the
    // way to ask whether a control still exists.
    const CControlWatch keptWatch = kept->Watch();
    const CControlWatch erasedWatch = erased->Watch();
    EXPECT_EQ(keptWatch.Get(), kept);
    const SColor blue{0, 0, 0xFFFF};
    // Nothing has called Draw yet: making a visible control already paints it.
    EXPECT_EQ(Pixel(15, 15), blue);

    Controls().Dispose(kept, false);
    Controls().Dispose(erased, true);
    EXPECT_FALSE(keptWatch.IsAlive());
    EXPECT_FALSE(erasedWatch.IsAlive());
    EXPECT_EQ(Controls().Count(), 0u);
    // The first square covers rows 10 to 19 and the second rows 30 to 39, both in columns 10 to
    // 19. One pixel from each shows whether its Dispose repainted the background.
    EXPECT_EQ(Pixel(15, 15), blue) << "disposed of without drawing";
    EXPECT_NE(Pixel(15, 35), blue) << "erased";
    Controls().Dispose(nullptr, true); // not of this list: ignored
    EXPECT_FALSE(CControlWatch().IsAlive());
}

TEST_F(ControlBase, ClosingTheWindowDisposesItsControls)
{
    const CControlWatch watch = Make(kPushButtonProc, SRect{10, 10, 30, 90})->Watch();
    EXPECT_TRUE(watch.IsAlive());
    // The window takes its controls with it, so a pointer to a control must not be used past this
    // line; the watch may be.
    fWindow.reset();
    EXPECT_FALSE(watch.IsAlive());
}

TEST_F(ControlBase, FindControlAnswersTheTopMostControlAndItsPart)
{
    // The two overlap in rows 15 to 29 and columns 50 to 89. The point 20, 60 lies in both, 20, 20
    // in the lower one alone and 35, 100 in the higher one alone.
    CControl* low = Make(kPushButtonProc, SRect{10, 10, 30, 90});
    CControl* high = Make(kFocusKindProc, SRect{15, 50, 40, 120});
    ControlPart part = -9;
    EXPECT_EQ(Controls().FindControl(SPoint{20, 20}, &part), low);
    EXPECT_EQ(part, kControlButtonPart);
    EXPECT_EQ(Controls().FindControl(SPoint{20, 60}, &part), high) << "the later one lies above";
    EXPECT_EQ(part, kControlEditTextPart);
    EXPECT_EQ(Controls().FindControl(SPoint{100, 200}, &part), nullptr);
    EXPECT_EQ(part, kControlNoPart);

    high->Deactivate();
    EXPECT_EQ(high->Hilite(), kControlInactiveHilite);
    // Being inactive does not let a click through to what lies beneath, whereas being hidden does,
    // as the last lookup shows.
    EXPECT_EQ(Controls().FindControl(SPoint{35, 100}, &part), high)
        << "an inactive control is found, with no part";
    EXPECT_EQ(part, kControlNoPart);
    high->SetVisible(false);
    EXPECT_EQ(Controls().FindControl(SPoint{20, 60}, &part), low) << "hidden ones are not";
    EXPECT_EQ(part, kControlButtonPart);
}

TEST_F(ControlBase, FocusGoesToOneControlPerWindowWithItsRing)
{
    auto* first = static_cast<CFocusKind*>(Make(kFocusKindProc, SRect{20, 20, 40, 60}));
    auto* second = static_cast<CFocusKind*>(Make(kFocusKindProc, SRect{20, 100, 40, 140}));
    CControl* bar = Make(kProgressBarProc, SRect{100, 20, 120, 100});
    const SColor ring{0x6D6D, 0x9B9B, 0xD9D9};
    const SColor back = CThemeColors::BrushColor(1, 32); // our own port's back colour

    EXPECT_EQ(Controls().SetFocus(first, kControlFocusNextPart, true), EControlStatus::kOk);
    EXPECT_EQ(Controls().Focus(), first);
    EXPECT_EQ(first->FocusPart(), kControlEditTextPart);
    EXPECT_TRUE(first->HasFocus());
    EXPECT_EQ(Pixel(30, 18), ring) << "ring two pixels outside the bounds";

    EXPECT_EQ(Controls().SetFocus(second, kControlFocusNextPart, true), EControlStatus::kOk);
    EXPECT_FALSE(first->HasFocus());
    // The control that had the focus is told exactly once that it lost it, before the test looks
    // at the pixels of its ring.
    EXPECT_EQ(first->fLost, 1);
    EXPECT_EQ(Pixel(30, 18), back) << "the old ring is erased";
    EXPECT_EQ(Pixel(110, 18), ring);

    // A refusal does not give the focus back: the second control has lost it all the same, and the
    // window ends up with no focus at all.
    EXPECT_EQ(Controls().SetFocus(bar, kControlFocusNextPart, true), EControlStatus::kFocusRefused)
        << "a progress bar takes no focus";
    EXPECT_EQ(Controls().Focus(), nullptr);
    EXPECT_EQ(second->fLost, 1);

    Controls().SetFocus(second, kControlFocusNextPart, false);
    Controls().ClearFocus(false);
    EXPECT_EQ(Controls().Focus(), nullptr);
    EXPECT_EQ(Controls().FocusPart(), kControlNoPart);
}

TEST_F(ControlBase, ButtonsAndCheckBoxesTakeTheFocusWhileActiveAndWearItsRing)
{
    const SColor ring{0x6D6D, 0x9B9B, 0xD9D9};
    for (const std::int16_t proc : {kPushButtonProc, kCheckBoxProc, kRadioButtonProc})
    {
        SCOPED_TRACE(proc);
        CControl* control = Make(proc, SRect{20, 20, 40, 100});
        EXPECT_EQ(Controls().SetFocus(control, kControlFocusNextPart, true), EControlStatus::kOk);
        EXPECT_TRUE(control->HasFocus());
        EXPECT_EQ(Pixel(30, 18), ring) << "ring two pixels outside the bounds";
        // Setting this hilite is the same state that Deactivate leaves behind. The control already
        // had the focus here, and asking again is still refused.
        control->SetHilite(kControlInactiveHilite);
        EXPECT_EQ(Controls().SetFocus(control, kControlFocusNextPart, true),
                  EControlStatus::kFocusRefused)
            << "an inactive control takes no focus";
        // The next kind is made in the same rectangle, so this one is removed and erased first.
        Controls().Dispose(control, true);
    }
}

TEST_F(ControlBase, KeysGoToTheFocusedControlOnly)
{
    auto* field = static_cast<CFocusKind*>(Make(kFocusKindProc, SRect{20, 20, 40, 60}));
    SEventRecord key;
    key.what = EEventKind::kKeyDown;
    key.message = 'a';
    // With no focus the key is dropped, not kept for later: once the field has the focus, it
    // records one 'a' and not two.
    EXPECT_EQ(Controls().HandleKey(key), kControlNoPart);
    Controls().SetFocus(field, kControlFocusNextPart, false);
    EXPECT_EQ(Controls().HandleKey(key), kControlEditTextPart);
    EXPECT_EQ(field->fKeys, std::vector<std::uint8_t>{'a'});
    // The list must forget its focus here, or the next key would be sent to a destroyed control.
    Controls().Dispose(field, false);
    EXPECT_EQ(Controls().Focus(), nullptr) << "a disposed control leaves no focus behind";
    EXPECT_EQ(Controls().HandleKey(key), kControlNoPart);
}

TEST_F(ControlBase, DrawingMarksTheAreaForTheScreen)
{
    CControl* c = Make(kFocusKindProc, SRect{10, 10, 20, 20});
    fWindow->Present();
    c->Draw();
    EXPECT_FALSE(fWindow->Surface().Bounds().IsEmpty());
    auto& headless = static_cast<const CHeadlessWindow&>(*fWindow);
    // Read after the drawing and just before the second Present, so the step of one belongs to
    // that Present. The pixel is then taken from the presented picture, not from the window's
    // surface.
    const int before = headless.PresentCount();
    fWindow->Present();
    EXPECT_EQ(headless.PresentCount(), before + 1);
    EXPECT_EQ(headless.Presented().GetPixel(15, 15), (SColor{0, 0, 0xFFFF}));
}
