/*
 * Scales the parameters of one kind in the voice and FX areas by a modifier, where 50 reaches the
 * maximum and -50 reaches zero. Results are worked out from stored untouched values, not from
 * current ones, so turning a modifier back and forth does not pile up changes. A setter stores its
 * modifier and has ApplyDistribution gather the changed values of the focused variation into one
 * bubble per kind. ResetUntouchedData takes the current values as the new starting point and must
 * zero the modifiers with them.
 */
#include "Vostrane/Core/support/CScopeExit.h"
#include "messages/CBubble.h"
#include "messages/patch/CMParamChange.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/GlobalModifiers.h"

#include <algorithm>
#include <cmath>
#include <memory>

using NSVostrane::u8;

namespace
{
// The attack/decay envelope's "Dcy/Rel" parameter moves with the release
// modifier when its "Type" parameter is set in the variation, else with the
// decay modifier.
constexpr u8 kEnvADType = 84;
constexpr u8 kEnvADDecayRelease = 3;
constexpr u8 kEnvADTypeSwitch = 7;
constexpr int kDecayKind = 12;
constexpr int kReleaseKind = 14;

u8 HeldToRange(double value, u8 maximum)
{
    // Fractions are cut, not rounded: 113.5 gives 113. The clamp has to come before the cast,
    // because converting a double outside the range of u8 is undefined.
    const double truncated = std::trunc(value);
    return static_cast<u8>(std::clamp(truncated, 0.0, static_cast<double>(maximum)));
}

// The kind of parameter p as the modifiers read it in the variation.
int KindForModifiers(CModule const& module, u8 p, u8 variation)
{
    // The envelope's kind depends on a value of the module, not on its type's table, so it can
    // differ between variations. The count is tested before the switch parameter is read.
    if (module.GetType() == kEnvADType && p == kEnvADDecayRelease &&
        kEnvADTypeSwitch < module.GetNoOfParams())
    {
        return module.GetParamValue(kEnvADTypeSwitch, variation) != 0 ? kReleaseKind : kDecayKind;
    }
    SParamInfo const* params = module.GetBuilder().GetParamInfo();
    // The kinds sent by the setters are u8 values, so -1 matches none of them.
    return params != nullptr ? params[p].kind : -1;
}
} // namespace

// A positive modifier covers a share of the room left above the value, a negative one shrinks the
// value towards 0. With an untouched 100 and a maximum of 127, a modifier of 25 gives 100 + 27 *
// 0.5, cut to 113, and -25 gives 50.
u8 GlobalModifiers::ModifiedValue(u8 untouched, u8 maximum, int modifier)
{
    const double b = untouched;
    if (modifier > 0)
    {
        return HeldToRange(b + (maximum - b) * (modifier / 50.0), maximum);
    }
    if (modifier < 0)
    {
        return HeldToRange(b * ((modifier + 50) / 50.0), maximum);
    }
    return HeldToRange(b, maximum);
}

std::optional<u8> GlobalModifiers::UntouchedValue(u8 value, u8 maximum, int modifier)
{
    // At either end every untouched value lands on the same result, so none can be worked back,
    // and the divisions below would be by zero.
    if (modifier == -50 || modifier == 50)
    {
        return std::nullopt;
    }
    const double v = value;
    if (modifier > 0)
    {
        // Solves the upward formula of ModifiedValue for the untouched value. With maximum 127 and
        // modifier 25, k is -0.5 and 113 gives 113 - 14 = 99, one below the 100 it may have come
        // from, because fractions were cut. A value of 40 would give -47 and is held at 0.
        const double k = modifier / -50.0;
        return HeldToRange(v + k * (maximum - v) / (k + 1), maximum);
    }
    if (modifier < 0)
    {
        // With modifier -25, a value of 50 goes back to 100, while 100 would need 200 and is held
        // at the maximum.
        return HeldToRange(v / ((modifier + 50) / 50.0), maximum);
    }
    return HeldToRange(v, maximum);
}

namespace
{
// Stores the modifier and sends each of its kinds, unless the patch is locked.
template <class TSet>
void SetModifier(CPatch& patch, CPatch::EGlobalModifier modifier, int m, TSet store)
{
    // The lock is tested before the store, so a refused modifier is not recorded without its
    // parameters having moved.
    if (patch.IsLocked())
    {
        return;
    }
    store(m);
    // One modifier can stand for several kinds, and each gets its own pass and bubble.
    for (u8 kind : GlobalModifiers::KindsOf(modifier))
    {
        patch.ApplyDistribution(kind, m);
    }
}
} // namespace

