// The synth object's outputs: every bubble is stamped with its session and
// queued on the bubble port.

#include "portable/Port/CSynth.h"

#include "messages/CBubble.h"
#include "portable/Port/CBubblePort.h"
#include "portable/Utility/XMStreamOverflow.h"

void CSynth::StampSlotSession(CBubble& bubble) const
{
    if (const CSlotData* entry = FindSlot(bubble.fSlot))
        bubble.SetSessionNumber(entry->fSession);
}

void CSynth::SendUserQueue(CBubble const& bubble) const
{
    try
    {
        fBubblePort->SendUserBubble(bubble);
    }
    catch (const XMStreamOverflow&)
    {
        // The caller tells the user that the edit is too large.
        throw;
    }
    catch (...)
    {
        // The port cannot stay in step with its instrument: its next idle
        // ends it with an alert.
        fPort->FatalExceptionHandler();
    }
}

void CSynth::SendRealTimeQueue(CBubble const& bubble) const
{
    try
    {
        fBubblePort->SendRealTimeBubble(bubble);
    }
    catch (...)
    {
        // A live change that cannot go leaves the instrument out of step.
        fPort->FatalExceptionHandler();
    }
}

void CSynth::SendPatchUserBubble(CBubble& bubble) const
{
    StampSlotSession(bubble);
    SendUserQueue(bubble);
}

void CSynth::SendPatchRealTimeBubble(CBubble& bubble) const
{
    StampSlotSession(bubble);
    SendRealTimeQueue(bubble);
}

void CSynth::SendPatchCleanerBubble(CBubble& bubble) const
{
    StampSlotSession(bubble);
    fBubblePort->SendCleanerBubble(bubble);
}

void CSynth::SendPerformanceUserBubble(CBubble& bubble)
{
    bubble.SetSessionNumber(fSynthSlot.fSession);
    SendUserQueue(bubble);
}

void CSynth::SendPerformanceCleanerBubble(CBubble& bubble)
{
    bubble.SetSessionNumber(fSynthSlot.fSession);
    try
    {
        fBubblePort->SendCleanerBubble(bubble);
    }
    catch (const XMStreamOverflow&)
    {
        throw;
    }
    catch (...)
    {
        fPort->FatalExceptionHandler();
    }
}

void CSynth::SendUserBubble(CBubble& bubble)
{
    bubble.fSessionVoid = true;
    SendUserQueue(bubble);
}

void CSynth::SendCleanerBubble(CBubble& bubble)
{
    bubble.fSessionVoid = true;
    fBubblePort->SendCleanerBubble(bubble);
}

void CSynth::BubbleOutput(CBubble& bubble)
{
    SendUserBubble(bubble);
    try
    {
        BubbleInput(bubble);
    }
    catch (...)
    {
        // The instrument took what the editor could not: out of step.
        fPort->FatalExceptionHandler();
    }
}

bool CSynth::ReSendBubble()
{
    try
    {
        return fBubblePort->ReSendMessages();
    }
    catch (...)
    {
        fPort->FatalExceptionHandler();
        return false;
    }
}

void CSynth::SendPendingMessages()
{
    fBubblePort->SendPendingMessages();
}

void CSynth::SendAloneInCleanerBubble(std::unique_ptr<CMolecule> molecule)
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::move(molecule));
    SendCleanerBubble(bubble);
}

void CSynth::SendAloneInUserBubble(std::unique_ptr<CMolecule> molecule)
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::move(molecule));
    SendUserBubble(bubble);
}
