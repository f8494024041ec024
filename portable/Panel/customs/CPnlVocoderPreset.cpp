/*
 * Turns a button press into sixteen dependency writes. HandleChangeRequests marks the pressed
 * button and calls the container; while that call runs, GetRequestedChange hands out the bands'
 * values in ascending order, taking each from PresetValue. The two methods share fModes and
 * fNextDependency, which are back at rest once the call returns.
 */
#include "portable/Panel/customs/CPnlVocoderPreset.h"

#include "messages/Random.h"
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/customs/CustomControlClick.h"

#include <cstdint>

using NSVostrane::s16;
using NSVostrane::u8;

namespace
{

// In the order of EPreset, because a button's index is cast to its preset.
constexpr char const* kCaptions[CPnlVocoderPreset::kPresetCount] = {"-2", "-1",  "0",  "+1",
                                                                    "+2", "Inv", "Rnd"};

// A shifted destination past band 16 is none.
u8 Shifted(int value)
{
    return static_cast<u8>(value > CPnlVocoderPreset::kBands ? 0 : value);
}

} // namespace

CPnlVocoderPreset::CPnlVocoderPreset(CPanel* panel, int x, int y) : CPnlCustom(panel, x, y, kBands)
{
    for (std::size_t i = 0; i < kPresetCount; ++i)
        fButtons[i] = std::make_unique<CTextPushButton>(this, kCaptions[i]);
    SetInvalidateMode(kInvalidateNothing);
    SetSize(kWidth, kHeight);
    PositionSubViews();
}

CPnlVocoderPreset::~CPnlVocoderPreset() = default;

void CPnlVocoderPreset::PositionSubViews()
{
    const NSVostrane::CLocalRect r = GetRect();
    for (std::size_t i = 0; i < kPresetCount; ++i)
    {
        // An empty slot ends the layout, so it can run before the buttons exist.
        if (!fButtons[i])
            return;
        // Button 6 starts 132 pixels from the left edge and ends at 154, the full width.
        const auto left = static_cast<s16>(r.fLeft + static_cast<s16>(i) * kButtonWidth);
        const NSVostrane::CLocalRect button(left, r.fTop, static_cast<s16>(left + kButtonWidth),
                                            static_cast<s16>(r.fTop + kHeight));
        fButtons[i]->Position(&button);
    }
}

bool CPnlVocoderPreset::OnClick(short x, short y)
{
    CustomControlClick::PassToChild(*this, x, y);
    return true;
}

bool CPnlVocoderPreset::OnSecondClick(short x, short y)
{
    return OnClick(x, y);
}

void CPnlVocoderPreset::HandleChangeRequests()
{
    for (std::size_t i = 0; i < kPresetCount; ++i)
    {
        if (!fButtons[i]->GetRequestedChange())
            continue;
        CCustomContainerInterface* container = GetContainer();
        if (container == nullptr)
            continue;
        // Both the band counter and the mode must be set before the container is called, since
        // GetRequestedChange refuses every band without them.
        fNextDependency = 0;
        fModes[i] = 1;
        container->CustomDependencyRequestChange();
        fModes[i] = 0;
        fNextDependency = kBands;
    }
}

bool CPnlVocoderPreset::GetRequestedChange(u8 dependency, u8& value)
{
    // Only the band whose turn it is gets a value. Asking again for a band already served returns
    // false, so "Rnd" draws once for a band.
    if (dependency != fNextDependency || fNextDependency >= kBands)
        return false;
    for (std::size_t i = 0; i < kPresetCount; ++i)
        if (fModes[i] != 0)
        {
            value = PresetValue(static_cast<EPreset>(i), dependency);
            ++fNextDependency;
            return true;
        }
    return false;
}

u8 CPnlVocoderPreset::PresetValue(EPreset preset, u8 band)
{
    switch (preset)
    {
    case kMinus2:
        // Index 13 gives 16, the last destination; index 14 gives 17, which Shifted turns into 0.
        return Shifted(band + 3);
    case kMinus1:
        return Shifted(band + 2);
    case kZero:
        return static_cast<u8>(band + 1);
    case kPlus1:
        return band;
    case kPlus2:
        // Index 0 is caught because -1 would become 255 as a u8; index 1 also gives 0, and index 2
        // gives 1.
        return static_cast<u8>(band == 0 ? 0 : band - 1);
    case kInverse:
        // Index 0 gives 16 and index 15 gives 1, so 0 does not occur.
        return static_cast<u8>(kBands - band);
    case kRandom:
        // The top 24 bits scaled to 0..16.
        return static_cast<u8>((static_cast<std::uint64_t>(Rnd_GetC() >> 8) * (kBands + 1)) >> 24);
    }
    return 0;
}
