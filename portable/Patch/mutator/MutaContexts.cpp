/*
 * Makes one child's values for one context at a time, from one parent (mutate, randomize) or two
 * (recombine, interpolate). The one-parent operators share CopyEach, which asks the patch's
 * mutator whether each parameter may change and copies the others; they leave morphs to the
 * caller. The two-parent operators ask no such question, walk the modules of parent A and write
 * the morphs too. Values are doubles whose integer part is the parameter's value.
 */
#include "portable/Patch/mutator/MutaContexts.h"

#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "portable/Patch/mutator/MutaCurves.h"
#include "portable/Patch/mutator/MutaParamClasses.h"
#include "portable/Patch/mutator/MutaRandom.h"

#include <algorithm>
#include <cmath>

using TTable = CModuleParamData<double>;
using TMorphs = NSFile_V11::CMorphMapData_11;

namespace
{
constexpr std::uint8_t kGroups = TMorphs::kNumberOfGroups;
// The coarse tuning and the tuning mode that narrows its fresh values.
constexpr std::uint8_t kCoarseType = 2;
constexpr std::uint8_t kTuneModeType = 144;
constexpr int kTunedMode = 3;

double ValueTop(std::uint8_t max)
{
    // The fraction keeps the integer part at max: a parameter up to 127 may reach 127.999, which
    // still truncates to 127.
    return max + 0.999;
}

// dstSlot of dst made again, with zeros for every module dst holds.
void Rebuild(TTable& dst, std::uint8_t dstSlot)
{
    dst.RemoveParamSetting(dstSlot);
    dst.AddParamSetting(dstSlot);
}

// The lower bound of the tuned mode's coarse values, warped: computed once.
double TunedLowerBound()
{
    static const double bound = ApplyDualCurve(-5.0, -2.0, 49.0, 127);
    return bound;
}

// The tuning mode of the module in slot: the integer part of its last
// tuning-mode parameter, 0 without one.
int TuneModeOf(CModule const& module, TTable const& src, std::uint8_t id, std::uint8_t slot)
{
    // Truncation drops the stored random fraction: 3.6 gives mode 3, which is kTunedMode.
    int mode = 0;
    const std::uint8_t count = src.GetNumberOfParameters(id);
    for (std::uint8_t p = 0; p < count; ++p)
        if (MutaParamTypeOf(module, p) == kTuneModeType)
            mode = static_cast<int>(src.GetParamValue(id, slot, p));
    return mode;
}

// The rebuild, the parents test and the walk shared by the one-parent
// operators: value(module, param, v) gives each parameter's new value.
template <class TValue>
void CopyEach(CPatch& patch, TTable const& src, std::uint8_t srcSlot, TTable& dst,
              std::uint8_t dstSlot, TValue value)
{
    // Done before the source is tested, so the child's slot exists, filled with zeros, even when
    // the parent lacks it.
    Rebuild(dst, dstSlot);
    if (!src.DoesParamSettingExist(srcSlot))
        return;
    CPatchData const& area = patch.GetPatchData(src.GetContext());
    for (TTable::CModuleIdIterator m(src); !m.IsAtEnd(); ++m)
    {
        // The six children share one box, so the module is added with the first child and found by
        // the later ones.
        if (!dst.DoesModuleExist(*m))
            dst.AddModule(*m, m.GetParamCount());
        CModule const* module = area.GetModule(*m);
        for (std::uint8_t p = 0; p < m.GetParamCount(); ++p)
        {
            const double v = src.GetParamValue(*m, srcSlot, p);
            // A module the patch no longer has is never enabled, so the dereference below happens
            // only for a real one and its values are copied as they are.
            const bool enabled = module != nullptr && patch.GetMutaSynthData().IsEnabled(module, p);
            dst.SetParamValue(*m, dstSlot, p, enabled ? value(*module, *m, p, v) : v);
        }
    }
}

// The value of a parameter of B, or of A where B lacks the module.
double ValueOf(TTable const& a, TTable const& b, bool fromB, std::uint8_t id, std::uint8_t slotA,
               std::uint8_t slotB, std::uint8_t p)
{
    if (fromB && b.DoesParamSettingExistInModule(id, slotB))
        return b.GetParamValue(id, slotB, p);
    return a.GetParamValue(id, slotA, p);
}

// Both parents hold their slots; dst's slot rebuilt and morphDst's present.
bool PrepareTwoParents(TTable const& a, std::uint8_t slotA, TTable const& b, std::uint8_t slotB,
                       TTable& dst, TMorphs& morphDst, std::uint8_t dstSlot)
{
    Rebuild(dst, dstSlot);
    // Added only when absent, never rebuilt: the caller runs the contexts one after another on the
    // same morph slot, and a rebuild would drop the morphs of the contexts already done.
    if (!morphDst.DoesParamSettingExist(dstSlot))
        morphDst.AddParamSetting(dstSlot);
    return a.DoesParamSettingExist(slotA) && b.DoesParamSettingExist(slotB);
}

std::int8_t DeltaOf(TMorphs const& morphs, std::uint8_t slot, NSFile_V7::CParamSpec const& spec,
                    TMorphs::TMorphGroup group)
{
    // A missing morph counts as amount 0, so interpolation can fade one in or out.
    return morphs.IsParamMorphed(slot, spec, group) ? morphs.GetMorphDelta(slot, spec, group) : 0;
}
} // namespace

