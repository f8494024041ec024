// The knob drawing parts on screen: the composed knob of each size in each
// morph state, the pointer, the key colour, the step buttons, the sliders,
// and the shared bitmaps' loading.

#include "PanelItemsFixture.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "gui/Color.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "portable/Panel/items/CPnlBigKnob.h"
#include "portable/Panel/items/CPnlIndicatorKnob.h"
#include "portable/Panel/items/CPnlMediumKnob.h"
#include "portable/Panel/items/CPnlSeqSlider.h"
#include "portable/Panel/items/CPnlSimpleSlider.h"
#include "portable/Panel/items/CPnlSmallKnob.h"
#include "portable/Panel/items/CPnlVerticalSlider.h"
#include "portable/Panel/parts/CABCKnobGUI.h"
#include "portable/Panel/parts/CKnobGUI.h"
#include "portable/Panel/parts/KnobGUI.h"
#include "tools/editor-bitmaps/CImage.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace NSPanelItemsTest
{
namespace
{

// Colour channels cut to 8 bits, 0..255, so thresholds and comparisons share one scale. At and Of
// both produce it, which lets a drawn pixel be compared with a named colour.
struct SRgb8
{
    int r;
    int g;
    int b;
};

// Adds pixel reading, knob geometry and control state to the panel fixture. The tests change a
// control's record directly, redraw it and read single pixels back, rather than comparing whole
// pictures.
class KnobDrawingTest : public PanelItemsFixture
{
protected:
    void TearDown() override
    {
        // gMouseView is static and outlives the test. It is cleared before the base class tears
        // down, so a test that hovers a control, such as the step arrow test, leaves no pointer to
        // it for the next one.
        CPnlKnobSliderABC::gMouseView = nullptr;
        PanelItemsFixture::TearDown();
    }

    SRgb8 At(int x, int y) const
    {
        // The shift keeps the high byte of a wider channel: 0xFFFF becomes 255.
        const NSPlatform::SColor c = Pixel(x, y);
        return SRgb8{c.red >> 8, c.green >> 8, c.blue >> 8};
    }
    // Exact equality, with no tolerance: a single step of tint in one channel already makes a
    // colour not grey.
    static bool IsGrey(SRgb8 c) { return c.r == c.g && c.g == c.b; }
    static bool IsWhite(SRgb8 c) { return c.r == 255 && c.g == 255 && c.b == 255; }
    // Uses the same shift as At, so a colour drawn unchanged compares equal channel by channel.
    static SRgb8 Of(CRGBColor const& c) { return SRgb8{c.fRed >> 8, c.fGreen >> 8, c.fBlue >> 8}; }

    // The window point at `radius` from the centre, in the direction of a
    // knob position 0..63 (the sweep turns 270 degrees clockwise from the
    // lower left).
    static std::pair<int, int> Toward(std::pair<int, int> centre, double position, double radius)
    {
        // Position 0 gives 225 degrees (lower left), 31.5 gives 90 (straight up) and 63 gives -45
        // (lower right). The angle falls as the position rises, which makes the sweep clockwise.
        const double phi = (225.0 - position * 270.0 / 63.0) * std::numbers::pi / 180.0;
        return {static_cast<int>(std::lround(centre.first + radius * std::cos(phi))),
                static_cast<int>(std::lround(centre.second - radius * std::sin(phi)))};
    }

    // Value and morph amount on 0..127 that show the positions s and e.
    void Show(CPnlKnobSliderABC* k, int s, int e, int group)
    {
        NSRecordingPanel::Control(k).fValue = static_cast<std::uint8_t>(2 * s);
        // The morph amount is stored relative to the value, not as an end point. Positions 58 and
        // 38 give the value 116 and the amount -40. With s and e in 0..63 the amount stays within
        // -126..126 and fits the signed byte.
        NSRecordingPanel::Control(k).fMorph = static_cast<std::int8_t>(2 * e - 2 * s);
        NSRecordingPanel::Control(k).fGroup =
            PanelTypes::TMorphGroup(static_cast<unsigned char>(group));
        k->UpdateGraphics();
        // Drawn also when the state is the one the part started with.
        k->Invalidate(true);
        Update();
    }

    struct SKnob
    {
        char const* name;
        // A factory rather than a control, because each round of a test needs a new control and
        // destroys the previous one.
        std::function<CPnlKnobSliderABC*()> make;
        std::pair<int, int> centre; // the knob's centre from the control's corner
    };
    std::vector<SKnob> Knobs()
    {
        // The lambdas use only members of the fixture, so they stay valid after this function
        // returns, for as long as the fixture lives.
        return {
            {"big", [&] { return Make<CPnlBigKnob>(fPanel.get(), 20, 20); }, {11, 11}},
            {"medium", [&] { return Make<CPnlMediumKnob>(fPanel.get(), 20, 20); }, {11, 11}},
            {"small", [&] { return Make<CPnlSmallKnob>(fPanel.get(), 20, 20, true); }, {10, 10}}};
    }
    std::pair<int, int> Centre(CPnlKnobSliderABC* k, SKnob const& knob) const
    {
        return {k->GetRect().fLeft + knob.centre.first, k->GetRect().fTop + knob.centre.second};
    }
};

TEST_F(KnobDrawingTest, PositionsAreClippedAndHalvedAndGiveTheMorphState)
{
    CKnobGUI gui(fPanel.get(), CKnobGUI::kBig);
    struct SCase
    {
        int value;
        int start;
        int end;
        int position;
        int state;
    };
    // Start and end are halved before the state is chosen. States 0 and 1 have both positions at
    // 31 or below, 2 and 3 both at 32 or above, 4 and 5 one on each side. With equal points the
    // state is 0 or 3. The row {0, 63, 64} sits on the border: 63 halves to 31 and 64 to 32, so
    // the state is 4.
    const SCase cases[] = {
        {200, 40, 80, 63, 4}, {-5, 80, 40, 0, 5},   {20, 20, 20, 10, 0}, {0, 40, 20, 0, 1},
        {127, 64, 64, 63, 3}, {64, 100, 70, 32, 2}, {63, 62, 62, 31, 0}, {0, 63, 64, 0, 4},
    };
    for (SCase const& t : cases)
    {
        gui.SetValue(t.value);
        gui.SetMorphStartValue(t.start);
        gui.SetMorphEndValue(t.end);
        EXPECT_EQ(gui.GetValue(), t.position) << t.value;
        EXPECT_EQ(gui.GetMorphState(), t.state) << t.start << " " << t.end;
    }
    // The state on positions, as the morph setters compute it.
    EXPECT_EQ(CABCKnobGUI::CalcMorphState(20, 40), 4);
    // The arguments here are positions already and are not halved again: 40 and 20 lie on both
    // sides of the middle and give 5, while halved to 20 and 10 they would give 1.
    EXPECT_EQ(CABCKnobGUI::CalcMorphState(40, 20), 5);
    EXPECT_EQ(CABCKnobGUI::CalcMorphState(10, 10), 0);
}

TEST_F(KnobDrawingTest, EachSizeTintsTheArcBetweenTheMorphPointsInEachState)
{
    struct SState
    {
        int start; // positions 0..63
        int end;
        double inside;  // a position within the arc
        double outside; // and one outside it
        int state;
    };
    // The rows come in pairs with start and end exchanged. Both directions must tint the same arc,
    // so a pair shares its inside point, the middle of the arc: 15 for 5 and 25, 48 for 38 and 58,
    // 32 for 20 and 44.
    const SState states[] = {
        {5, 25, 15, 50, 0},  {25, 5, 15, 50, 1},  {58, 38, 48, 12, 2},
        {38, 58, 48, 12, 3}, {20, 44, 32, 60, 4}, {44, 20, 32, 2, 5},
    };
    for (SKnob const& knob : Knobs())
        for (SState const& t : states)
        {
            SCOPED_TRACE(testing::Message() << knob.name << " state " << t.state);
            NSRecordingPanel::Reset();
            CPnlKnobSliderABC* k = knob.make();
            k->SetMaxVal(127);
            Show(k, t.start, t.end, 0);
            // Checked first and fatally, since the pixels below say something about a state only
            // if the knob is really in it.
            ASSERT_EQ(k->GetGUI()->GetMorphState(), t.state);
            const auto centre = Centre(k, knob);
            // Radius 5 lands on the knob's face, where the arc is drawn, and both samples use it
            // so that they differ only in angle.
            const auto [ix, iy] = Toward(centre, t.inside, 5);
            const auto [ox, oy] = Toward(centre, t.outside, 5);
            // Morph group 1 tints red up, green and blue down.
            const SRgb8 in = At(ix, iy);
            // The margin of 60 asks for a clear tint without fixing the exact shade, which varies
            // over the shaded face.
            EXPECT_GT(in.r, in.g + 60) << ix << "," << iy;
            EXPECT_EQ(in.g, in.b);
            const SRgb8 out = At(ox, oy);
            EXPECT_TRUE(IsGrey(out)) << out.r << " " << out.g << " " << out.b;
            EXPECT_GT(out.r, 150);
            // The key colour shows the backdrop.
            EXPECT_TRUE(IsWhite(At(k->GetRect().fLeft, k->GetRect().fTop)));
            // Each round places its control at 20, 20, so the old one is removed before the next
            // is made. The pointer k must not be used after this.
            fItems.clear();
        }
}

TEST_F(KnobDrawingTest, GroupTintsAndThePointerWithoutAGroup)
{
    struct SCase
    {
        int group;
        std::function<bool(SRgb8)> tinted;
    };
    // Groups 3 and 7 are expected in the same yellow. Group 8 still gets a morph amount of 42 from
    // Show, so a grey pixel there proves that the group, not a zero amount, suppresses the arc.
    const SCase cases[] = {
        {1, [](SRgb8 c) { return c.g > c.r + 60 && c.r == c.b; }},
        {2, [](SRgb8 c) { return c.b > c.r + 60 && c.r == c.g; }},
        {3, [](SRgb8 c) { return c.b == 0 && c.r > 200 && c.g > 200; }},
        {7, [](SRgb8 c) { return c.b == 0 && c.r > 200 && c.g > 200; }},
        {8, [](SRgb8 c) { return IsGrey(c) && c.r > 150; }}, // no group: no arc
    };
    for (SKnob const& knob : Knobs())
        for (SCase const& t : cases)
        {
            SCOPED_TRACE(testing::Message() << knob.name << " group " << t.group);
            NSRecordingPanel::Reset();
            CPnlKnobSliderABC* k = knob.make();
            k->SetMaxVal(127);
            Show(k, 21, 42, t.group);
            const auto centre = Centre(k, knob);
            // 31.5 is the middle of the arc from 21 to 42 and points straight up, so the sample is
            // 5 pixels above the centre, well away from the pointer at position 21.
            const auto [ix, iy] = Toward(centre, 31.5, 5);
            EXPECT_TRUE(t.tinted(At(ix, iy)));
            // The pointer of the value, on the upper-left diagonal, is dark.
            const SRgb8 pointer = At(centre.first - 4, centre.second - 4);
            EXPECT_LT(pointer.r, 110);
            fItems.clear();
        }
}

TEST_F(KnobDrawingTest, ThePointerFollowsTheValue)
{
    for (SKnob const& knob : Knobs())
    {
        SCOPED_TRACE(knob.name);
        NSRecordingPanel::Reset();
        CPnlKnobSliderABC* k = knob.make();
        k->SetMaxVal(127);
        const auto c = Centre(k, knob);
        // Positions 0, 21, 42 and 63 lie on the diagonals.
        const std::pair<int, int> diagonals[] = {{-4, 4}, {-4, -4}, {4, -4}, {4, 4}};
        for (int i = 0; i < 4; ++i)
        {
            // Start equals end and the group is 8, so no arc is drawn and only the pointer can
            // darken a sample. 21 positions are 90 degrees, which takes the pointer from one
            // diagonal to the next.
            Show(k, 21 * i, 21 * i, 8);
            // The three other diagonals are checked as well, so a pointer left over from the
            // previous value would be noticed.
            for (int j = 0; j < 4; ++j)
            {
                const SRgb8 p = At(c.first + diagonals[j].first, c.second + diagonals[j].second);
                EXPECT_TRUE(IsGrey(p));
                if (i == j)
                    EXPECT_LT(p.r, 110) << i;
                else
                    EXPECT_GT(p.r, 150) << i << " at " << j;
            }
        }
        fItems.clear();
    }
}

TEST_F(KnobDrawingTest, HoverAndFocusShowTheStepButtonsWithTheHeldOnePressed)
{
    struct SCase
    {
        bool hover;
        bool focus;
        PanelTypes::EClickedUpDown held;
    };
    const SCase cases[] = {{false, false, PanelTypes::kNotClicked},
                           {true, false, PanelTypes::kNotClicked},
                           {false, true, PanelTypes::kNotClicked},
                           {true, false, PanelTypes::kClickedDown},
                           {true, true, PanelTypes::kClickedUp}};
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << t.hover << t.focus << t.held);
        CPnlBigKnob* k = Make<CPnlBigKnob>(fPanel.get(), 20, 20);
        k->SetMaxVal(127);
        NSRecordingPanel::Control(k).fValue = 64;
        NSRecordingPanel::Control(k).fFocus = t.focus;
        const int left = k->GetRect().fLeft;
        const int top = k->GetRect().fTop;
        if (t.hover)
            k->MouseEntered();
        if (t.held != PanelTypes::kNotClicked)
        {
            // In the big knob the step buttons span columns 1 to 21 and rows 18 to 26. Column 4
            // falls in the left one (decrement), column 18 in the right one (increment), and row
            // 22 in both.
            const auto x = static_cast<short>(left + (t.held == PanelTypes::kClickedUp ? 18 : 4));
            // The button goes down before OnClick and is released only after the pixels are read,
            // because the pressed face is expected while the mouse button is held.
            PressAt(x, static_cast<short>(top + 22));
            k->OnClick(x, static_cast<short>(top + 22));
        }
        k->UpdateGraphics();
        Update();
        // The buttons' frames and faces, away from the arrows.
        const SRgb8 frame = At(left + 1, top + 18);
        const SRgb8 down = At(left + 2, top + 19);
        const SRgb8 up = At(left + 20, top + 19);
        if (!t.hover && !t.focus)
        {
            EXPECT_TRUE(IsWhite(frame));
            EXPECT_TRUE(IsWhite(down));
        }
        else
        {
            // Focus decides the frame's colour even when the mouse is over the knob too, as in the
            // last case.
            const SRgb8 f = Of(t.focus ? Color::kBtnFrameFocused : Color::kBtnFrame);
            EXPECT_EQ(std::tie(frame.r, frame.g, frame.b), std::tie(f.r, f.g, f.b));
            const SRgb8 d = Of(t.held == PanelTypes::kClickedDown ? Color::kBtnFaceNoGroupDn
                                                                  : Color::kBtnFaceNoGroupUp);
            EXPECT_EQ(std::tie(down.r, down.g, down.b), std::tie(d.r, d.g, d.b));
            const SRgb8 u = Of(t.held == PanelTypes::kClickedUp ? Color::kBtnFaceNoGroupDn
                                                                : Color::kBtnFaceNoGroupUp);
            EXPECT_EQ(std::tie(up.r, up.g, up.b), std::tie(u.r, u.g, u.b));
        }
        if (t.held != PanelTypes::kNotClicked)
            ReleaseButton();
        fItems.clear();
        // TearDown runs once per test, but the control is destroyed in each round, so the pointer
        // is cleared here as well.
        CPnlKnobSliderABC::gMouseView = nullptr;
        Update();
    }
}

