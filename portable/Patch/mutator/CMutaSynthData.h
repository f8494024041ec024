#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/Patch/mutator/CMutaBoxSpec.h"
#include "portable/Patch/mutator/CPatchParams.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CMMutaClearIndivid;
class CMMutaParamDump;
class CMMutaParams;
class CMMutaParentCount;
class CModule;
class CModuleReplacer;
class CPatch;
class CUndoRedoPair;

// The patch mutator's data of one patch: the population (children 0..5,
// mother 6, father 7), a storage of 24 individuals and a copy of the patch's
// ten variations, with the mutator's settings and its marker (the focused,
// auditioned individual). Made by the patch on first use and owned by it;
// observes the patch, which outlives it.
//
// The boxes change only as the patch applies mutator molecules (the
// receivers) or mirrors its own edits (the mirror operations, which the
// patch calls while it handles its molecules). The builders change nothing:
// they fill undo/redo pairs, and the own-pair builders commit them through
// the patch's user output; they do nothing while the patch is locked.
// Auditioning an individual writes it into variation 9 of the patch and
// focuses that variation.
//
// Receivers never index with what a message says: slots outside the box,
// modules the table lacks and parameters past a module's count are left out.
//
// Main thread only.
class CMutaSynthData
{
public:
    using TMorphGroup = CPatchParams::TMorphGroup;

    // Slots of each box.
    static constexpr std::uint8_t kPopulationSlots = 8;
    static constexpr std::uint8_t kStorageSlots = 24;
    static constexpr std::uint8_t kVariationSlots = 10;
    // The variation an individual is auditioned in.
    static constexpr std::uint8_t kAuditionVariation = 9;

    // The variations box takes the patch's variations (each value plus a
    // random fraction below 1) and morphs; population and storage start empty.
    explicit CMutaSynthData(CPatch& patch);
    CMutaSynthData(CMutaSynthData const&) = delete;
    CMutaSynthData& operator=(CMutaSynthData const&) = delete;

    CPatch& GetPatch() const { return fPatch; }
    // The population, the storage, or (any other type) the variations.
    CPatchParams& GetParams(EMutaBoxType type);
    CPatchParams const& GetParams(EMutaBoxType type) const;
    // The box holds an individual in the slot (an index within the box).
    bool Exists(CMutaBoxSpec const& box) const;
    std::int32_t GetParentCount() const { return fParentCount; }
    // Changes whenever the module set changes.
    std::uint32_t GetId() const { return fId; }
    double GetMutationRange() const { return fMutationRange; }
    double GetMutationProbability() const { return fMutationProbability; }
    double GetCrossoverProbability() const { return fCrossoverProbability; }
    bool IsLinked() const { return fLink; }
    std::int32_t GetLockMask() const { return fLockMask; }
    std::int32_t GetSoloMask() const { return fSoloMask; }

    // ---- Settings, each held within its range (masks to their eight bits)
    void SetMutationRange(double range);
    void SetMutationProbability(double probability);
    void SetCrossoverProbability(double probability);
    void SetLinked(bool link) { fLink = link; }
    void SetLockMask(std::int32_t mask) { fLockMask = mask & 0xFF; }
    void SetSoloMask(std::int32_t mask) { fSoloMask = mask & 0xFF; }
    // The Link between the two knobs: the probability follows the range, or
    // the range the probability, along one curve through (0, 1) and
    // (0.5, 0.044) that holds the defaults.
    void SetMutationProbFromRange();
    void SetMutationRangeFromProb();
    // Whether Mutate and Randomize may change the module's parameter: not
    // for a module locked against mutation; else by the parameter's type,
    // the module's type and the lock and solo masks.
    bool IsEnabled(CModule const* module, std::uint8_t param) const;

    // ---- Generators
    // Each builds one undo/redo pair of six new children in the population
    // and commits it: the parents copied into the mother (and father) slot,
    // the children, the parent count, and child 0 auditioned. Undo brings
    // back the old children (or none) and the old parent count. Nothing
    // while the patch is locked or when a parent slot is empty.
    // Mutate: deviations of the parent from the current probability and
    // range (the patch settings copied).
    void GetMutatedChildrenMolecules(CMutaBoxSpec const& parent);
    // Randomize: fresh values, with the patch's focused variation as the
    // template (the patch settings copied).
    void GetRandomizedChildrenMolecules();
    // Cross: crossovers of a and b at the current crossover probability.
    void GetRecombinedChildrenMolecules(CMutaBoxSpec const& a, CMutaBoxSpec const& b);
    // Interpolate: the points 1/7 .. 6/7 of the way from a to b.
    void GetInterpolatedChildrenMolecules(CMutaBoxSpec const& a, CMutaBoxSpec const& b);

    // ---- Mirrors of the patch's own changes
    // The module joins the table of its context in all three boxes; every
    // existing population and storage slot, and variations 0..7, take each
    // parameter's default plus a random fraction. A new id.
    void AddModule(CModule const& module);
    // The module and its morphs leave all three boxes. A new id.
    void RemoveModule(CModule const& module);
    // value + 0.5 in the variation's slot of the variations box, and in the
    // focused individual when the variation is the focused one. Areas (0, 1)
    // mark the slots for redrawing.
    void SetParamValue(NSFile_V7::EContext context, std::uint8_t module, std::uint8_t variation,
                       std::uint8_t param, std::uint8_t value);
    // The same for a morph amount (CPatchParams::SetMorphDelta).
    void SetMorphDelta(NSFile_V7::EContext context, std::uint8_t module, std::uint8_t variation,
                       std::uint8_t param, TMorphGroup group, std::int8_t delta);

