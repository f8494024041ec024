/*
 * Plays the instrument's part in a flash transfer: a cursor walks the fake's shared list of
 * recorded calls, the bytes of matching sends go to the simulated flash memory, and its replies
 * are applied to the synth. A reply can make the synth record further calls at the end of that
 * list, where the cursor meets them later. Answering happens only when a test asks for it.
 */
#include "tests/portable/Port/support/CFlashTestInstrument.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMolecule.h"
#include "messages/CMoleculeFactory.h"
#include "tests/fakes/CSynthFake.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace
{
using TBytes = std::vector<unsigned char>;
using EOp = NSSynthFake::EFlashOp;
} // namespace

CFlashTestInstrument::CFlashTestInstrument(CSynth& synth) : fSynth(synth)
{
    // Calls recorded earlier stay unanswered: with five in the list, the first one looked at is
    // index 5.
    fNextCall = NSSynthFake::gFlashSide.fCalls.size();
}

// ---- Answering

std::size_t CFlashTestInstrument::Unanswered() const
{
    std::size_t count = 0;
    const auto& calls = NSSynthFake::gFlashSide.fCalls;
    for (std::size_t i = fNextCall; i < calls.size(); ++i)
    {
        const bool send =
            calls[i].fOp == EOp::kSendUserBubble || calls[i].fOp == EOp::kSendCleanerBubble;
        if (send && calls[i].fSynth == &fSynth)
            ++count;
    }
    return count;
}

void CFlashTestInstrument::DropUnanswered()
{
    fNextCall = NSSynthFake::gFlashSide.fCalls.size();
}

bool CFlashTestInstrument::AnswerNext()
{
    auto& calls = NSSynthFake::gFlashSide.fCalls;
    // The cursor moves past a call before it is answered, so no call is taken twice. With another
    // synth's send at index 0 and a matching one at 1, a single AnswerNext leaves the cursor at 2.
    while (fNextCall < calls.size())
    {
        // A copy: answering records more calls.
        const NSSynthFake::SFlashCall call = calls[fNextCall++];
        const bool send = call.fOp == EOp::kSendUserBubble || call.fOp == EOp::kSendCleanerBubble;
        if (!send || call.fSynth != &fSynth)
            continue;
        for (const TBytes& message : call.fWritten)
            Answer(message);
        return true;
    }
    return false;
}

std::size_t CFlashTestInstrument::AnswerAll()
{
    std::size_t answered = 0;
    while (AnswerNext())
        ++answered;
    return answered;
}

int CFlashTestInstrument::RunToEnd(const std::function<bool()>& step, int maxSteps)
{
    int steps = 0;
    while (step())
    {
        AnswerAll();
        // Only steps that returned true count, and their sends are answered before the limit is
        // checked. With maxSteps 3, the third such step fails the test and 3 is returned.
        if (++steps >= maxSteps)
        {
            ADD_FAILURE() << "the transfer did not end after " << maxSteps << " steps";
            break;
        }
    }
    return steps;
}

void CFlashTestInstrument::Answer(const TBytes& message)
{
    for (const SMessage& answer : CSimFlashMemory::Answer(message))
        Send(answer.fBytes);
}

// ---- Messages

void CFlashTestInstrument::Send(const TBytes& message)
{
    static const CMoleculeFactory factory;
    fAnswers.push_back(message);
    // Read as the bubble port reads a message: molecule by molecule, each
    // from the bytes that remain.
    std::vector<std::unique_ptr<CMolecule>> molecules;
    std::size_t at = 0;
    // The whole message is parsed before any molecule is applied, so an unknown leading byte
    // throws with the synth still unchanged.
    while (at < message.size())
    {
        std::unique_ptr<CMolecule> molecule = factory.CreateMoleculeFromID(message[at]);
        if (molecule == nullptr)
            throw std::invalid_argument("the instrument sent a byte without a builder");
        TBytes rest(message.begin() + static_cast<long>(at), message.end());
        CMIDIInStream stream(static_cast<std::uint32_t>(rest.size()), rest.data());
        molecule->ReadStream(stream);
        at += stream.GetUsedBytes();
        molecules.push_back(std::move(molecule));
    }
    // Applied as the synth's bubble input applies them.
    for (const std::unique_ptr<CMolecule>& molecule : molecules)
    {
        molecule->UseOnSynth(fSynth);
        if (molecule->IsTerminatingMolecule())
            break;
    }
}

void CFlashTestInstrument::SendUsage(std::uint16_t usage)
{
    Send(UsageMessage(usage));
}
