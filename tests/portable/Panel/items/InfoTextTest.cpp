/*
 * Checks the info texts of the panel: which text each shows for given parameter values, how its
 * mode or label travels in custom data, and when it redraws. Parameter values and hint texts are
 * put into the shared fake panel, an item is made, and its GetText is compared with the expected
 * string. Most expected strings come from calling the ParamText functions directly, so these tests
 * check the choice of function and arguments and not the number formats. The click test plays the
 * panel's part by reading the requested custom data and handing it back to the item.
 */
#include "PanelItemsFixture.h"
#include "gui/Color.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Modules/ParamText.h"
#include "portable/Panel/Infos/CDefaultText.h"
#include "portable/Panel/Infos/CFilterText.h"
#include "portable/Panel/Infos/CLabelText.h"
#include "portable/Panel/Infos/CMasterOscText.h"
#include "portable/Panel/Infos/CNameText.h"
#include "portable/Panel/Infos/CSlaveLfoText.h"
#include "portable/Panel/Infos/CSlaveOscText.h"
#include "portable/Panel/Infos/CSmallDefaultText.h"
#include "portable/Panel/Infos/CSmallSlaveOscText.h"

#include <functional>

namespace NSPanelItemsTest
{
namespace
{

using NSRecordingPanel::EOp;

// The buffer starts as zeros, so a function that writes nothing gives an empty string and not
// garbage.
std::string Single(void (*f)(unsigned char, char*), unsigned char a)
{
    char buffer[ParamText::kTextBufferSize] = {};
    f(a, buffer);
    return buffer;
}

std::string Dual(void (*f)(unsigned char, unsigned char, char*), unsigned char a, unsigned char b)
{
    char buffer[ParamText::kTextBufferSize] = {};
    f(a, b, buffer);
    return buffer;
}

// Takes raw parameter values and passes them on as signed offsets from 64: 76 and 70 become 12 and
// 6.
std::string Ratio(void (*f)(short, short, unsigned char, char*), int a, int b)
{
    char buffer[ParamText::kTextBufferSize] = {};
    f(static_cast<short>(a - 64), static_cast<short>(b - 64), 3, buffer);
    return buffer;
}

std::string Lfo(unsigned char rate)
{
    char buffer[ParamText::kTextBufferSize] = {};
    ParamText::LFOFreq(rate, 1, buffer);
    return buffer;
}

using TTextMaker = std::function<std::unique_ptr<CPnlInfoTextABC>(CPanel*)>;

// Wraps the class in a common function type, so that one table can hold makers for different
// classes. The width of 60 is the one the table test expects back.
template <class T> TTextMaker Maker()
{
    return [](CPanel* panel) { return std::make_unique<T>(panel, 10, 10, 60); };
}

class InfoTextTest : public PanelItemsFixture
{
protected:
    // The raw pointer is taken before the move, which leaves owned empty; fItems then keeps the
    // item alive. The order of the two dependencies counts: parameter 3 is the first value a text
    // reads and parameter 4 the second, matching d0 and d1 in the tables.
    CPnlInfoTextABC* MakeText(TTextMaker const& make)
    {
        std::unique_ptr<CPnlInfoTextABC> owned = make(fPanel.get());
        CPnlInfoTextABC* text = owned.get();
        fItems.push_back(std::move(owned));
        text->AddDependency(CDependencyItem(CDependencyItem::kParameter, 3));
        text->AddDependency(CDependencyItem(CDependencyItem::kParameter, 4));
        return text;
    }

    // The mode is a single byte of custom data, the same form in which a click asks for the next
    // one.
    static void SetMode(CPnlInfoTextABC* text, unsigned char mode)
    {
        NSFile_V7::CCustomData data;
        data.WriteCustomUBYTE(mode);
        text->SetCustomData(data);
    }