    // ---- Receivers
    // Target 0, 1, 2: the population, storage or variations box takes each
    // slot of the dump that lies in the box, marked for redrawing. Only
    // modules of the patch's areas are taken, each with at most its own
    // parameter count. Another target changes nothing.
    void ReceiveMutaParamDumpMolecule(CMMutaParamDump const& molecule);
    // Target 0 the population, any other the storage: the individual goes
    // when the box holds it.
    void ReceiveMutaClearIndividMolecule(CMMutaClearIndivid const& molecule);
    void ReceiveMutaParentCountMolecule(CMMutaParentCount const& molecule);
    // The message's module takes its values (and morphs) back in every
    // population and storage slot that both hold.
    void ReceiveMutaParamsMolecule(CMMutaParams const& molecule);

    // ---- Builders
    // A dump aimed at the variations: slot srcSlot of the box as slot
    // dstSlot, with the patch modules' maxima.
    std::unique_ptr<CMMutaParamDump> CreateDumpMolecule(CPatchParams const& source,
                                                        std::uint8_t srcSlot,
                                                        std::uint8_t dstSlot) const;
    // Redo copies the individual from onto to; undo gives to its old content
    // (or empties it).
    void GetCopyIndividMolecules(CUndoRedoPair& pair, CMutaBoxSpec const& from,
                                 CMutaBoxSpec const& to) const;
    // Own pair: the copy, with focus the destination auditioned (or, for a
    // variation, focused with the marker cleared).
    void GetCopyIndividMolecules(CMutaBoxSpec const& from, CMutaBoxSpec const& to, bool focus);
    // Own pair: the copy, the source emptied, the destination auditioned.
    void GetMoveIndividMolecules(CMutaBoxSpec const& from, CMutaBoxSpec const& to);
    // Redo empties the individual; undo gives it back.
    void GetClearIndividMolecules(CUndoRedoPair& pair, CMutaBoxSpec const& box) const;
    // Own pair: empties a storage individual or a parent, taking the marker
    // off it; a child or a variation is refused (nothing).
    void GetClearIndividMolecules(CMutaBoxSpec const& box);
    // Audition: slot of source written into variation 9, the marker on box,
    // variation 9 focused; undo restores all three.
    void GetFocusIndividMolecules(CUndoRedoPair& pair, CPatchParams const& source,
                                  std::uint8_t slot, CMutaBoxSpec const& box) const;
    // Own pair: auditions the box's individual; nothing for an empty slot.
    void GetFocusIndividMolecules(CMutaBoxSpec const& box);
    // The own pairs of the four operations above, made and not committed;
    // none when refused (an empty source, a child or a variation to clear,
    // a variation to audition). They do not test the lock.
    std::unique_ptr<CUndoRedoPair> MakeCopyPair(CMutaBoxSpec const& from, CMutaBoxSpec const& to,
                                                bool focus);
    std::unique_ptr<CUndoRedoPair> MakeMovePair(CMutaBoxSpec const& from,
                                                CMutaBoxSpec const& to) const;
    std::unique_ptr<CUndoRedoPair> MakeClearPair(CMutaBoxSpec const& box);
    std::unique_ptr<CUndoRedoPair> MakeFocusPair(CMutaBoxSpec const& box) const;
    // Undo side: the module's present population and storage values. On a
    // failure the pair is cleared and the failure passes on.
    void GetDeleteModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                  std::uint8_t module) const;
    // Redo side: the old module's values carried to the new module through
    // the replacer. On a failure the pair is cleared and it passes on.
    void GetReplaceModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                   std::uint8_t oldId, std::uint8_t newId, std::uint8_t newCount,
                                   CModuleReplacer const& replacer) const;

    // ---- Focus
    // A focused variation that differs from the patch's is given up with the
    // marker.
    void ValidateVariationFocus();
    std::uint8_t GetFocusedVariation();
    CMutaBoxSpec GetFocus();
    // A different box: the patch's untouched values reset, the focused
    // variation becomes 9 and the marker moves to the box.
    void SetFocus(CMutaBoxSpec const& box);
    void ClearFocus() { fFocus.fIndex = -1; }
    // Move the audition to the next filled place (population by columns:
    // mother, children 0..5, father; a storage row within itself; up and
    // down through population, variations and the storage rows). Landing on
    // a variation focuses it on the patch; elsewhere the individual is
    // auditioned. Nothing while the patch is locked.
    void InternalFocusNext();
    void InternalFocusPrev();
    void InternalFocusUp();
    void InternalFocusDown();

private:
    // Fills the children box: child(children, i) builds child i; copies
    // lists the parents to copy (from, to) first.
    template <class TChild>
    void CommitChildren(std::int32_t parents,
                        std::vector<std::pair<CMutaBoxSpec, CMutaBoxSpec>> const& copies,
                        TChild child);
    std::unique_ptr<CMMutaParamDump> MakeDump(CPatchParams const& source, std::uint8_t srcSlot,
                                              std::uint8_t dstSlot, std::int32_t target) const;
    void TakeNewId();
    void Commit(std::unique_ptr<CUndoRedoPair> pair);
    template <class TStep> void Navigate(CMutaBoxSpec start, TStep step);

    static inline std::uint32_t m_iNextId = 1;

    CPatch& fPatch;
    CPatchParams fPopulation;
    CPatchParams fStorage;
    CPatchParams fVariations;
    double fMutationRange = 0.189;
    double fMutationProbability = 0.3721;
    bool fLink = true;
    double fCrossoverProbability = 0.15;
    std::int32_t fParentCount = 0;
    std::int32_t fLockMask = 254;
    std::int32_t fSoloMask = 0;
    std::uint32_t fId = 0;
    CMutaBoxSpec fFocus;
    std::uint8_t fFocusedVariation = 0;
};