// Each step button shows its arrow picture whole: every inked pixel of
// picture 535 (decrement) and 536 (increment) is drawn where the button places
// the picture (its inside's centre less 2, 2), and none of them falls outside
// the button's inside.
struct SStepButtons
{
    char const* name;
    int left, top, right, bottom; // the step buttons' rectangle in the control
    bool stacked;                 // a slider's: increment above decrement
};

// GoogleTest finds this overload by argument lookup, and PrintToStringParamName builds the test
// names from it. The names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(SStepButtons const& s, std::ostream* out)
{
    *out << s.name;
}

// The base is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test.
class KnobStepArrowTest : public KnobDrawingTest, public testing::WithParamInterface<SStepButtons>
{
protected:
    CPnlKnobSliderABC* MakeControl(std::string const& name)
    {
        if (name == "big")
            return Make<CPnlBigKnob>(fPanel.get(), 20, 20);
        if (name == "medium")
            return Make<CPnlMediumKnob>(fPanel.get(), 20, 20);
        if (name == "small")
            return Make<CPnlSmallKnob>(fPanel.get(), 20, 20, true);
        // Reached by "slider", and by any other name that is not one of the three knobs.
        return Make<CPnlVerticalSlider>(fPanel.get(), 20, 20);
    }
};

TEST_P(KnobStepArrowTest, BothArrowsAreDrawnWhole)
{
    SStepButtons const& s = GetParam();
    CPnlKnobSliderABC* k = MakeControl(s.name);
    k->SetMaxVal(127);
    NSRecordingPanel::Control(k).fValue = 64;
    // Hovering makes the step buttons appear. Nothing is pressed, so both are drawn in their
    // raised state.
    k->MouseEntered();
    k->UpdateGraphics();
    Update();
    const int l = k->GetRect().fLeft + s.left, t = k->GetRect().fTop + s.top;
    const int w = s.right - s.left, h = s.bottom - s.top;
    struct SButton
    {
        int left, top, right, bottom;
        NSVostrane::u32 picture;
    };
    // The two buttons overlap by one pixel and share that frame line. For the big knob, 21 wide,
    // they cover columns 1 to 11 and 11 to 21. The extents that are split are odd (21, and 17 for
    // the slider), so the second button ends exactly at the rectangle's edge.
    std::vector<SButton> buttons;
    if (s.stacked)
        buttons = {{l, t, l + w, t + h / 2 + 1, 536},
                   {l, t + h / 2, l + w, t + h / 2 + h / 2 + 1, 535}};
    else
        buttons = {{l, t, l + w / 2 + 1, t + h, 535},
                   {l + w / 2, t, l + w / 2 + w / 2 + 1, t + h, 536}};
    for (SButton const& b : buttons)
    {
        SCOPED_TRACE(testing::Message() << "picture " << b.picture);
        CABCBitmap const* picture = CABCCanvas::GetCachedBitmap(TBitmapID(b.picture, 1));
        ASSERT_NE(picture, nullptr);
        // The inside leaves out the one-pixel frame; right and bottom are exclusive, as in the
        // rectangle.
        const int il = b.left + 1, it = b.top + 1, ir = b.right - 1, ib = b.bottom - 1;
        // For the big knob's decrement the inside is columns 2 to 10 and rows 19 to 25. Its centre
        // by integer division is (6, 22), so the picture's corner goes to (4, 20).
        const int x0 = il + (ir - il) / 2 - 2, y0 = it + (ib - it) / 2 - 2;
        // The first pixel of the last row supplies the background colour, so the arrow itself must
        // not reach that corner.
        const u8* key =
            picture->GetPixelPtr() + std::size_t(picture->GetHeight() - 1) * picture->GetRowBytes();
        int inked = 0;
        for (int py = 0; py < picture->GetHeight(); ++py)
            for (int px = 0; px < picture->GetWidth(); ++px)
            {
                // A pixel takes four bytes. The first is not compared; the next three are red,
                // green and blue, matched against the drawn pixel below.
                const u8* p =
                    picture->GetPixelPtr() + std::size_t(py) * picture->GetRowBytes() + 4 * px;
                if (p[1] == key[1] && p[2] == key[2] && p[3] == key[3])
                    continue;
                ++inked;
                const int x = x0 + px, y = y0 + py;
                EXPECT_TRUE(x >= il && x < ir && y >= it && y < ib)
                    << "the arrow's pixel " << px << ", " << py << " lies outside the button";
                const SRgb8 c = At(x, y);
                EXPECT_EQ(std::tie(c.r, c.g, c.b), std::tie(p[1], p[2], p[3]))
                    << "the arrow's pixel " << px << ", " << py << " is not drawn";
            }
        // Without the count, a picture of background only would skip every check above and pass.
        EXPECT_GT(inked, 0) << "the picture shows nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, KnobStepArrowTest,
                         testing::Values(SStepButtons{"big", 1, 18, 22, 27, false},
                                         SStepButtons{"medium", 1, 16, 22, 25, false},
                                         SStepButtons{"small", 0, 14, 21, 23, false},
                                         SStepButtons{"slider", 0, 46, 11, 63, true}),
                         testing::PrintToStringParamName());

TEST_F(KnobDrawingTest, SlidersDrawTheirHandleAtTheValue)
{
    struct SCase
    {
        char const* name;
        std::function<CPnlKnobSliderABC*()> make;
        int value;
        int handleTop; // control-relative row of the handle's top
    };
    // Both sliders have 42 rows of travel, with the highest value at the top. The value 64 is just
    // over half, and 42 * 63 / 127 is about 20.8, expected as row 20.
    const SCase cases[] = {
        {"vertical 0", [&] { return Make<CPnlVerticalSlider>(fPanel.get(), 20, 20); }, 0, 42},
        {"vertical 127", [&] { return Make<CPnlVerticalSlider>(fPanel.get(), 20, 20); }, 127, 0},
        {"vertical 64", [&] { return Make<CPnlVerticalSlider>(fPanel.get(), 20, 20); }, 64, 20},
        {"simple 0", [&] { return Make<CPnlSimpleSlider>(fPanel.get(), 20, 20); }, 0, 43},
        {"simple 127", [&] { return Make<CPnlSimpleSlider>(fPanel.get(), 20, 20); }, 127, 1},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        NSRecordingPanel::Reset();
        CPnlKnobSliderABC* s = t.make();
        s->SetMaxVal(127);
        NSRecordingPanel::Control(s).fValue = static_cast<std::uint8_t>(t.value);
        NSRecordingPanel::Control(s).fFocus = true;
        s->UpdateGraphics();
        Update();
        const int x = s->GetRect().fLeft + 5;
        const int y = s->GetRect().fTop + t.handleTop;
        // The handle's dark frame row, then its light face.
        EXPECT_LT(At(x, y).r, 60);
        EXPECT_GT(At(x, y + 1).r, 200);
        fItems.clear();
    }
}

TEST_F(KnobDrawingTest, TheNoteSliderShowsItsValueAsABar)
{
    CPnlSeqSlider* s = Make<CPnlSeqSlider>(fPanel.get(), 20, 20);
    s->SetMaxVal(127);
    s->SetZoom(1);
    s->SetOffset(3); // notes 24..48, 3 pixels each
    NSRecordingPanel::Control(s).fValue = 30;
    s->UpdateGraphics();
    Update();
    const int x = s->GetRect().fLeft + 5;
    // 25 notes of 3 rows fill 75 rows with the lowest at the bottom: note 24 starts at row 72.
    // Note 30 is 6 notes higher and starts at row 75 - 3 - 18 = 54.
    const int top = s->GetRect().fTop + 75 - 3 - 3 * 6;
    for (int row = top; row < top + 3; ++row)
        EXPECT_EQ(At(x, row).r, 0) << row;
    // The rows just above and below the bar must be light, which fixes its height at exactly 3.
    EXPECT_GT(At(x, top - 1).r, 150);
    EXPECT_GT(At(x, top + 3).r, 150);
}

// An application whose resource file holds only the given images.
class KnobBitmapsTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    // The resource file is opened before the application starts, so the application never runs
    // without it. TearDown undoes the steps in reverse.
    void Start(std::vector<std::pair<std::int16_t, NSEditorBitmaps::CImage>> const& images)
    {
        InstallDesktop();
        NSPlatform::CResourceFileWriter writer;
        for (auto const& [id, image] : images)
            writer.Add(NSPlatform::ResourceTypeFromText("CBMP"), id, "image", image.ToBMP24());
        fResources.Open(writer.Bytes());
        fApp = NSTestSupport::CRunningTestApplication::Start<NSTestSupport::CEditorTestApplication>(
            "Knobs");
    }
    void TearDown() override
    {
        // Runs after a failed InitBitmaps too, so disposing must work when nothing is loaded. It
        // comes first, while the application and resource file still exist.
        KnobGUI::DisposeBitmaps();
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
    }

    NSTestSupport::CTestResourceFile fResources;
    std::unique_ptr<NSTestSupport::CEditorTestApplication> fApp;
};

