/*
 * Drives lights and meters with raw values on a fake panel and checks what they paint, what they
 * report and when they ask to be redrawn. The drawing tests call SetValue, repaint through Redraw
 * and compare pixels either with stored images or with colours passed through Of. The meter tests
 * also look at pending redraws, so they flush and clear these before each SetValue; a leftover
 * request would otherwise pass for a new one. What the fake panel answers is global state, set
 * before the lights that report it are made.
 */
#include "ItemImages.h"
#include "PanelItemsFixture.h"
#include "gui/Color.h"
#include "portable/Panel/items/CPnlGreenLed.h"
#include "portable/Panel/items/CPnlLed.h"
#include "portable/Panel/items/CPnlMiniVU.h"
#include "portable/Panel/items/CPnlPeakMeter.h"
#include "portable/Panel/items/CPnlRedLed.h"
#include "portable/Panel/items/CPnlSequencerLed.h"

#include <array>
#include <functional>

namespace NSPanelItemsTest
{
namespace
{

using NSRecordingPanel::EOp;

const NSPlatform::SColor kWhite = NSPlatform::SColor::FromBytes(0xFF, 0xFF, 0xFF);

NSPlatform::SColor Of(const CRGBColor& c)
{
    // The colour makes a round trip through a 32-bit surface, so the expected value undergoes the
    // surface's own conversion instead of a second formula kept here.
    NSPlatform::CSurface one(1, 1, 32);
    one.SetPixel(0, 0, c.MacGetRGBColor());
    return one.GetPixel(0, 0);
}

// A peak meter that records its clip calls.
class CClipMeter : public CPnlPeakMeter
{
public:
    using CPnlPeakMeter::CPnlPeakMeter;
    // Does not call the base method, so the meter's own reaction to clipping is left out and only
    // the argument is kept.
    void SetClipped(short clipped) override { fClips.push_back(clipped); }
    std::vector<short> fClips;
};

class LedItemTest : public PanelItemsFixture
{
protected:
    // Invalidates the backdrop, not the item, so the pixel checks do not depend on an item asking
    // for its own redraw.
    void Redraw()
    {
        fBackdrop->Invalidate(false);
        Update();
    }

    // The pixels of the item that differ from the image.
    int Mismatches(CPnlLed const* led, int image)
    {
        // The loops run over the image's size and start at the item's top left corner; the item's
        // own width and height are not compared here.
        NSEditorBitmaps::CImage const& expected = ItemImage(image);
        const CLocalRect r = led->GetRect();
        int wrong = 0;
        for (int y = 0; y < expected.Height(); ++y)
            for (int x = 0; x < expected.Width(); ++x)
                if (Pixel(r.fLeft + x, r.fTop + y) != NSPanelItemsTest::Of(expected.Pixel(x, y)))
                    ++wrong;
        return wrong;
    }

    // The pixels of the item other than the white panel.
    int Painted(CPnlLed const* led)
    {
        // The right and bottom edges are exclusive, so a 7 by 7 light is checked on 49 pixels.
        const CLocalRect r = led->GetRect();
        int painted = 0;
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                if (Pixel(x, y) != kWhite)
                    ++painted;
        return painted;
    }
};

TEST_F(LedItemTest, EachKindJoinsTheLedListWithItsSizeAndGroup)
{
    struct SCase
    {
        const char* name;
        std::function<std::unique_ptr<CPnlLed>(CPanel*, int x, unsigned short group)> make;
        int width;
        int height;
        bool multi;
    };
    // The pointer argument only carries the type for T to be deduced from; it is null in each case
    // and is not dereferenced.
    auto maker = []<class T>(T*)
    {
        return [](CPanel* panel, int x, unsigned short group)
        { return std::unique_ptr<CPnlLed>(std::make_unique<T>(panel, x, 30, group)); };
    };
    const SCase cases[] = {
        {"plain", maker(static_cast<CPnlLed*>(nullptr)), 7, 7, false},
        {"red", maker(static_cast<CPnlRedLed*>(nullptr)), 7, 7, false},
        {"green", maker(static_cast<CPnlGreenLed*>(nullptr)), 7, 7, false},
        {"sequencer", maker(static_cast<CPnlSequencerLed*>(nullptr)), 12, 6, false},
        {"mini meter", maker(static_cast<CPnlMiniVU*>(nullptr)), 8, 15, false},
        {"peak meter", maker(static_cast<CPnlPeakMeter*>(nullptr)), 7, 16, true},
    };
    // Set before the first light is made, so the checks below hold whether a light reads the id
    // and context when built or when asked.
    NSRecordingPanel::gFake.fID = 9;
    NSRecordingPanel::gFake.fContext = NSFile_V7::kFXArea;
    std::vector<CPnlLed*> made;
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCase const& t = cases[i];
        SCOPED_TRACE(t.name);
        // Group and list position differ on purpose: the peak meter, at i = 5, sits at x = 110
        // with group 7 and light number 5, so mixing up the two numbers fails the test.
        auto owned =
            t.make(fPanel.get(), 10 + 20 * static_cast<int>(i), static_cast<unsigned short>(i + 2));
        // The raw pointer is taken before the move, which leaves `owned` empty; fItems then keeps
        // the light alive for the list check at the end.
        CPnlLed* led = owned.get();
        fItems.push_back(std::move(owned));
        made.push_back(led);
        EXPECT_EQ(led->GetRect().GetWidth(), t.width);
        EXPECT_EQ(led->GetRect().GetHeight(), t.height);
        EXPECT_EQ(led->IsMultiLed(), t.multi);
        EXPECT_EQ(led->GetGroup(), i + 2);
        EXPECT_EQ(led->GetLedNo(), i);
        EXPECT_EQ(led->GetModuleId(), 9);
        EXPECT_EQ(led->GetContext(), NSFile_V7::kFXArea);
    }
    // Compares order as well as content: the panel's list must hold the lights in the order they
    // were made, with one add request for each.
    EXPECT_EQ(NSRecordingPanel::Lists(fPanel.get()).fLeds, made);
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kAddLed).size(), std::size(cases));
}

