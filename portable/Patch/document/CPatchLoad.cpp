/*
 * Keeps running resource sums per context and turns them into percentages for the meters. A module
 * or cable added or removed changes the computed sums, then drops the context's report and stores
 * its critical resource anew; a report from the instrument takes the place of the computed figures
 * until the next such change. The percentage getters work from whichever set the report flag
 * selects at the moment of the call, while the critical getters return stored results. Code that
 * changes a sum or a flag must therefore store the critical resource afterwards.
 */
#include "portable/Patch/document/CPatchLoad.h"

#include "portable/Modules/CModule.h"

#include <cmath>

using NSFile_V7::EContext;
using NSVostrane::u16;
using NSVostrane::u32;

namespace
{
constexpr u32 kCableRam = 3;

// A percentage rounded up, held to the range of the result: a float beyond it
// has no u16 value.
u16 CeilPercent(float percent)
{
    const float up = std::ceil(percent);
    return up >= 65535.0f ? u16{65535} : static_cast<u16>(up);
}

// The index of a context whose other values count as `other`.
std::size_t IndexOr(EContext context, std::size_t other)
{
    switch (context)
    {
    case NSFile_V7::kFXArea:
        return 0;
    case NSFile_V7::kVoiceArea:
        return 1;
    case NSFile_V7::kPatchSettings:
        return 2;
    }
    return other;
}

bool IsArea(EContext context)
{
    // 3 is the index of no context, so getting it back means that no case matched.
    return IndexOr(context, 3) < 3;
}
} // namespace

std::size_t CPatchLoad::LocalIndex(EContext context)
{
    return IndexOr(context, 1);
}

// The written-out factors are reciprocals of the header's limits and must change with them:
// 0.0078125 is 1/128 (kMaxZmem), 0x1p-17 is 1/131072 (kMaxDynMem) and 0.00390625 is 1/256
// (kMaxRmem). An r of 64 gives 6400 / 256 = 25 percent.
float CPatchLoad::Percent(SModuleResourceSpec const& spec, EResource kind)
{
    // In double; the large memories are first rounded to float, as the meters
    // always showed them.
    switch (kind)
    {
    case kCycles:
        return CalcModuleCyclePercent(spec);
    case kXmem:
        // The addition is made in double, so it cannot wrap as an integer sum could: aX 1000 and
        // bX 84 give 108400 / 4336 = 25 percent.
        return static_cast<float>((static_cast<double>(spec.aX) + spec.bX) * 100.0 / kMaxXmem);
    case kYmem:
        return static_cast<float>((static_cast<double>(spec.aY) + spec.bY) * 100.0 / kMaxYmem);
    case kPmem:
        return static_cast<float>((static_cast<double>(spec.aP) + spec.bP) * 100.0 / kMaxPmem);
    case kZPmem:
        return static_cast<float>(spec.zeroPage * 100.0 * 0.0078125);
    case kRAM:
        return static_cast<float>(double{static_cast<float>(spec.ram * 100.0)} * 0x1p-17);
    case kQmem:
        return static_cast<float>(double{static_cast<float>(spec.q * 100.0)} / kMaxQmem);
    case kRmem:
        return static_cast<float>(double{static_cast<float>(spec.r * 100.0)} * 0.00390625);
    }
    return CalcModuleCyclePercent(spec);
}

// 100 A and 40 B cycles weigh 110 together, and 11000 / 1371 is about 8.02 percent.
float CPatchLoad::CalcModuleCyclePercent(SModuleResourceSpec const& spec)
{
    return static_cast<float>((spec.aCycles + 0.25 * spec.bCycles) * 100.0 / kMaxCyc);
}

void CPatchLoad::ChangeModule(CModule const* module, bool add)
{
    const std::size_t index = LocalIndex(module->GetContext());
    // A local copy, so that the conversion below leaves the module's own figures alone.
    SModuleResourceSpec figures{};
    if (SModuleResourceSpec const* spec = module->GetModuleResourceSpec())
        figures = *spec;
    // Converting ends the quarter weight of the B cycles: 100 A and 40 B then weigh 140 instead of
    // 110.
    if (module->GetABCodeState() == NSFile_V11::kAudioRate)
        B2AConvertResourceSpec(&figures);
    if (add)
    {
        fComputed[index] += figures;
        ++fModuleCount;
    }
    else
    {
        fComputed[index] -= figures;
        --fModuleCount;
    }
    // The index is already 0 to 2 here, so an unknown context, counted as the voice area, also has
    // the voice area's report dropped.
    UpdateCriticalResource(static_cast<EContext>(index));
}

void CPatchLoad::AddModule(CModule const* module)
{
    ChangeModule(module, true);
}

void CPatchLoad::RemoveModule(CModule const* module)
{
    ChangeModule(module, false);
}

void CPatchLoad::ChangeCable(EContext context, bool add)
{
    const std::size_t index = LocalIndex(context);
    if (add)
    {
        fComputed[index].ram += kCableRam;
        ++fCableCount;
    }
    else
    {
        fComputed[index].ram -= kCableRam;
        --fCableCount;
    }
    UpdateCriticalResource(static_cast<EContext>(index));
}

void CPatchLoad::AddCable(EContext context)
{
    ChangeCable(context, true);
}

void CPatchLoad::RemoveCable(EContext context)
{
    ChangeCable(context, false);
}

void CPatchLoad::DspGroupChanged(EContext context)
{
    // Passed on unmapped: an unknown context refreshes index 2 here, whereas a module or cable
    // change refreshes index 1.
    UpdateCriticalResource(context);
}

