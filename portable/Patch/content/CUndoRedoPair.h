#pragma once

#include "messages/CBubble.h"
#include "messages/CMolecule.h"

#include <cstdint>
#include <memory>

// One edit as two bubbles: the redo bubble performs it, the undo bubble
// reverses it. Builders append each forward step at the back of the redo
// bubble and put each inverse step at the front of the undo bubble, so a
// multi-step edit undoes its steps in reverse order without any sorting.
//
// The pair owns both bubbles, and each bubble owns its molecules. A builder
// whose filling fails calls Clear and drops the pair, so that a half-built
// edit is never committed.
class CUndoRedoPair
{
public:
    // realTime: the pair is replayed through the patch's real-time output
    // (parameter and morph changes already streamed while the user dragged);
    // otherwise through its user output (structural edits).
    explicit CUndoRedoPair(bool realTime);
    CUndoRedoPair(const CUndoRedoPair&) = delete;
    CUndoRedoPair& operator=(const CUndoRedoPair&) = delete;
    ~CUndoRedoPair();

    void PushRedoMolecule(std::unique_ptr<CMolecule> molecule);
    void PushUndoMolecule(std::unique_ptr<CMolecule> molecule);

    // Deletes every molecule of the undo bubble, then of the redo bubble,
    // each from the back; both bubbles stay, empty.
    void Clear();

    std::uint16_t GetUndoSize() const;
    std::uint16_t GetRedoSize() const;

    bool IsRealTime() const { return fRealTime; }

    // The bubbles stay the pair's; the patch replays them in place and
    // stamps its current slot into them before each replay.
    CBubble& GetUndoBubble() { return *fUndo; }
    CBubble& GetRedoBubble() { return *fRedo; }
    const CBubble& GetUndoBubble() const { return *fUndo; }
    const CBubble& GetRedoBubble() const { return *fRedo; }

private:
    // Declared undo first: the redo bubble is destroyed first.
    std::unique_ptr<CBubble> fUndo;
    std::unique_ptr<CBubble> fRedo;
    bool fRealTime;
};
