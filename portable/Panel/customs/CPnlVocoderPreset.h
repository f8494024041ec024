#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/widgets/CTextPushButton.h"
#include "portable/Panel/customs/CPnlCustom.h"

#include <array>
#include <memory>

class CPanel;

// The vocoder's band presets: a row of seven buttons, 154 x 12 pixels, that
// set dependencies 0 to 15 (the destinations of bands 1 to 16, 0 for none)
// to a pattern through the panel, as one edit (one undo step). The buttons
// are owned here and leave this item in their destructors. "Rnd" draws from
// the editor's own process-wide generator (Rnd_GetC). Keeps no custom data.
// Main thread only.
class CPnlVocoderPreset : public CPnlCustom
{
public:
    // The buttons from left to right: "-2", "-1", "0", "+1", "+2", "Inv", "Rnd".
    enum EPreset : NSVostrane::u8
    {
        kMinus2,
        kMinus1,
        kZero,
        kPlus1,
        kPlus2,
        kInverse,
        kRandom
    };
    static constexpr std::size_t kPresetCount = 7;
    static constexpr NSVostrane::s16 kButtonWidth = 22;
    static constexpr NSVostrane::s16 kWidth = 154;
    static constexpr NSVostrane::s16 kHeight = 12;
    static constexpr NSVostrane::u8 kBands = 16;

    // At (x, y) on the panel, with room for kBands dependencies.
    CPnlVocoderPreset(CPanel* panel, int x, int y);
    ~CPnlVocoderPreset() override;

    // The buttons, each 22 x 12, side by side from the left edge.
    void PositionSubViews() override;
    // The click goes to the button under it; taken.
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    // Acts on each pressed button, in the buttons' order.
    void HandleChangeRequests() override;
    // Band i's value while a button's request runs, each band once, in order.
    bool GetRequestedChange(NSVostrane::u8 dependency, NSVostrane::u8& value) override;

    // The value of band 0 to 15 under a preset, 0 to 16; kRandom draws.
    static NSVostrane::u8 PresetValue(EPreset preset, NSVostrane::u8 band);

    CTextPushButton& GetButton(EPreset preset) const { return *fButtons[preset]; }

private:
    std::array<std::unique_ptr<CTextPushButton>, kPresetCount> fButtons;
    std::array<NSVostrane::u8, kPresetCount> fModes{};
    // The band the running request writes next; kBands at rest.
    NSVostrane::u8 fNextDependency = kBands;
};
