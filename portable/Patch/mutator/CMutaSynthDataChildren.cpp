// The mutator's settings and its four generators of children.

#include "messages/patch/CMMutaClearIndivid.h"
#include "messages/patch/CMMutaParamDump.h"
#include "messages/patch/CMMutaParentCount.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "portable/Patch/mutator/MutaContexts.h"
#include "portable/Patch/mutator/MutaCopy.h"
#include "portable/Patch/mutator/MutaParamClasses.h"

#include <cmath>

using NSFile_V7::EContext;

namespace
{
// The tables of a box. Dumps and the two-parent generators walk all three; the patch settings must
// be among them, because their table decides whether a slot counts as held.
constexpr EContext kContexts[] = {NSFile_V7::kPatchSettings, NSFile_V7::kVoiceArea,
                                  NSFile_V7::kFXArea};
// The tables whose values Mutate and Randomize may alter; both copy the patch settings unchanged.
constexpr EContext kAreas[] = {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea};
constexpr std::uint8_t kChildren = 6;
// The far end of the Link curve, where the probability comes out at about 0.044.
constexpr double kMaxRange = 0.5;

// value within [0, top]; not a number gives 0.
double Limit(double value, double top)
{
    // Negated because a comparison with a NaN is false, so a NaN leaves here together with the
    // negative values.
    if (!(value >= 0.0))
        return 0.0;
    return value > top ? top : value;
}

// A population dump of every slot of the box.
std::unique_ptr<CMMutaParamDump> DumpOfAll(CPatchParams const& box)
{
    auto dump = std::make_unique<CMMutaParamDump>(CMMutaParamDump::kTargetPopulation);
    for (EContext context : kContexts)
        dump->GetValues(context) = box.GetContext(context);
    static_cast<NSFile_V11::CMorphMapData_11&>(dump->GetMorphMapDump()) = box.GetMorphMap();
    return dump;
}
} // namespace

// ---- Settings

void CMutaSynthData::SetMutationRange(double range)
{
    fMutationRange = Limit(range, kMaxRange);
}

void CMutaSynthData::SetMutationProbability(double probability)
{
    fMutationProbability = Limit(probability, 1.0);
}

void CMutaSynthData::SetCrossoverProbability(double probability)
{
    fCrossoverProbability = Limit(probability, 1.0);
}

void CMutaSynthData::SetMutationProbFromRange()
{
    // A straight line between the square roots of the two knobs. The default 0.189 has root 0.435,
    // which maps to 0.61, and 0.61 squared is 0.372, the default probability. Range 0 gives 1.25
    // squared, about 1.56, which the setter holds at 1; ranges below 0.17 squared, 0.0289,
    // therefore all give probability 1.
    const double root = (std::sqrt(fMutationRange) - 0.7) / 0.53 * -0.78 + 0.22;
    SetMutationProbability(root * root);
}

void CMutaSynthData::SetMutationRangeFromProb()
{
    // The same line solved for the range: 0.3721 has root 0.61, which maps to 0.435 and so to
    // 0.189. The ends do not round-trip, as both setters limit their result: probability 0 would
    // give 0.72 and is held at 0.5, and probability 1 gives 0.0289, not 0.
    const double root = (std::sqrt(fMutationProbability) - 0.22) / 0.78 * -0.53 + 0.7;
    SetMutationRange(root * root);
}

bool CMutaSynthData::IsEnabled(CModule const* module, std::uint8_t param) const
{
    if (module == nullptr)
        return false;
    return MutaParamClasses::IsEnabled(module->GetType(), MutaParamTypeOf(*module, param),
                                       module->IsLocked(), fLockMask, fSoloMask);
}

// ---- Generators

template <class TChild>
void CMutaSynthData::CommitChildren(
    std::int32_t parents, std::vector<std::pair<CMutaBoxSpec, CMutaBoxSpec>> const& copies,
    TChild child)
{
    auto pair = std::make_unique<CUndoRedoPair>(false);
    // A parent already in its place needs no copy, as when the mother herself is mutated. Building
    // changes no box, so the copies and the children below all start from the state before the
    // commit, even when a parent is one of the children about to be replaced.
    for (auto const& [from, to] : copies)
        if (!(from == to))
            GetCopyIndividMolecules(*pair, from, to);

    // A scratch box: the new children live here until the commit, and the population keeps the old
    // ones for the undo side below.
    CPatchParams children;
    for (std::uint8_t i = 0; i < kChildren; ++i)
    {
        child(children, i);
        // Without children before, undo empties the new ones.
        if (fParentCount == 0)
            pair->PushUndoMolecule(
                std::make_unique<CMMutaClearIndivid>(CMutaBoxSpec{kMutaBoxPopulation, i}));
    }
    pair->PushRedoMolecule(DumpOfAll(children));
    // The parent count tells whether children were there before. At 0 the loop has already pushed
    // six clears for undo; otherwise one dump carries the old children back into the same slots.
    if (fParentCount != 0)
    {
        auto old = std::make_unique<CMMutaParamDump>(CMMutaParamDump::kTargetPopulation);
        for (std::uint8_t i = 0; i < kChildren; ++i)
        {
            if (!fPopulation.DoesParamSettingExist(i))
                continue;
            for (EContext context : kContexts)
                CopyContext(fPopulation.GetContext(context), i, old->GetValues(context), i);
            CopyMorphs(fPopulation.GetMorphMap(), i, old->GetMorphMapDump(), i);
        }
        pair->PushUndoMolecule(std::move(old));
    }
    pair->PushRedoMolecule(std::make_unique<CMMutaParentCount>(parents));
    pair->PushUndoMolecule(std::make_unique<CMMutaParentCount>(fParentCount));
    // The audition reads the scratch box, since the population does not hold the new child 0 yet;
    // the marker still names its future place there.
    GetFocusIndividMolecules(*pair, children, 0, CMutaBoxSpec{kMutaBoxPopulation, 0});
    Commit(std::move(pair));
}