TEST_F(LedItemTest, GreenAndSequencerLightsShowTheirImagesAndIgnoreLargeValues)
{
    auto* green = Make<CPnlGreenLed>(fPanel.get(), 20, 20, 0);
    auto* sequencer = Make<CPnlSequencerLed>(fPanel.get(), 40, 20, 0);
    struct SStep
    {
        unsigned short value;
        bool lit;
    };
    // Values 1 to 3 light the item and 0 turns it off, while 4 keeps the previous state. It is
    // therefore tried twice, once after 2, where the light stays on, and once after 0, where it
    // stays off.
    const SStep steps[] = {{0, false}, {2, true},  {4, true}, {1, true},
                           {0, false}, {4, false}, {3, true}};
    for (SStep const& s : steps)
    {
        green->SetValue(s.value);
        sequencer->SetValue(s.value);
        Redraw();
        EXPECT_EQ(green->IsLit(), s.lit) << s.value;
        EXPECT_EQ(Mismatches(green, s.lit ? 212 : 217), 0) << s.value;
        EXPECT_EQ(Mismatches(sequencer, s.lit ? 235 : 234), 0) << s.value;
    }
}

TEST_F(LedItemTest, PlainAndRedLightsShowOnlyThePanel)
{
    auto* plain = Make<CPnlLed>(fPanel.get(), 20, 20, 0);
    auto* red = Make<CPnlRedLed>(fPanel.get(), 40, 20, 0);
    // Includes 200, a value far above the range the other lights react to; the panel must stay
    // white there too.
    for (unsigned short value : {0, 1, 3, 200})
    {
        plain->SetValue(value);
        red->SetValue(value);
        Redraw();
        EXPECT_EQ(Painted(plain), 0) << value;
        EXPECT_EQ(Painted(red), 0) << value;
    }
}

TEST_F(LedItemTest, APeakMeterLightsItsRowsFromTheLevelHoldAndClipBits)
{
    auto* meter = Make<CPnlPeakMeter>(fPanel.get(), 20, 20, 0);
    // Rows from the top: the clip block, four yellow, seven green.
    struct SCase
    {
        unsigned short value;
        bool clip;
        std::array<bool, 4> yellow;
        std::array<bool, 7> green;
    };
    // The low four bits count rows from the bottom: 9 lights seven green and the two lower yellow,
    // 12 lights all eleven and the clip block as well. 0x10 or 0x20 lights the two upper yellow
    // rows whatever the level, so 0x21 shows those and one green row. 0x40 lights the clip block
    // alone.
    const SCase cases[] = {
        {0x4F, true, {true, true, true, true}, {true, true, true, true, true, true, true}},
        {0x07, false, {false, false, false, false}, {true, true, true, true, true, true, true}},
        {0x10,
         false,
         {true, true, false, false},
         {false, false, false, false, false, false, false}},
        {12, true, {true, true, true, true}, {true, true, true, true, true, true, true}},
        {0x21, false, {true, true, false, false}, {false, false, false, false, false, false, true}},
        {9, false, {false, false, true, true}, {true, true, true, true, true, true, true}},
        {0x40,
         true,
         {false, false, false, false},
         {false, false, false, false, false, false, false}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.value);
        meter->SetValue(t.value);
        Redraw();
        const CLocalRect r = meter->GetRect();
        // The 16 rows are a black edge at 0, the clip block at 1 to 3, yellow at 4 to 7, green at
        // 8 to 14 and a black edge at 15. Array index 0 is the upper row of its colour.
        const int l = r.fLeft, top = r.fTop;
        for (int x : {l, l + 6})
            for (int y : {top, top + 8, top + 15})
                EXPECT_EQ(Pixel(x, y), Of(CRGBColor::kBlack)) << x << "," << y;
        EXPECT_EQ(Pixel(l + 3, top), Of(CRGBColor::kBlack));
        EXPECT_EQ(Pixel(l + 3, top + 15), Of(CRGBColor::kBlack));
        for (int y = top + 1; y < top + 4; ++y)
            EXPECT_EQ(Pixel(l + 3, y), Of(t.clip ? Color::kLedRedOn : Color::kLedRedOff));
        for (int k = 0; k < 4; ++k)
            for (int x : {l + 1, l + 5})
                EXPECT_EQ(Pixel(x, top + 4 + k),
                          Of(t.yellow[k] ? Color::kLedYellowOn : Color::kLedYellowOff))
                    << "yellow " << k;
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(Pixel(l + 3, top + 8 + k),
                      Of(t.green[k] ? Color::kLedGreenOn : Color::kLedGreenOff))
                << "green " << k;
    }
}

