#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/widgets/CTextView.h"
#include "gui/widgets/CUpDownButton.h"
#include "portable/Panel/customs/CPnlCustom.h"

#include <array>
#include <memory>

class CPanel;

// The drum synthesizer's preset selector, 64 x 21 pixels: a text view with
// the name of the preset the module's values hold ("none" when they hold
// none) and an up/down stepper that loads the next or the previous of 30
// presets into dependencies 0 to 14 through the panel, as one edit (one undo
// step). Up loads the preset after the one shown, or the remembered one again
// while none is shown; up does nothing at the last preset, down nothing at
// the first. After a load the next 14 graphics updates in which the values
// changed keep the loaded name instead of comparing. The widgets are owned
// here and leave this item in their destructors. Keeps no custom data. Main thread only.
class CPnlDrumPresetSelector : public CPnlCustom
{
public:
    static constexpr NSVostrane::s16 kWidth = 64;
    static constexpr NSVostrane::s16 kHeight = 21;
    static constexpr std::size_t kPresetCount = 30;
    static constexpr NSVostrane::u8 kValueCount = 15;
    static constexpr NSVostrane::u8 kSkipCount = 14;

    using TValues = std::array<NSVostrane::u8, kValueCount>;

    // Names of at most 7 characters, and value i of each preset for
    // dependency i.
    static const std::array<char const*, kPresetCount> fNames;
    static const std::array<TValues, kPresetCount> fValues;

    // At (x, y) on the panel, with room for kValueCount dependencies; on
    // preset 0, matching nothing.
    CPnlDrumPresetSelector(CPanel* panel, int x, int y);
    ~CPnlDrumPresetSelector() override;

    // The text view 50 x 14 at (0, 3), the stepper at (53, 0).
    void PositionSubViews() override;
    // The click goes to the widget under it; taken.
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    // Acts on the stepper's report.
    void HandleChangeRequests() override;
    // Shows the preset's name, or "none".
    void SetupState() override;
    // Compares the values with the presets once a dependency changed or an
    // update was asked, unless a load's countdown runs.
    void UpdateGraphics() override;
    // Value i of the preset while a load runs, each value once, in order.
    bool GetRequestedChange(NSVostrane::u8 dependency, NSVostrane::u8& value) override;

    // The first preset of the table holding exactly these values, or
    // kPresetCount when none does.
    static std::size_t FindPreset(TValues const& values,
                                  std::array<TValues, kPresetCount> const& table);

    NSVostrane::u8 GetPreset() const { return fPreset; }
    bool IsMatched() const { return fMatched != 0; }
    CTextView const& GetNameView() const { return *fNameView; }
    CUpDownButton const& GetStepper() const { return *fStepper; }

private:
    void Send();
    void Compare();

    std::unique_ptr<CTextView> fNameView;
    std::unique_ptr<CUpDownButton> fStepper;
    NSVostrane::u8 fPreset = 0;
    NSVostrane::u8 fMatched = 0;
    // The value the running load writes next; kValueCount at rest.
    NSVostrane::u8 fNextDependency = kValueCount;
    NSVostrane::u8 fSkipCompare = 0;
};