TEST_F(KnobBitmapsTest, AMissingImageFreesWhatWasLoadedAndPassesOn)
{
    // The strip loads, the big knob's image is missing.
    Start({{200, NSEditorBitmaps::CImage(64 * 29, 30)}});
    EXPECT_THROW(KnobGUI::InitBitmaps(), NSVostrane::XNotFound);
    // The strip was loaded before the failure, so a null here shows that the shared pointer was
    // cleared and not left pointing to a freed bitmap.
    EXPECT_EQ(CABCKnobGUI::GetSequence(), nullptr);
}

TEST_F(KnobBitmapsTest, AnImageTooSmallForItsLayoutIsRefused)
{
    // A strip of 63 frames would be read past its end.
    Start({{200, NSEditorBitmaps::CImage(63 * 29, 30)}});
    // The big knob's image is missing here too, yet XBadFormat is expected and not XNotFound: the
    // strip's size has to be checked before the next image is looked up. The strip is 63 * 29 =
    // 1827 pixels wide, where 64 frames need 1856.
    EXPECT_THROW(KnobGUI::InitBitmaps(), NSVostrane::XBadFormat);
    EXPECT_EQ(CABCKnobGUI::GetSequence(), nullptr);
}

} // namespace
} // namespace NSPanelItemsTest
