/*
 * These tests pin down the order in which undo and redo molecules are stored, replayed and
 * deleted. The pair tests fill a pair's two bubbles directly and look at their contents, while the
 * history tests hand whole pairs to a history and watch them move between its undo and redo sides.
 * Numbered molecules make both visible: a positive number is a redo molecule, its negative the
 * matching undo molecule, and a shared vector records deletions as they happen. The exact deletion
 * sequences are part of what is checked, so changing the order of cleanup breaks tests even when
 * the same molecules are freed.
 */
#include "portable/Patch/content/CUndoRedo.h"
#include "portable/Patch/content/CUndoRedoPair.h"

#include "messages/CBubble.h"
#include "messages/CMolecule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// A molecule that carries a number and notes it in a shared log when it is
// deleted.
class CMNumbered : public CMolecule
{
public:
    CMNumbered(int number, std::vector<int>* deleted = nullptr) : fNumber(number), fDeleted(deleted)
    {
    }
    // Runs through the base class pointer held by a bubble, so the log shows the real order of
    // destruction. With a null log the molecule goes silently.
    ~CMNumbered() override
    {
        if (fDeleted != nullptr)
            fDeleted->push_back(fNumber);
    }

    int fNumber;

private:
    // Not owned. The vector must outlive the molecule, which is why the tests declare it before
    // the pair or history that holds the molecules.
    std::vector<int>* fDeleted;
};

std::vector<int> Numbers(const CBubble& bubble)
{
    std::vector<int> numbers;
    // The cast is unchecked, so every molecule in the bubble must be a CMNumbered.
    for (const std::unique_ptr<CMolecule>& molecule : bubble.fMolecules)
        numbers.push_back(static_cast<const CMNumbered&>(*molecule).fNumber);
    return numbers;
}

// An edit numbered n: redo molecule n, undo molecule -n.
std::unique_ptr<CUndoRedoPair> Edit(int n, bool realTime = false,
                                    std::vector<int>* deleted = nullptr)
{
    // Both molecules share one log, so deleting the pair made by Edit(3) appends 3, then -3.
    auto pair = std::make_unique<CUndoRedoPair>(realTime);
    pair->PushRedoMolecule(std::make_unique<CMNumbered>(n, deleted));
    pair->PushUndoMolecule(std::make_unique<CMNumbered>(-n, deleted));
    return pair;
}

} // namespace

TEST(UndoRedoPair, RedoRunsForwardAndUndoRunsBackwards)
{
    CUndoRedoPair pair(false);
    EXPECT_EQ(pair.GetRedoSize(), 0);
    EXPECT_EQ(pair.GetUndoSize(), 0);

    // Three steps, each pushing its forward and its inverse molecule.
    for (int step = 1; step <= 3; ++step)
    {
        pair.PushRedoMolecule(std::make_unique<CMNumbered>(step));
        pair.PushUndoMolecule(std::make_unique<CMNumbered>(-step));
    }

    EXPECT_EQ(Numbers(pair.GetRedoBubble()), (std::vector<int>{1, 2, 3}));
    // Each undo molecule goes in at the front: -1, then -2, -1, then -3, -2, -1. Played first to
    // last, the bubble reverts the latest step first.
    EXPECT_EQ(Numbers(pair.GetUndoBubble()), (std::vector<int>{-3, -2, -1}));
    EXPECT_EQ(pair.GetRedoSize(), 3);
    EXPECT_EQ(pair.GetUndoSize(), 3);
    EXPECT_FALSE(pair.IsRealTime());
    EXPECT_TRUE(CUndoRedoPair(true).IsRealTime());
}

TEST(UndoRedoPair, ClearEmptiesUndoThenRedoEachFromTheBack)
{
    std::vector<int> deleted;
    CUndoRedoPair pair(false);
    for (int step = 1; step <= 2; ++step)
    {
        pair.PushRedoMolecule(std::make_unique<CMNumbered>(step, &deleted));
        pair.PushUndoMolecule(std::make_unique<CMNumbered>(-step, &deleted));
    }

    // The expected log is the exact reverse of the one left by destroying a pair filled the same
    // way, which gives 1, 2, -2, -1.
    pair.Clear();

    // The undo bubble holds -2, -1; the redo bubble 1, 2.
    EXPECT_EQ(deleted, (std::vector<int>{-1, -2, 2, 1}));
    EXPECT_EQ(pair.GetUndoSize(), 0);
    EXPECT_EQ(pair.GetRedoSize(), 0);

    // The bubbles stay and take new molecules.
    pair.PushRedoMolecule(std::make_unique<CMNumbered>(9));
    EXPECT_EQ(pair.GetRedoSize(), 1);
}

TEST(UndoRedoPair, DestructionDeletesTheRedoBubbleFirst)
{
    std::vector<int> deleted;
    {
        // The inner scope ends the pair's life before the log is compared.
        CUndoRedoPair pair(false);
        for (int step = 1; step <= 2; ++step)
        {
            pair.PushRedoMolecule(std::make_unique<CMNumbered>(step, &deleted));
            pair.PushUndoMolecule(std::make_unique<CMNumbered>(-step, &deleted));
        }
    }
    // Each bubble deletes its molecules first to last.
    EXPECT_EQ(deleted, (std::vector<int>{1, 2, -2, -1}));
}

TEST(UndoHistory, NewHistoryHasNothingToUndoOrRedo)
{
    CUndoRedo history;
    EXPECT_FALSE(history.AnyUndo());
    EXPECT_FALSE(history.AnyRedo());
}

