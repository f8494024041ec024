#pragma once

#include "portable/Patch/content/CUndoRedoPair.h"

#include <cstddef>
#include <list>
#include <memory>

class CBubble;

// The undo history of one patch: at most kMaxNoOfUndoSteps edits that can be
// undone, and the edits undone since the last new edit, which can be redone.
// The history owns every pair in both lists; Undo and Redo move a pair from
// one list to the other and return one of its bubbles without copying it.
// The history never sends or applies a bubble itself: the patch replays the
// bubble it is given, through its real-time output when the matching
// IsUndoRealTimeBubble or IsRedoRealTimeBubble was true, through its user
// output otherwise.
//
// Main thread only.
class CUndoRedo
{
public:
    static constexpr std::size_t kMaxNoOfUndoSteps = 100;

    using CPairList = std::list<std::unique_ptr<CUndoRedoPair>>;

    CUndoRedo() = default;
    CUndoRedo(const CUndoRedo&) = delete;
    CUndoRedo& operator=(const CUndoRedo&) = delete;
    ~CUndoRedo();

    bool AnyUndo() const { return !fUndoList.empty(); }
    bool AnyRedo() const { return !fRedoList.empty(); }
    // The pair Undo would replay next (the newest edit); none without one.
    const CUndoRedoPair* PeekUndo() const
    {
        return fUndoList.empty() ? nullptr : fUndoList.front().get();
    }

    // Only when AnyUndo (AnyRedo) is true: the real-time flag of the pair
    // that Undo (Redo) would replay.
    bool IsUndoRealTimeBubble() const;
    bool IsRedoRealTimeBubble() const;

    // Only when AnyUndo is true: moves the newest edit to the front of the
    // redo list and returns its undo bubble, which stays the pair's.
    CBubble& Undo();
    // Only when AnyRedo is true: moves the edit undone last back to the front
    // of the undo list and returns its redo bubble, which stays the pair's.
    CBubble& Redo();

    // Commits a new edit, after the patch has sent and applied its redo
    // bubble: deletes every pair that could be redone, puts the pair at the
    // front of the undo list and drops the oldest pair when more than
    // kMaxNoOfUndoSteps are held. Then asks the running application, if
    // there is one, for a set-up pass, so that every window (the undo and
    // redo commands among them) re-reads the model. The pair is stored
    // whatever it holds.
    void AddUndoRedoBubblePair(std::unique_ptr<CUndoRedoPair> pair);

    // Deletes every pair of the redo list, then of the undo list.
    void Flush();

    // Deletes the pairs of one list, from the back.
    static void ClearListAndDeleteMembers(CPairList& list);

private:
    CPairList fUndoList; // newest first
    CPairList fRedoList; // undone last first
};