TEST_F(LedItemTest, AMeterRedrawsItselfOnlyForANewLevelAndClipsAbove126)
{
    auto* meter = Make<CClipMeter>(fPanel.get(), 20, 20, 0);
    const CLocalRect r = meter->GetRect();
    struct SStep
    {
        unsigned short level;
        bool redrawn;
        // A running total since the meter was made, not the calls of this step.
        std::size_t clips;
    };
    // Repeating 127 asks for no redraw but still reports a clip, so the clip call must not be tied
    // to a change of level. Going down to 126 redraws without reporting one.
    const SStep steps[] = {{0, false, 0},  {5, true, 0},    {5, false, 0},
                           {127, true, 1}, {127, false, 2}, {126, true, 2}};
    for (SStep const& s : steps)
    {
        Update();
        ClearPending();
        meter->SetValue(s.level);
        EXPECT_EQ(IsPending(r.fLeft + 3, r.fTop + 3), s.redrawn) << s.level;
        EXPECT_EQ(meter->fClips.size(), s.clips) << s.level;
    }
    // Both calls carry 1; falling back to 126 must not send a 0.
    EXPECT_EQ(meter->fClips, (std::vector<short>{1, 1}));
    // Nothing but SetValue redraws a meter.
    ClearPending();
    meter->Refresh();
    meter->UpdateGraphics();
    EXPECT_FALSE(IsPending(r.fLeft + 3, r.fTop + 3));
}

TEST_F(LedItemTest, AMiniMeterBrightensItsSegmentsByLevelAndRedrawsItself)
{
    auto* meter = Make<CPnlMiniVU>(fPanel.get(), 20, 20, 0);
    // Indexed red, yellow, green, the order of the segments from the top and of the `bright` flags
    // in the cases.
    const CRGBColor dim[3] = {CRGBColor(32768, 0, 0), CRGBColor(32768, 16384, 0),
                              CRGBColor(0, 32768, 0)};
    const CRGBColor bright[3] = {CRGBColor(65280, 0, 0), CRGBColor(65280, 32768, 0),
                                 CRGBColor(0, 65280, 0)};
    struct SCase
    {
        unsigned short level;
        std::array<bool, 3> bright; // red, yellow, green
    };
    const SCase cases[] = {{0, {false, false, false}},
                           {1, {false, false, true}},
                           {2, {false, true, true}},
                           {3, {true, true, true}},
                           {4, {true, true, true}}}; // ignored: stays at 3
    const CLocalRect r = meter->GetRect();
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.level);
        Update();
        ClearPending();
        meter->SetValue(t.level);
        // Level 0 on a new meter must also ask for a redraw, unlike the peak meter above. Level 4
        // must not, and the pixels below still show level 3.
        EXPECT_EQ(IsPending(r.fLeft + 3, r.fTop + 3), t.level <= 3);
        Redraw();
        // First row of each three-row segment: they cover 2 to 4, 6 to 8 and 10 to 12, leaving
        // rows 5 and 9 as gaps.
        const int top[3] = {2, 6, 10};
        for (int s = 0; s < 3; ++s)
            for (int dy = 0; dy < 3; ++dy)
                EXPECT_EQ(Pixel(r.fLeft + 3, r.fTop + top[s] + dy),
                          Of(t.bright[s] ? bright[s] : dim[s]))
                    << "segment " << s;
        // The two outer corners have different colours, while the inside corner and the gap at row
        // 5 share the dark background.
        EXPECT_EQ(Pixel(r.fLeft, r.fTop), Of(CRGBColor(30464, 30464, 30464)));
        EXPECT_EQ(Pixel(r.fRight - 1, r.fBottom - 1), Of(CRGBColor(62208, 59648, 52992)));
        EXPECT_EQ(Pixel(r.fLeft + 1, r.fTop + 1), Of(CRGBColor(13056, 13056, 13056)));
        EXPECT_EQ(Pixel(r.fLeft + 3, r.fTop + 5), Of(CRGBColor(13056, 13056, 13056)));
    }
}

} // namespace
} // namespace NSPanelItemsTest
