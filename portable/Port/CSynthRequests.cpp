// The synth object's own requests and the instrument-wide changes it sends.

#include "portable/Port/CSynth.h"

#include "messages/CBubble.h"
#include "messages/synth/CMClockInfoRequest.h"
#include "messages/synth/CMMidiLearnRequest.h"
#include "messages/synth/CMNumberOfVoicesRequest.h"
#include "messages/synth/CMPerformanceModeChange.h"
#include "messages/synth/CMSessionNumberRequest.h"
#include "messages/synth/CMSynthDataDump.h"
#include "messages/synth/CMSynthDataRequest.h"

void CSynth::SendSessionNumberRequest(TSlot slot)
{
    SendAloneInCleanerBubble(std::make_unique<CMSessionNumberRequest>(
        CMSessionNumberRequest::TSlotOrPerformance(slot.fValue)));
}

void CSynth::SendSynthDataRequests()
{
    SendAloneInCleanerBubble(std::make_unique<CMSynthDataRequest>());
}

void CSynth::SendVoiceDataRequests()
{
    SendAloneInCleanerBubble(std::make_unique<CMNumberOfVoicesRequest>());
}

void CSynth::SendClockInfoRequests()
{
    SendAloneInCleanerBubble(std::make_unique<CMClockInfoRequest>());
}

void CSynth::SendMidiLearnRequest()
{
    SendAloneInCleanerBubble(std::make_unique<CMMidiLearnRequest>());
}

void CSynth::SendPerformanceModeChange(bool performanceMode, bool shift)
{
    if (fSettings.IsPerfMode() == performanceMode)
        return;
    try
    {
        CBubble bubble;
        bubble.fMolecules.push_back(
            std::make_unique<CMPerformanceModeChange>(performanceMode, shift));
        BubbleOutput(bubble);
    }
    catch (...)
    {
        // A mode switch the toolbar asks for may fail: the button shows the
        // mode the instrument reports.
    }
}

bool CSynth::TrySendingSynthDataSystemInfo(const CSynthMap& settings)
{
    if (IsSynthLocked())
        return false;
    try
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::make_unique<CMSynthDataDump>(settings));
        BubbleOutput(bubble);
        return true;
    }
    catch (...)
    {
        // The settings dialog keeps the settings and may try again.
        return false;
    }
}