std::uint8_t MutaParamTypeOf(CModule const& module, std::uint8_t param)
{
    SParamInfo const* info = module.GetBuilder().GetParamInfo();
    if (info == nullptr || param >= module.GetNoOfParams())
        return 0;
    return info[param].kind;
}

void CopyMutateContext(CPatch& patch, TTable const& src, std::uint8_t srcSlot, TTable& dst,
                       std::uint8_t dstSlot, double p, double r)
{
    // The probability is scaled once to the generator's span, so each parameter needs a single
    // draw and comparison; 0.3721 changes about 37 percent of the enabled parameters.
    const double threshold = p * static_cast<double>(MutaRandom::kMax);
    CopyEach(patch, src, srcSlot, dst, dstSlot,
             [threshold, r](CModule const& module, std::uint8_t, std::uint8_t param, double v)
             {
                 if (!(threshold > MutaRandom::Next()))
                     return v;
                 const std::uint8_t max = module.GetMaxParam(param);
                 v = ApplyCurve(MutaParamClasses::kCurveOfType[MutaParamTypeOf(module, param)], max,
                                v, r);
                 // One reflection only: a deviation wider than the whole
                 // range may stay outside, and is held within the range when
                 // it reaches the patch.
                 if (v < 0.0)
                     return -v;
                 // Mirrors the overshoot back inside: with max 127 the top is 127.999, and 130
                 // becomes 255.998 - 130 = 125.998.
                 if (v > ValueTop(max))
                     return 2.0 * ValueTop(max) - v;
                 return v;
             });
}

void CopyRandomizeContext(CPatch& patch, TTable const& src, std::uint8_t srcSlot, TTable& dst,
                          std::uint8_t dstSlot)
{
    CopyEach(patch, src, srcSlot, dst, dstSlot,
             [&src, srcSlot](CModule const& module, std::uint8_t id, std::uint8_t param, double)
             {
                 const std::uint8_t max = module.GetMaxParam(param);
                 const std::uint8_t type = MutaParamTypeOf(module, param);
                 double v = 0.0;
                 // The mode is read from the template's slot, not the child's, so it does not
                 // matter whether the child's own mode has been redrawn yet. Any other parameter
                 // takes a fresh value from its type's curve, with -1 where mutation passes the
                 // old value and the range.
                 if (type == kCoarseType && TuneModeOf(module, src, id, srcSlot) == kTunedMode)
                 {
                     const double low = TunedLowerBound();
                     // The draw is spread evenly from low up to just under max + 0.999 before the
                     // curve bends it.
                     v = ApplyDualCurve(5.0, 2.0, low + MutaRandom::Unit() * (max - low + 0.999),
                                        max);
                 }
                 else
                     v = ApplyCurve(MutaParamClasses::kCurveOfType[type], max, -1.0, -1.0);
                 // Fresh values are cut off at the ends, not mirrored as in mutation.
                 if (v < 0.0)
                     return 0.0;
                 return std::min(v, ValueTop(max));
             });
}

