/*
 * Builds the drum panel from fixed coordinates: the sixteen parameter controls first, then the
 * holes, texts, preset selector and LED. Once these exist, the texts and the preset selector are
 * tied to the controls they depend on. All the work happens in the constructor; afterwards the
 * header's getters hand out the finished items.
 */
#include "portable/Panel/CPanelDrum.h"

#include "portable/Panel/Infos/CDefaultText.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/customs/CPnlDrumPresetSelector.h"
#include "portable/Panel/items/CPnlAudioOutHole.h"
#include "portable/Panel/items/CPnlCheckBitmapButton.h"
#include "portable/Panel/items/CPnlControlInHole.h"
#include "portable/Panel/items/CPnlGreenLed.h"
#include "portable/Panel/items/CPnlLogicInHole.h"
#include "portable/Panel/items/CPnlMediumKnob.h"
#include "portable/Panel/items/CPnlVerticalRadioButton.h"

namespace
{

struct SKnobPlace
{
    std::size_t param;
    int x;
    int y;
};

// The knobs of parameters 0 to 9 and 11 to 14, in parameter order.
constexpr SKnobPlace kFirstKnobs[] = {{0, 34, 54},  {1, 89, 54},  {2, 34, 79},  {3, 89, 79},
                                      {4, 34, 106}, {5, 89, 106}, {6, 124, 27}, {7, 149, 27},
                                      {8, 174, 27}, {9, 200, 27}};
// Index 10 is in neither table because the radio button takes that slot.
constexpr SKnobPlace kLastKnobs[] = {{11, 134, 67}, {12, 158, 67}, {13, 195, 67}, {14, 226, 67}};

constexpr std::size_t kFilterType = 10;
constexpr std::size_t kOnOff = 15;
constexpr NSVostrane::u32 kOnOffFace = 539;

} // namespace

CPanelDrum::CPanelDrum(CBuildModule const& builder) : CPanel(nullptr, builder, 0, 0)
{
    // The controls register in this order, so control n edits parameter n.
    for (SKnobPlace const& k : kFirstKnobs)
        fControls[k.param] = std::make_unique<CPnlMediumKnob>(this, k.x, k.y);
    // Made between the two knob loops so that it registers after parameter 9 and before 11.
    fControls[kFilterType] = std::make_unique<CPnlVerticalRadioButton>(
        this, 227, 6, 3, 22, "LP,BP,HP", kNormalButtonHeight);
    for (SKnobPlace const& k : kLastKnobs)
        fControls[k.param] = std::make_unique<CPnlMediumKnob>(this, k.x, k.y);
    fControls[kOnOff] = std::make_unique<CPnlCheckBitmapButton>(
        this, 223, 117, 13, kSlimButtonHeight, kOnOffFace, true);

    fInputs[0] = std::make_unique<CPnlLogicInHole>(this, 7, 33);
    fInputs[1] = std::make_unique<CPnlControlInHole>(this, 7, 73);
    fInputs[2] = std::make_unique<CPnlControlInHole>(this, 7, 114);
    fOutput = std::make_unique<CPnlAudioOutHole>(this, 238, 117);
    fTexts[0] = std::make_unique<Infos::CDefaultText>(this, 28, 35, 45);
    fTexts[1] = std::make_unique<Infos::CDefaultText>(this, 74, 35, 43);
    fPresetSelector = std::make_unique<CPnlDrumPresetSelector>(this, 146, 105);
    fLed = std::make_unique<CPnlGreenLed>(this, 10, 48, 0);

    // The controls are dereferenced here, so they must already have been created.
    fTexts[0]->AddDependency(CDependencyItem(*fControls[0]));
    fTexts[1]->AddDependency(CDependencyItem(*fControls[1]));
    // Indexing is unchecked here: kValueCount must not exceed kControlCount.
    for (std::size_t p = 0; p < CPnlDrumPresetSelector::kValueCount; ++p)
        fPresetSelector->AddDependency(CDependencyItem(*fControls[p]));
}

// Defaulted here, where the item types are complete, since the header only declares them. Members
// go in reverse order, so the selector and texts are destroyed before the controls.
CPanelDrum::~CPanelDrum() = default;