void CPatchLoad::SetDspReportedLoad(EContext context, SModuleResourceSpec const& spec)
{
    if (!IsArea(context))
        return;
    const std::size_t index = IndexOr(context, 1);
    fReported[index] = spec;
    fReportedFlag[index] = true;
    StoreCritical(index);
}

void CPatchLoad::UpdateCriticalResource(EContext context)
{
    const std::size_t index = IndexOr(context, 2);
    // Cleared before the store, since the calculation reads through GetLoad and would otherwise
    // still use the reported figures.
    fReportedFlag[index] = false;
    StoreCritical(index);
}

// Expects an index of 0 to 2 and the report flag already set or cleared. The cast works because
// each context's value equals its index.
void CPatchLoad::StoreCritical(std::size_t index)
{
    EResource kind = kCycles;
    fCritical[index] = CalculateCriticalResource(static_cast<EContext>(index), &kind);
    fCriticalType[index] = kind;
}

bool CPatchLoad::IsLoadReported(EContext context) const
{
    return IsArea(context) && fReportedFlag[IndexOr(context, 1)];
}

// The reference points into this object, so a kept one does not follow a switch between reported
// and computed figures.
SModuleResourceSpec const& CPatchLoad::GetLoad(EContext context) const
{
    if (!IsArea(context))
        return fComputed[1];
    const std::size_t index = IndexOr(context, 1);
    return fReportedFlag[index] ? fReported[index] : fComputed[index];
}

SModuleResourceSpec const& CPatchLoad::GetLocalLoad(EContext context) const
{
    return fComputed[LocalIndex(context)];
}

float CPatchLoad::GetCycles(EContext context) const
{
    return Percent(GetLoad(context), kCycles);
}

float CPatchLoad::GetXmem(EContext context) const
{
    return Percent(GetLoad(context), kXmem);
}

float CPatchLoad::GetYmem(EContext context) const
{
    return Percent(GetLoad(context), kYmem);
}

float CPatchLoad::GetPmem(EContext context) const
{
    return Percent(GetLoad(context), kPmem);
}

float CPatchLoad::GetZPmem(EContext context) const
{
    return Percent(GetLoad(context), kZPmem);
}

float CPatchLoad::GetRAM(EContext context) const
{
    return Percent(GetLoad(context), kRAM);
}

float CPatchLoad::GetQmem(EContext context) const
{
    return Percent(GetLoad(context), kQmem);
}

float CPatchLoad::GetRmem(EContext context) const
{
    return Percent(GetLoad(context), kRmem);
}

u16 CPatchLoad::GetCyclesCeil(EContext context) const
{
    return CeilPercent(GetCycles(context));
}

u16 CPatchLoad::GetXmemCeil(EContext context) const
{
    return CeilPercent(GetXmem(context));
}

u16 CPatchLoad::GetYmemCeil(EContext context) const
{
    return CeilPercent(GetYmem(context));
}

u16 CPatchLoad::GetPmemCeil(EContext context) const
{
    return CeilPercent(GetPmem(context));
}

u16 CPatchLoad::GetZPmemCeil(EContext context) const
{
    return CeilPercent(GetZPmem(context));
}

u16 CPatchLoad::GetRAMCeil(EContext context) const
{
    return CeilPercent(GetRAM(context));
}

u16 CPatchLoad::GetQmemCeil(EContext context) const
{
    return CeilPercent(GetQmem(context));
}

u16 CPatchLoad::GetRmemCeil(EContext context) const
{
    return CeilPercent(GetRmem(context));
}

// Returns what StoreCritical last saved and calculates nothing.
float CPatchLoad::GetCriticalResource(EContext context) const
{
    return fCritical[IndexOr(context, 1)];
}

CPatchLoad::EResource CPatchLoad::GetCriticalResourceType(EContext context) const
{
    return fCriticalType[IndexOr(context, 1)];
}

CPatchLoad::EResource CPatchLoad::FindCriticalResourceType(EContext context) const
{
    SModuleResourceSpec const& load = GetLoad(context);
    // X memory leads from the start, so a load of all zeros yields kXmem at 0 percent, not the
    // initial kCycles.
    EResource winner = kXmem;
    float highest = Percent(load, kXmem);
    for (EResource kind : {kYmem, kPmem, kZPmem, kRAM, kQmem, kRmem})
    {
        const float percent = Percent(load, kind);
        if (percent > highest)
        {
            highest = percent;
            winner = kind;
        }
    }
    return winner;
}

float CPatchLoad::CalculateCriticalResource(EContext context, EResource* kind) const
{
    *kind = FindCriticalResourceType(context);
    return Percent(GetLoad(context), *kind);
}

// Sums are cut to 16 bits: 65000 + 1000 becomes 464. The B figures are cleared only after being
// added, so a second call changes nothing. RAM, zero-page, Q and R figures stay as they are.
void CPatchLoad::B2AConvertResourceSpec(SModuleResourceSpec* spec) const
{
    spec->aCycles = static_cast<u16>(spec->aCycles + spec->bCycles);
    spec->aX = static_cast<u16>(spec->aX + spec->bX);
    spec->aY = static_cast<u16>(spec->aY + spec->bY);
    spec->aP = static_cast<u16>(spec->aP + spec->bP);
    spec->bCycles = 0;
    spec->bX = 0;
    spec->bY = 0;
    spec->bP = 0;
}

u32 CPatchLoad::GetFreeDynamicRam() const
{
    // Uses the computed sums even while a report counts. With two cables and no modules this is
    // 131072 - 6 = 131066.
    return kMaxDynMem - fComputed[0].ram - fComputed[1].ram - fComputed[2].ram;
}
