#pragma once

#include "tests/sim/CSimFlashMemory.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class CSynth;

// The instrument's flash at the molecule level, for tests of the flash
// directories and the bank transfer worker: the simulated instrument's flash
// memories (CSimFlashMemory, whose content, answers and records it shares)
// answering the synth-level bubbles that the recording synth
// (tests/fakes/CSynthFake) recorded for its synth. Each sent molecule is
// answered from the bytes it wrote; each message of the answer is read
// through the molecule factory and applied to the synth (UseOnSynth; no
// molecule after a terminating one), so that the fake's flash handlers route
// it on to the directories and the worker. Molecules that are not flash
// commands are ignored.
//
// Every answer is kept as bytes in fAnswers. Main thread; one instrument per
// synth; make it after NSSynthFake::ResetFlashSide().
class CFlashTestInstrument : public CSimFlashMemory
{
public:
    explicit CFlashTestInstrument(CSynth& synth);
    CFlashTestInstrument(const CFlashTestInstrument&) = delete;
    CFlashTestInstrument& operator=(const CFlashTestInstrument&) = delete;

    // ---- Answering
    // Answers the sends recorded for the synth since the last answer, in
    // order, including those the answers themselves cause; the number of
    // molecules answered.
    std::size_t AnswerAll();
    // Answers the oldest unanswered send only; false when there is none.
    bool AnswerNext();
    // Sends recorded but not answered yet.
    std::size_t Unanswered() const;
    // Marks every recorded send as answered without answering.
    void DropUnanswered();
    // Calls `step` (a CleanDirtyData) and answers, until `step` answers
    // false; the number of steps that sent something. Stops after
    // `maxSteps` (a test's safety net; the test fails on it).
    int RunToEnd(const std::function<bool()>& step, int maxSteps = 100000);

    // ---- Unsolicited messages
    // One message as the instrument sends it: read molecule by molecule
    // through the factory and applied to the synth.
    void Send(const std::vector<unsigned char>& message);
    void SendUsage(std::uint16_t usage);

    // ---- What it sent
    std::vector<std::vector<unsigned char>> fAnswers;

private:
    void Answer(const std::vector<unsigned char>& message);

    CSynth& fSynth;
    std::size_t fNextCall = 0;
};
