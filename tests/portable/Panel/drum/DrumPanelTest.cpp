// The drum synthesizer's hand-built builder and panel: the builder's fields
// and texts, and the panel's items with their kinds, places and
// dependencies.

#include "tests/portable/Panel/panel/PanelFixture.h"

#include "portable/Modules/ModuleInfoRecords.h"
#include "portable/Panel/CPanelDrum.h"
#include "portable/Panel/Infos/CDefaultText.h"
#include "portable/Panel/builders/CBModuleDrum.h"
#include "portable/Panel/customs/CPnlDrumPresetSelector.h"
#include "portable/Panel/items/CPnlAudioOutHole.h"
#include "portable/Panel/items/CPnlCheckBitmapButton.h"
#include "portable/Panel/items/CPnlControlInHole.h"
#include "portable/Panel/items/CPnlGreenLed.h"
#include "portable/Panel/items/CPnlLogicInHole.h"
#include "portable/Panel/items/CPnlMediumKnob.h"
#include "portable/Panel/items/CPnlVerticalRadioButton.h"

#include <string>
#include <typeindex>

namespace NSPanelTest
{
namespace
{

// Checks the hand-built drum builder and the panel it makes against fixed tables. SetUp adds one
// module from the builder and keeps its panel, so each test starts with a fresh pair. An item's
// place is compared as a whole: PlaceOf takes its class and coordinates, the equality operator
// compares all three, and PrintTo makes a mismatch readable. The later tests look at parameter
// texts, item places and the dependencies of the custom items.
struct SPlace
{
    std::type_index kind;
    int x;
    int y;
};

// typeid on a reference to a polymorphic object gives its real class, so a knob passed as a
// CPnlControl still reports CPnlMediumKnob.
template <class TItem> SPlace PlaceOf(TItem const& item)
{
    int x = 0, y = 0;
    item.GetCoord(x, y);
    return {typeid(item), x, y};
}

bool operator==(SPlace const& a, SPlace const& b)
{
    return a.kind == b.kind && a.x == b.x && a.y == b.y;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of SPlace;
// without it a failure would show raw bytes.
void PrintTo(SPlace const& p, std::ostream* out)
{
    *out << p.kind.name() << " (" << p.x << ", " << p.y << ")";
}

class DrumPanelTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // The base set-up has to run first, as the module is added to what it prepares.
        fModule = AddModule(fBuilder, 4, 0, 0);
        fPanel = dynamic_cast<CPanelDrum*>(fModule->GetPanel());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use fPanel
        // without checking it.
        ASSERT_NE(fPanel, nullptr);
    }