void RecombineContext(TTable const& a, TMorphs const& morphA, std::uint8_t slotA, TTable const& b,
                      TMorphs const& morphB, std::uint8_t slotB, TTable& dst, TMorphs& morphDst,
                      std::uint8_t dstSlot, double c)
{
    if (!PrepareTwoParents(a, slotA, b, slotB, dst, morphDst, dstSlot))
        return;
    // 0: parent A, 1: parent B (a little under half the time).
    int q = static_cast<int>(MutaRandom::Next() * 1.9999 / static_cast<double>(MutaRandom::kMax));
    // Only A's modules are walked, so a module that B alone holds does not reach the child.
    for (TTable::CModuleIdIterator m(a); !m.IsAtEnd(); ++m)
    {
        if (!dst.DoesModuleExist(*m))
            dst.AddModule(*m, m.GetParamCount());
        for (std::uint8_t p = 0; p < m.GetParamCount(); ++p)
        {
            // Where B lacks the module or the parameter, A steps in for this parameter alone; q
            // stays 1, so B takes over again as soon as it can.
            const bool fromB = q == 1 && b.DoesParamSettingExistInModule(*m, slotB) &&
                               p < b.GetNumberOfParameters(*m);
            dst.SetParamValue(*m, dstSlot, p, ValueOf(a, b, fromB, *m, slotA, slotB, p));
            const NSFile_V7::CParamSpec spec(a.GetContext(), *m, p);
            // Morphs come from the same parent as the value, so a parameter and its morph amounts
            // stay together.
            TMorphs const& morphs = fromB ? morphB : morphA;
            const std::uint8_t slot = fromB ? slotB : slotA;
            for (std::uint8_t g = 0; g < kGroups; ++g)
            {
                const TMorphs::TMorphGroup group{g};
                if (morphs.IsParamMorphed(slot, spec, group))
                    morphDst.AddMorph(dstSlot, spec, group,
                                      morphs.GetMorphDelta(slot, spec, group));
            }
            // The switch is drawn after each parameter and q carries over between modules, so
            // neighbours tend to share a parent. At 0.15 a run lasts between six and seven
            // parameters on average; at 0 the whole context follows the starting parent.
            if (c > MutaRandom::Unit())
                q = 1 - q;
        }
    }
}

void InterpolateContext(TTable const& a, TMorphs const& morphA, std::uint8_t slotA, TTable const& b,
                        TMorphs const& morphB, std::uint8_t slotB, TTable& dst, TMorphs& morphDst,
                        std::uint8_t dstSlot, double t)
{
    if (!PrepareTwoParents(a, slotA, b, slotB, dst, morphDst, dstSlot))
        return;
    for (TTable::CModuleIdIterator m(a); !m.IsAtEnd(); ++m)
    {
        if (!dst.DoesModuleExist(*m))
            dst.AddModule(*m, m.GetParamCount());
        const bool inB = b.DoesParamSettingExistInModule(*m, slotB);
        for (std::uint8_t p = 0; p < m.GetParamCount(); ++p)
        {
            const bool both = inB && p < b.GetNumberOfParameters(*m);
            const double va = a.GetParamValue(*m, slotA, p);
            // What B lacks is taken as equal to A, so the child gets A's value whatever t is.
            const double vb = both ? b.GetParamValue(*m, slotB, p) : va;
            // With 20 in A, 90 in B and t = 3/7 the child gets 50.
            dst.SetParamValue(*m, dstSlot, p, va + (vb - va) * t);
            const NSFile_V7::CParamSpec spec(a.GetContext(), *m, p);
            for (std::uint8_t g = 0; g < kGroups; ++g)
            {
                const TMorphs::TMorphGroup group{g};
                const int da = DeltaOf(morphA, slotA, spec, group);
                const int db = both ? DeltaOf(morphB, slotB, spec, group) : da;
                if (da == 0 && db == 0)
                    continue;
                // Truncates towards zero: amounts 10 and -5 at t = 3/7 give 3.57, stored as 3. A
                // small remainder vanishes: -3 fading to 0 gives -0.43 at t = 6/7, and no morph is
                // added. The result lies between the two amounts, so it fits the narrow type.
                const auto delta = static_cast<std::int8_t>(std::trunc(da + (db - da) * t));
                if (delta != 0)
                    morphDst.AddMorph(dstSlot, spec, group, delta);
            }
        }
    }
}