void CMutaSynthData::GetMutatedChildrenMolecules(CMutaBoxSpec const& parent)
{
    // Exists has to come before the narrowing below: a box without a selection carries index -1,
    // which would turn into slot 255.
    if (fPatch.IsLocked() || !Exists(parent))
        return;
    CPatchParams const& box = GetParams(parent.fType);
    const auto slot = static_cast<std::uint8_t>(parent.fIndex);
    const double p = fMutationProbability;
    const double r = fMutationRange;
    CommitChildren(1, {{parent, CMutaBoxSpec::kMother}},
                   [&](CPatchParams& children, std::uint8_t i)
                   {
                       CopyContext(box.GetContext(NSFile_V7::kPatchSettings), slot,
                                   children.GetContext(NSFile_V7::kPatchSettings), i);
                       for (EContext context : kAreas)
                           CopyMutateContext(fPatch, box.GetContext(context), slot,
                                             children.GetContext(context), i, p, r);
                       // CopyMutateContext writes values only, so the morphs are copied here and
                       // each child keeps the parent's morph amounts.
                       CopyMorphs(box.GetMorphMap(), slot, children.GetMorphMap(), i);
                   });
}

void CMutaSynthData::GetRandomizedChildrenMolecules()
{
    if (fPatch.IsLocked())
        return;
    // Must run before fFocusedVariation is read: it gives up a focus that no longer matches the
    // patch's, which would otherwise pick the wrong template.
    ValidateVariationFocus();
    const CMutaBoxSpec parent{kMutaBoxVariations, fFocusedVariation};
    if (!Exists(parent))
        return;
    const std::uint8_t slot = fFocusedVariation;
    // No parent is copied, so the mother slot keeps what it had, although the parent count becomes
    // 1.
    CommitChildren(1, {},
                   [&](CPatchParams& children, std::uint8_t i)
                   {
                       CopyContext(fVariations.GetContext(NSFile_V7::kPatchSettings), slot,
                                   children.GetContext(NSFile_V7::kPatchSettings), i);
                       for (EContext context : kAreas)
                           CopyRandomizeContext(fPatch, fVariations.GetContext(context), slot,
                                                children.GetContext(context), i);
                       CopyMorphs(fVariations.GetMorphMap(), slot, children.GetMorphMap(), i);
                   });
}

void CMutaSynthData::GetRecombinedChildrenMolecules(CMutaBoxSpec const& a, CMutaBoxSpec const& b)
{
    if (fPatch.IsLocked() || !Exists(a) || !Exists(b))
        return;
    CPatchParams const& boxA = GetParams(a.fType);
    CPatchParams const& boxB = GetParams(b.fType);
    const auto slotA = static_cast<std::uint8_t>(a.fIndex);
    const auto slotB = static_cast<std::uint8_t>(b.fIndex);
    const double c = fCrossoverProbability;
    CommitChildren(2, {{a, CMutaBoxSpec::kMother}, {b, CMutaBoxSpec::kFather}},
                   [&](CPatchParams& children, std::uint8_t i)
                   {
                       // RecombineContext writes the morphs along with the values, so no
                       // CopyMorphs follows. Each call draws its starting parent anew, so the
                       // three contexts of a child may start from different parents.
                       for (EContext context : kContexts)
                           RecombineContext(boxA.GetContext(context), boxA.GetMorphMap(), slotA,
                                            boxB.GetContext(context), boxB.GetMorphMap(), slotB,
                                            children.GetContext(context), children.GetMorphMap(), i,
                                            c);
                   });
}

void CMutaSynthData::GetInterpolatedChildrenMolecules(CMutaBoxSpec const& a, CMutaBoxSpec const& b)
{
    if (fPatch.IsLocked() || !Exists(a) || !Exists(b))
        return;
    CPatchParams const& boxA = GetParams(a.fType);
    CPatchParams const& boxB = GetParams(b.fType);
    const auto slotA = static_cast<std::uint8_t>(a.fIndex);
    const auto slotB = static_cast<std::uint8_t>(b.fIndex);
    CommitChildren(2, {{a, CMutaBoxSpec::kMother}, {b, CMutaBoxSpec::kFather}},
                   [&](CPatchParams& children, std::uint8_t i)
                   {
                       // Dividing by 7 keeps all six children strictly between the parents: for a
                       // value going from 10 to 80, child 0 gets 20 and child 5 gets 70.
                       const double t = (i + 1) / 7.0;
                       for (EContext context : kContexts)
                           InterpolateContext(boxA.GetContext(context), boxA.GetMorphMap(), slotA,
                                              boxB.GetContext(context), boxB.GetMorphMap(), slotB,
                                              children.GetContext(context), children.GetMorphMap(),
                                              i, t);
                   });
}