void CPatch::SetGlobalAttackModifier(int modifier)
{
    SetModifier(*this, kAttack, modifier, [this](int m) { fGlobalModifiers[kAttack] = m; });
}

void CPatch::SetGlobalDecayModifier(int modifier)
{
    SetModifier(*this, kDecay, modifier, [this](int m) { fGlobalModifiers[kDecay] = m; });
}

void CPatch::SetGlobalSustainModifier(int modifier)
{
    SetModifier(*this, kSustain, modifier, [this](int m) { fGlobalModifiers[kSustain] = m; });
}

void CPatch::SetGlobalReleaseModifier(int modifier)
{
    SetModifier(*this, kRelease, modifier, [this](int m) { fGlobalModifiers[kRelease] = m; });
}

void CPatch::SetGlobalLfoRateModifier(int modifier)
{
    SetModifier(*this, kLfoRate, modifier, [this](int m) { fGlobalModifiers[kLfoRate] = m; });
}

void CPatch::SetGlobalResonanceModifier(int modifier)
{
    SetModifier(*this, kResonance, modifier, [this](int m) { fGlobalModifiers[kResonance] = m; });
}

void CPatch::SetGlobalTimbreModifier(int modifier)
{
    SetModifier(*this, kTimbre, modifier, [this](int m) { fGlobalModifiers[kTimbre] = m; });
}

void CPatch::SetGlobalEffectModifier(int modifier)
{
    SetModifier(*this, kEffect, modifier, [this](int m) { fGlobalModifiers[kEffect] = m; });
}

void CPatch::ApplyDistribution(int kind, int modifier)
{
    CBubble bubble;
    ApplyDistribution(bubble, fVoiceArea, fUntouchedVoice, kind, modifier);
    ApplyDistribution(bubble, fFxArea, fUntouchedFx, kind, modifier);
    if (bubble.fMolecules.empty())
    {
        return;
    }
    // HandleParamChange reads this flag and then leaves the untouched values alone; otherwise the
    // modified values would become the new starting point. The scope exit clears it even when
    // sending throws.
    gFromGlobMod = true;
    const NSVostrane::CScopeExit clear([] { gFromGlobMod = false; });
    RealTimeBubbleOutput(bubble);
}

void CPatch::ApplyDistribution(CBubble& bubble, CPatchData const& content,
                               NSFile_V11::CModuleParamData_11 const& untouched, int kind,
                               int modifier) const
{
    const u8 variation = GetFocusedParamSetting();
    const NSFile_V7::EContext context = content.GetContext();
    for (CModule const* entry : content)
    {
        CModule const& module = *entry;
        SParamInfo const* params = module.GetBuilder().GetParamInfo();
        if (params == nullptr)
        {
            continue;
        }
        const u8 id = module.GetModuleID();
        for (u8 p = 0; p < module.GetNoOfParams(); ++p)
        {
            if (KindForModifiers(module, p, variation) != kind)
            {
                continue;
            }
            // Setting 0 is the store's only slot in use, whichever variation has the focus;
            // ResetUntouchedData fills it from that variation.
            const u8 value = GlobalModifiers::ModifiedValue(untouched.GetParamValue(id, 0, p),
                                                            params[p].maximum, modifier);
            // Only parameters whose value really changes are sent, so a repeated modifier can
            // leave the bubble empty.
            if (value != module.GetParamValue(p, variation))
            {
                bubble.fMolecules.push_back(
                    std::make_unique<CMParamChange>(context, id, p, value, variation));
            }
        }
    }
}

void CPatch::ResetUntouchedData()
{
    const u8 variation = GetFocusedParamSetting();
    for (auto [store, content] :
         {std::pair{&fUntouchedVoice, &fVoiceArea}, std::pair{&fUntouchedFx, &fFxArea}})
    {
        // The slot is dropped and added anew so that no value of the earlier starting point stays
        // in it.
        if (store->DoesParamSettingExist(0))
        {
            store->RemoveParamSetting(0);
        }
        store->AddParamSetting(0);
        for (CModule const* entry : *content)
        {
            CModule const& module = *entry;
            const u8 id = module.GetModuleID();
            if (!store->DoesModuleExist(id))
            {
                store->AddModule(id, module.GetNoOfParams());
            }
            for (u8 p = 0; p < module.GetNoOfParams(); ++p)
            {
                store->SetParamValue(id, 0, p, module.GetParamValue(p, variation));
            }
        }
    }
    // The values just stored may already include a modifier. Left at 25, it would count twice: a
    // stored 113 with maximum 127 would move on to 120.
    fGlobalModifiers.fill(0);
}
