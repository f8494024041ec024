/*
 * Keeps edits as pairs in two lists with the most recent at the front; undoing or redoing relinks
 * a pair from one front to the other, so its bubbles are neither copied nor freed.
 */
#include "portable/Patch/content/CUndoRedo.h"

#include "Vostrane/Core/app/CApplication.h"

#include <utility>

CUndoRedo::~CUndoRedo()
{
    Flush();
}

bool CUndoRedo::IsUndoRealTimeBubble() const
{
    return fUndoList.front()->IsRealTime();
}

bool CUndoRedo::IsRedoRealTimeBubble() const
{
    return fRedoList.front()->IsRealTime();
}

CBubble& CUndoRedo::Undo()
{
    // The splice makes the moved pair the redo list's front, which is why the bubble is read from
    // there afterwards.
    fRedoList.splice(fRedoList.begin(), fUndoList, fUndoList.begin());
    return fRedoList.front()->GetUndoBubble();
}

CBubble& CUndoRedo::Redo()
{
    fUndoList.splice(fUndoList.begin(), fRedoList, fRedoList.begin());
    return fUndoList.front()->GetRedoBubble();
}

void CUndoRedo::AddUndoRedoBubblePair(std::unique_ptr<CUndoRedoPair> pair)
{
    ClearListAndDeleteMembers(fRedoList);
    fUndoList.push_front(std::move(pair));
    // With 100 pairs held, the push makes 101 and the oldest goes.
    if (fUndoList.size() > kMaxNoOfUndoSteps)
        fUndoList.pop_back();
    NSVostrane::CApplication::ForceSetupIfRunning();
}

void CUndoRedo::Flush()
{
    ClearListAndDeleteMembers(fRedoList);
    ClearListAndDeleteMembers(fUndoList);
}

void CUndoRedo::ClearListAndDeleteMembers(CPairList& list)
{
    while (!list.empty())
        list.pop_back();
}
