#pragma once

#include "messages/CMolecule.h"

#include <cstdint>

// The number of parents of the mutator's present children (0 none, 1 one,
// 2 two). Kept in the editor: it writes nothing and is never sent.
class CMMutaParentCount : public CMolecule
{
public:
    explicit CMMutaParentCount(std::int32_t count) : fCount(count) {}

    std::int32_t GetCount() const { return fCount; }

    bool EditorOnly() const override { return true; }
    // Applied by CPatch::HandleMutaParentCountMolecule.
    void UseOnPatch(CPatch& patch) const override;

private:
    std::int32_t fCount;
};