    CBModuleDrum fBuilder;
    CModule* fModule = nullptr;
    CPanelDrum* fPanel = nullptr;
};

TEST_F(DrumPanelTest, TheBuilderDescribesTheDrumSynthesizer)
{
    EXPECT_EQ(fBuilder.GetType(), 58);
    EXPECT_EQ(fBuilder.GetBitmapID().GetID(), 395u);
    std::string hint;
    fBuilder.GetToolbarHintText(hint);
    EXPECT_EQ(hint, "Drum Synthesizer");
    EXPECT_EQ(fBuilder.GetName(), "DrumSynth");
    // Compares addresses: the builder must hand out this very record, not an equal copy.
    EXPECT_EQ(fBuilder.GetResourceSpec(), &kDrumModuleSize);
    EXPECT_EQ(fBuilder.GetHeight(), 9);
    EXPECT_EQ(fBuilder.GetInputCount(), 3);
    EXPECT_EQ(fBuilder.GetOutputCount(), 1);
    EXPECT_EQ(fBuilder.GetParamCount(), 16);
    EXPECT_EQ(fBuilder.GetDefaultValues(), kDrumModuleInfo.defaults);
    EXPECT_EQ(fBuilder.GetEditOrder(), kDrumModuleInfo.editOrder);
    std::string name;
    // 0 and 15 are the first and last of the 16 parameters.
    fBuilder.GetParamName(0, name);
    EXPECT_EQ(name, "MstTune");
    fBuilder.GetParamName(15, name);
    EXPECT_EQ(name, "On/Off");
    EXPECT_EQ(fModule->GetNoOfParams(), 16);
}

TEST_F(DrumPanelTest, TheTextsAreConnectedToTheirParametersOnly)
{
    struct SCase
    {
        u8 param;
        u8 value;
        char const* text; // none: no text function
    };
    // Nine parameters have a text function; the seven in the loop at the end have none, and
    // together they cover all 16. A null text means that only the function's presence is checked,
    // not what it writes.
    const SCase cases[] = {
        {0, 48, "80.1Hz"}, {1, 48, "2:1"},  {10, 2, "HP"},   {15, 0, nullptr}, {6, 0, nullptr},
        {12, 0, nullptr},  {9, 0, nullptr}, {2, 0, nullptr}, {3, 0, nullptr},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(int(c.param));
        EXPECT_TRUE(fBuilder.HasTextFunction(c.param));
        if (c.text == nullptr)
            continue;
        std::string text;
        fBuilder.GetParamText(c.param, c.value, fModule, text);
        EXPECT_EQ(text, c.text);
    }
    for (u8 param : {4, 5, 7, 8, 11, 13, 14})
        EXPECT_FALSE(fBuilder.HasTextFunction(param)) << int(param);
}

TEST_F(DrumPanelTest, TheControlsEditTheirParametersFromTheirPlaces)
{
    const std::type_index knob = typeid(CPnlMediumKnob);
    // The index is the parameter number: knobs for 0 to 9 and 11 to 14, the radio button for 10,
    // the on/off button for 15. A new entry in between would shift all later ones.
    const SPlace controls[] = {
        {knob, 34, 54},
        {knob, 89, 54},
        {knob, 34, 79},
        {knob, 89, 79},
        {knob, 34, 106},
        {knob, 89, 106},
        {knob, 124, 27},
        {knob, 149, 27},
        {knob, 174, 27},
        {knob, 200, 27},
        {typeid(CPnlVerticalRadioButton), 227, 6},
        {knob, 134, 67},
        {knob, 158, 67},
        {knob, 195, 67},
        {knob, 226, 67},
        {typeid(CPnlCheckBitmapButton), 223, 117},
    };
    ASSERT_EQ(fPanel->GetNoOfControls(), 16);
    for (u8 p = 0; p < 16; ++p)
    {
        SCOPED_TRACE(int(p));
        CPnlControl& control = fPanel->GetParameterControl(p);
        // Both ways of asking must lead to the same object, not just to equal ones.
        EXPECT_EQ(fPanel->GetControl(p), &control);
        EXPECT_EQ(PlaceOf(control), controls[p]);
    }
    // A cast to a reference throws when the class differs, so a wrong control ends the test here.
    auto const& radio = dynamic_cast<CPnlVerticalRadioButton&>(fPanel->GetParameterControl(10));
    EXPECT_EQ(radio.GetRect().GetWidth(), 22);
    auto const& onOff = fPanel->GetParameterControl(15);
    EXPECT_EQ(onOff.GetRect().GetWidth(), 13);
    EXPECT_EQ(onOff.GetRect().GetHeight(), 12);
}

TEST_F(DrumPanelTest, TheOtherItemsLieInTheirPlaces)
{
    // The three input holes share x 7 and differ in height and kind: the first is a logic input,
    // the others control inputs.
    EXPECT_EQ(PlaceOf(fPanel->GetInputHole(0)), (SPlace{typeid(CPnlLogicInHole), 7, 33}));
    EXPECT_EQ(PlaceOf(fPanel->GetInputHole(1)), (SPlace{typeid(CPnlControlInHole), 7, 73}));
    EXPECT_EQ(PlaceOf(fPanel->GetInputHole(2)), (SPlace{typeid(CPnlControlInHole), 7, 114}));
    EXPECT_EQ(PlaceOf(fPanel->GetOutputHole()), (SPlace{typeid(CPnlAudioOutHole), 238, 117}));
    EXPECT_EQ(fPanel->GetNoOfInputs(), 3);
    EXPECT_EQ(fPanel->GetNoOfOutputs(), 1);
    EXPECT_EQ(PlaceOf(fPanel->GetText(0)), (SPlace{typeid(Infos::CDefaultText), 28, 35}));
    EXPECT_EQ(PlaceOf(fPanel->GetText(1)), (SPlace{typeid(Infos::CDefaultText), 74, 35}));
    EXPECT_EQ(fPanel->GetText(0).GetRect().GetWidth(), 45);
    EXPECT_EQ(fPanel->GetText(1).GetRect().GetWidth(), 43);
    EXPECT_EQ(PlaceOf(fPanel->GetPresetSelector()),
              (SPlace{typeid(CPnlDrumPresetSelector), 146, 105}));
    EXPECT_EQ(PlaceOf(fPanel->GetGreenLed()), (SPlace{typeid(CPnlGreenLed), 10, 48}));
    EXPECT_EQ(fPanel->GetGreenLed().GetGroup(), 0);
    // The panel's general LED lookup must find the same object as its own getter.
    EXPECT_EQ(fPanel->GetLed(0), &fPanel->GetGreenLed());
}

TEST_F(DrumPanelTest, TheTextsShowTheTuningsAndTheSelectorReadsTheFifteenSoundParameters)
{
    struct SCase
    {
        CPnlCustom const* item;
        std::size_t count;
        u8 first; // dependencies first, first + 1, ...
    };
    // Each text depends on one tuning, parameter 0 or 1; the selector takes 15 from 0 on, that is
    // 0 to 14.
    const SCase cases[] = {
        {&fPanel->GetText(0), 1, 0},
        {&fPanel->GetText(1), 1, 1},
        {&fPanel->GetPresetSelector(), 15, 0},
    };
    for (SCase const& c : cases)
    {
        ASSERT_EQ(c.item->GetDependencyCount(), c.count);
        // All 16 are asked, so extra dependencies show up as well as missing ones. For the
        // selector 14 must be true and 15, the on/off parameter, false.
        for (u8 p = 0; p < 16; ++p)
            EXPECT_EQ(c.item->IsDependentOf(p), p >= c.first && p < c.first + c.count) << int(p);
    }
}

} // namespace
} // namespace NSPanelTest