    static std::string Shown(CPnlInfoTextABC const* text)
    {
        std::string shown;
        text->GetText(shown);
        return shown;
    }
};

TEST_F(InfoTextTest, EachTextHasItsModesHeightAndTextPerMode)
{
    // The two default texts show this hint of their first dependency, not a string built from the
    // value 10.
    NSRecordingPanel::gFake.fHintTexts[3] = "1.5 kHz";
    struct SCase
    {
        const char* name;
        TTextMaker make;
        int modes;
        int height;
        unsigned char d0;
        unsigned char d1;
        std::vector<std::string> texts; // by mode
    };
    // Expected texts stand in mode order. For the slave oscillator, 76 lies 12 above the middle
    // value 64, hence +12 (Oct) in mode 1.
    const SCase cases[] = {
        {"default", Maker<Infos::CDefaultText>(), 1, 15, 10, 20, {"1.5 kHz"}},
        {"small default", Maker<Infos::CSmallDefaultText>(), 1, 14, 10, 20, {"1.5 kHz"}},
        {"name", Maker<Infos::CNameText>(), 1, 15, 10, 20, {"hej"}},
        {"filter",
         Maker<Infos::CFilterText>(),
         2,
         15,
         75,
         0,
         {Single(ParamText::FilterCutOff, 75), Single(ParamText::SemitoneFilter, 75)}},
        {"master oscillator",
         Maker<Infos::CMasterOscText>(),
         2,
         15,
         69,
         80,
         {Dual(ParamText::OscFreq, 69, 80), Single(ParamText::SemitoneKey, 69)}},
        {"slave oscillator",
         Maker<Infos::CSlaveOscText>(),
         3,
         15,
         76,
         70,
         {Ratio(ParamText::SlaveMult, 76, 70), "+12 (Oct)", Dual(ParamText::OscFreq, 76, 70)}},
        {"small slave oscillator",
         Maker<Infos::CSmallSlaveOscText>(),
         1,
         14,
         76,
         70,
         {Ratio(ParamText::SmallSlaveMult, 76, 70)}},
        {"slave LFO",
         Maker<Infos::CSlaveLfoText>(),
         2,
         15,
         40,
         0,
         {Single(ParamText::LfoRateMult, 40), Lfo(40)}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        NSRecordingPanel::gFake.fParamValues = {{3, t.d0}, {4, t.d1}};
        CPnlInfoTextABC* text = MakeText(t.make);
        EXPECT_EQ(text->GetModeCount(), t.modes);
        EXPECT_EQ(text->GetRect().GetHeight(), t.height);
        EXPECT_EQ(text->GetRect().GetWidth(), 60);
        // Must stop the test on a mismatch, because the loop below indexes texts by mode.
        ASSERT_EQ(t.texts.size(), static_cast<std::size_t>(t.modes));
        // Through the modes and round to mode 0, as clicks cycle them.
        for (int i = 0; i <= t.modes; ++i)
        {
            const int mode = i % t.modes;
            // Texts with one mode are read without custom data ever being set.
            if (t.modes > 1)
                SetMode(text, static_cast<unsigned char>(mode));
            // Expected and shown text may come from the same function, so two empty strings would
            // match; this rules that out.
            EXPECT_FALSE(t.texts[mode].empty()) << mode;
            EXPECT_EQ(Shown(text), t.texts[mode]) << mode;
        }
    }
}

TEST_F(InfoTextTest, TheSlaveOscillatorNamesTheIntervalOfItsSemitoneOffset)
{
    CPnlInfoTextABC* text = MakeText(Maker<Infos::CSlaveOscText>());
    SetMode(text, 1);
    struct SCase
    {
        unsigned char d0;
        const char* shown;
    };
    // The number is d0 - 64. An interval is named when it lies 0, 7 or 10 semitones above a whole
    // number of octaves, also below zero: 59 gives -5, which is -12 + 7, a 5th. 67 gives +3 and 0
    // gives -64, which is -72 + 8, so neither has a name.
    const SCase cases[] = {{71, "+7 (5th)"}, {64, "0 (Oct)"},   {52, "-12 (Oct)"}, {59, "-5 (5th)"},
                           {67, "+3"},       {74, "+10 (7th)"}, {0, "-64"},        {127, "+63"}};
    for (SCase const& t : cases)
    {
        NSRecordingPanel::gFake.fParamValues[3] = t.d0;
        EXPECT_EQ(Shown(text), t.shown) << int(t.d0);
    }
}

TEST_F(InfoTextTest, ModesCycleOnClicksThroughTheCustomData)
{
    CPnlInfoTextABC* text = MakeText(Maker<Infos::CFilterText>());
    NSRecordingPanel::gFake.fParamValues[3] = 100;
    // The text starts in mode 0 and has two modes, so three clicks ask for 1, 0 and 1.
    for (unsigned char expected : {1, 0, 1})
    {
        EXPECT_TRUE(text->OnClick(0, 0));
        NSFile_V7::CCustomData wish;
        EXPECT_TRUE(text->GetCustomRequestedChange(wish));
        EXPECT_EQ(wish.GetData(), std::vector<unsigned char>{expected});
        // Handing the wish back makes it the current mode, from which the next click goes on.
        text->SetCustomData(wish);
        EXPECT_EQ(Shown(text), expected ? Single(ParamText::SemitoneFilter, 100)
                                        : Single(ParamText::FilterCutOff, 100));
    }
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCustomRequestChange).size(), 3u);
}

TEST_F(InfoTextTest, ALabelIsSevenBytesOfCustomDataAndAShortRecordKeepsIt)
{
    std::string label = "Pitch";
    auto* text = Make<Infos::CLabelText>(fPanel.get(), 10, 10, label, 50);
    EXPECT_EQ(text->GetRect().GetHeight(), 15);
    EXPECT_EQ(Shown(text), "Pitch");
    NSFile_V7::CCustomData stored;
    text->GetCustomData(stored);
    // Five characters are filled up with zeros to the fixed seven bytes.
    EXPECT_EQ(stored.GetData(), (std::vector<unsigned char>{'P', 'i', 't', 'c', 'h', 0, 0}));

    struct SCase
    {
        std::vector<unsigned char> bytes;
        const char* label; // after reading
    };
    // The rows build on each other: the second sets A, which the two short records after it must
    // leave alone, and seven zeros are a complete record that empties the label.
    const SCase cases[] = {
        {{'C', 'u', 't', 'o', 'f', 'f', '1', '2', '3'}, "Cutoff1"}, // the first 7 bytes
        {{'A', 0, 0, 0, 0, 0, 0}, "A"},
        {{'B', 'C'}, "A"}, // short: unchanged
        {{}, "A"},
        {{0, 0, 0, 0, 0, 0, 0}, ""},
    };
    for (SCase const& t : cases)
    {
        NSFile_V7::CCustomData data;
        for (unsigned char b : t.bytes)
            data.WriteCustomUBYTE(b);
        // A record with too few bytes must be dealt with inside SetCustomData and not reach the
        // caller as an exception.
        EXPECT_NO_THROW(text->SetCustomData(data));
        EXPECT_EQ(text->GetLabel(), t.label) << t.bytes.size();
        EXPECT_EQ(Shown(text), t.label);
    }
    // A label longer than 7 characters is stored cut.
    std::string longLabel = "Resonance";
    auto* other = Make<Infos::CLabelText>(fPanel.get(), 10, 40, longLabel, 50);
    NSFile_V7::CCustomData cut;
    other->GetCustomData(cut);
    // Seven characters leave no room for a closing zero. Only the stored form is cut; the label
    // itself is still Resonance, as checked below.
    EXPECT_EQ(cut.GetData(), (std::vector<unsigned char>{'R', 'e', 's', 'o', 'n', 'a', 'n'}));
    // Off a patch window no name dialog can be asked: a double click takes
    // the click and changes nothing.
    NSRecordingPanel::gFake.fRequests.clear();
    EXPECT_TRUE(other->OnSecondClick(12, 42));
    EXPECT_EQ(other->GetLabel(), "Resonance");
    EXPECT_TRUE(NSRecordingPanel::gFake.fRequests.empty());
}

TEST_F(InfoTextTest, ALabelRedrawsWhenItsCustomDataChangesIt)
{
    std::string label = "Amp";
    auto* text = Make<Infos::CLabelText>(fPanel.get(), 10, 10, label, 50);
    // The window is painted once, so that the background pixel can be read.
    fBackdrop->Invalidate(false);
    Update();
    const CLocalRect r = text->GetRect();
    // Black on light grey.
    NSPlatform::CSurface one(1, 1, 32);
    one.SetPixel(0, 0, CRGBColor(54272, 54272, 54272).MacGetRGBColor());
    EXPECT_EQ(Pixel(r.fLeft + 1, r.fTop + 1), one.GetPixel(0, 0));
    struct SStep
    {
        const char* bytes;
        bool redrawn;
    };
    // The first step sends the label it already has and must cause no redraw; the second changes
    // it.
    for (SStep s : {SStep{"Amp\0\0\0\0", false}, SStep{"Gain\0\0\0", true}})
    {
        Update();
        ClearPending();
        NSFile_V7::CCustomData data;
        // The length is given because the bytes contain zeros; without it the string would end at
        // the first one and the record would be shorter than seven bytes.
        data.WriteCustomString(std::string(s.bytes, 7), 7);
        text->SetCustomData(data);
        text->UpdateGraphics();
        EXPECT_EQ(IsPending(r.fLeft + 3, r.fTop + 3), s.redrawn) << s.bytes;
    }
}

} // namespace
} // namespace NSPanelItemsTest
