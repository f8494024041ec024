/*
 * Fills and empties the two bubbles of one edit, keeping them in opposite order: steps A then B
 * leave the redo bubble as A, B and the undo bubble as inverse B, inverse A.
 */
#include "portable/Patch/content/CUndoRedoPair.h"

#include <utility>

namespace
{

void ClearFromBack(CBubble& bubble)
{
    // Popping one by one fixes the order of deletion, last molecule first.
    while (!bubble.fMolecules.empty())
        bubble.fMolecules.pop_back();
}

} // namespace

CUndoRedoPair::CUndoRedoPair(bool realTime)
    : fUndo(std::make_unique<CBubble>()), fRedo(std::make_unique<CBubble>()), fRealTime(realTime)
{
}

CUndoRedoPair::~CUndoRedoPair() = default;

void CUndoRedoPair::PushRedoMolecule(std::unique_ptr<CMolecule> molecule)
{
    fRedo->fMolecules.push_back(std::move(molecule));
}

void CUndoRedoPair::PushUndoMolecule(std::unique_ptr<CMolecule> molecule)
{
    fUndo->fMolecules.push_front(std::move(molecule));
}

void CUndoRedoPair::Clear()
{
    ClearFromBack(*fUndo);
    ClearFromBack(*fRedo);
}

std::uint16_t CUndoRedoPair::GetUndoSize() const
{
    // The cast keeps the low 16 bits, so counts are exact up to 65535.
    return static_cast<std::uint16_t>(fUndo->fMolecules.size());
}

std::uint16_t CUndoRedoPair::GetRedoSize() const
{
    return static_cast<std::uint16_t>(fRedo->fMolecules.size());
}