TEST(UndoHistory, UndoAndRedoReplayTheSameBubblesNewestFirst)
{
    CUndoRedo history;
    history.AddUndoRedoBubblePair(Edit(1));
    auto second = Edit(2);
    // The addresses are taken before the pair is handed over. Moving the unique_ptr changes the
    // owner but leaves the pair where it is, so they can still be compared later.
    const CBubble* const secondRedo = &second->GetRedoBubble();
    const CBubble* const secondUndo = &second->GetUndoBubble();
    history.AddUndoRedoBubblePair(std::move(second));

    CBubble& undone = history.Undo();
    EXPECT_EQ(&undone, secondUndo);
    EXPECT_EQ(Numbers(undone), std::vector<int>{-2});
    EXPECT_TRUE(history.AnyUndo());
    EXPECT_TRUE(history.AnyRedo());

    EXPECT_EQ(Numbers(history.Undo()), std::vector<int>{-1});
    EXPECT_FALSE(history.AnyUndo());

    EXPECT_EQ(Numbers(history.Redo()), std::vector<int>{1});
    CBubble& redone = history.Redo();
    EXPECT_EQ(&redone, secondRedo);
    EXPECT_FALSE(history.AnyRedo());

    // Undone again, the same pair comes back with the same undo bubble.
    EXPECT_EQ(&history.Undo(), secondUndo);
}

TEST(UndoHistory, RealTimeFlagFollowsThePairAcrossUndo)
{
    CUndoRedo history;
    history.AddUndoRedoBubblePair(Edit(1, false));
    history.AddUndoRedoBubblePair(Edit(2, true));

    EXPECT_TRUE(history.IsUndoRealTimeBubble());
    history.Undo();
    EXPECT_TRUE(history.IsRedoRealTimeBubble());
    // Pair 2 has moved to the redo side, so the undo side now answers for pair 1, which is not
    // real time.
    EXPECT_FALSE(history.IsUndoRealTimeBubble());
    history.Undo();
    EXPECT_FALSE(history.IsRedoRealTimeBubble());
}

TEST(UndoHistory, NewEditDeletesEveryRedoablePair)
{
    std::vector<int> deleted;
    CUndoRedo history;
    for (int n = 1; n <= 3; ++n)
        history.AddUndoRedoBubblePair(Edit(n, false, &deleted));
    history.Undo();
    history.Undo();
    // Undoing only moves pairs 3 and 2 to the redo side. An empty log here proves that the
    // deletions checked below come from adding edit 4.
    ASSERT_TRUE(deleted.empty());

    history.AddUndoRedoBubblePair(Edit(4, false, &deleted));

    EXPECT_FALSE(history.AnyRedo());
    // Pairs 2 and 3 are gone, from the back of the redo list (the pair undone
    // first), each pair's redo bubble before its undo bubble.
    EXPECT_EQ(deleted, (std::vector<int>{3, -3, 2, -2}));
    EXPECT_EQ(Numbers(history.Undo()), std::vector<int>{-4});
    EXPECT_EQ(Numbers(history.Undo()), std::vector<int>{-1});
    EXPECT_FALSE(history.AnyUndo());
}

TEST(UndoHistory, KeepsTheNewestHundredSteps)
{
    std::vector<int> deleted;
    CUndoRedo history;
    // The loop bounds and expected numbers below are written for a limit of 100, so the test stops
    // here if the limit changes.
    ASSERT_EQ(CUndoRedo::kMaxNoOfUndoSteps, 100u);
    for (int n = 1; n <= 100; ++n)
        history.AddUndoRedoBubblePair(Edit(n, false, &deleted));
    EXPECT_TRUE(deleted.empty());

    // The 101st and 102nd edits each drop the oldest pair, no more.
    history.AddUndoRedoBubblePair(Edit(101, false, &deleted));
    EXPECT_EQ(deleted, (std::vector<int>{1, -1}));
    history.AddUndoRedoBubblePair(Edit(102, false, &deleted));
    EXPECT_EQ(deleted, (std::vector<int>{1, -1, 2, -2}));

    std::vector<int> undone;
    while (history.AnyUndo())
        undone.push_back(Numbers(history.Undo()).front());
    // Edits 3 to 102 remain, which makes 100. The assertion also keeps front and back from being
    // called on an empty vector.
    ASSERT_EQ(undone.size(), 100u);
    EXPECT_EQ(undone.front(), -102);
    EXPECT_EQ(undone.back(), -3);
}

TEST(UndoHistory, StoresAnEmptyPairLikeAnyOther)
{
    CUndoRedo history;
    history.AddUndoRedoBubblePair(std::make_unique<CUndoRedoPair>(false));
    ASSERT_TRUE(history.AnyUndo());
    EXPECT_TRUE(history.Undo().fMolecules.empty());
}

TEST(UndoHistory, FlushDeletesRedoThenUndoPairs)
{
    std::vector<int> deleted;
    CUndoRedo history;
    for (int n = 1; n <= 3; ++n)
        history.AddUndoRedoBubblePair(Edit(n, false, &deleted));
    // Splits the history so that the flush has both sides to empty: pair 3 is redoable, pairs 1
    // and 2 are still undoable.
    history.Undo();

    history.Flush();

    EXPECT_FALSE(history.AnyUndo());
    EXPECT_FALSE(history.AnyRedo());
    // Redo list (3), then the undo list from its back: the oldest pair first.
    EXPECT_EQ(deleted, (std::vector<int>{3, -3, 1, -1, 2, -2}));
}
