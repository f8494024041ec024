#pragma once

#include "portable/Panel/CPanel.h"

#include <array>
#include <memory>

class CPnlControl;
class CPnlDrumPresetSelector;
class CPnlGreenLed;
class CPnlHole;
namespace Infos
{
class CDefaultText;
}

// The hand-built panel of the drum synthesizer: its items are members, made
// in the constructor and destroyed with the panel. Controls 0 to 15 edit
// parameters 0 to 15 (ten knobs, the filter type column, four knobs, the
// on/off button); then the logic input and the two control inputs, the audio
// output, the texts of the two tunings, the preset selector on parameters 0
// to 14 and the green LED of group 0. Main thread only.
class CPanelDrum : public CPanel
{
public:
    static constexpr std::size_t kControlCount = 16;
    static constexpr std::size_t kInputCount = 3;
    static constexpr std::size_t kTextCount = 2;

    // In no view. The builder outlives the panel.
    explicit CPanelDrum(CBuildModule const& builder);
    ~CPanelDrum() override;

    CPnlControl& GetParameterControl(std::size_t param) const { return *fControls.at(param); }
    CPnlHole& GetInputHole(std::size_t n) const { return *fInputs.at(n); }
    CPnlHole& GetOutputHole() const { return *fOutput; }
    Infos::CDefaultText& GetText(std::size_t n) const { return *fTexts.at(n); }
    CPnlDrumPresetSelector& GetPresetSelector() const { return *fPresetSelector; }
    CPnlGreenLed& GetGreenLed() const { return *fLed; }

private:
    std::array<std::unique_ptr<CPnlControl>, kControlCount> fControls;
    std::array<std::unique_ptr<CPnlHole>, kInputCount> fInputs;
    std::unique_ptr<CPnlHole> fOutput;
    std::array<std::unique_ptr<Infos::CDefaultText>, kTextCount> fTexts;
    std::unique_ptr<CPnlDrumPresetSelector> fPresetSelector;
    std::unique_ptr<CPnlGreenLed> fLed;
};
