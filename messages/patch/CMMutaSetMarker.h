#pragma once

#include "messages/CMolecule.h"
#include "portable/Patch/mutator/CMutaBoxSpec.h"

#include <cstdint>

// Moves the mutator's marker (its focused individual) to a box, or clears
// it. Kept in the editor: it writes nothing and is never sent.
class CMMutaSetMarker : public CMolecule
{
public:
    enum ETarget : std::int32_t
    {
        kTargetPopulation = 0,
        kTargetStorage = 1,
        kTargetNone = 2
    };

    CMMutaSetMarker(ETarget target, std::int32_t index) : fTarget(target), fIndex(index) {}
    // The box's target: none for an index below 0, else the population for
    // the population box and the storage for any other box.
    explicit CMMutaSetMarker(CMutaBoxSpec const& box)
        : CMMutaSetMarker(static_cast<ETarget>(box.GetTarget()), box.fIndex)
    {
    }

    ETarget GetTarget() const { return fTarget; }
    std::int32_t GetIndex() const { return fIndex; }

    bool EditorOnly() const override { return true; }
    // With mutator data: a population or storage target focuses that box,
    // any other clears the focus. Without: nothing.
    void UseOnPatch(CPatch& patch) const override;

private:
    ETarget fTarget;
    std::int32_t fIndex;
};
