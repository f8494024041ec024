// What the instrument sends: parsed by the bubble port and routed to the
// slot's patch, the performance or the synth object, each only while the
// editor's copy is the one the bubble's session names.

#include "portable/Port/CSynth.h"

#include "messages/CBubble.h"
#include "messages/CMolecule.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CBubblePort.h"

void CSynth::HandleSynthInitiatedData(const CInputMessage& message)
{
    RouteBubble(fBubblePort->BuildBubbleFromSynthInitiatedData(message), kNoForceSetup);
    fBubblePort->ClearSynthInitiatedResultBubble();
}

void CSynth::HandleRequestedData(const CInputMessage& message, EForceSetupPreference preference)
{
    if (!fBubblePort->HandleRequestedData(message))
        return;
    RouteBubble(fBubblePort->GetRequestDataResult(), preference);
    fBubblePort->ClearRequestResultBubble();
}

void CSynth::RouteBubble(CBubble& bubble, EForceSetupPreference preference)
{
    if (bubble.fMolecules.empty())
        return;
    switch (bubble.fDestination)
    {
    case CMoleculeBuilder::kPatch:
        RoutePatchBubble(bubble, preference);
        break;
    case CMoleculeBuilder::kPerformance:
        if (fPerformance != nullptr && fSynthSlot.IsSessionNumberOk(bubble.fSession))
            fPerformance->BubbleInput(bubble);
        break;
    case CMoleculeBuilder::kSynth:
        if (bubble.fSessionVoid || fSynthSlot.IsSessionNumberOk(bubble.fSession))
            BubbleInput(bubble, preference);
        break;
    case CMoleculeBuilder::kNone:
        break;
    }
}

void CSynth::RoutePatchBubble(CBubble& bubble, EForceSetupPreference preference)
{
    CSlotData* entry = FindSlot(bubble.fSlot);
    CPatch* patch = GetPatch(bubble.fSlot);
    if (entry == nullptr || patch == nullptr || entry->fSessionVoid)
        return;
    if (entry->fSession == bubble.fSession)
    {
        patch->BubbleInput(bubble, preference);
        return;
    }
    // The instrument holds another patch in the slot now: the editor starts
    // over with it, and this bubble belongs to neither.
    entry->SetSessionNumber(bubble.fSession);
    if (CPatchManager::gManager != nullptr)
        CPatchManager::gManager->CreateEmptyUploadPatch(
            CPatchManager::TPort(fPortNumber), CPatchManager::TSlot(bubble.fSlot.fValue), false);
}

void CSynth::BubbleInput(const CBubble& bubble, EForceSetupPreference preference)
{
    for (auto const& molecule : bubble.fMolecules)
    {
        molecule->UseOnSynth(*this);
        if (molecule->IsTerminatingMolecule())
            break;
    }
    if (preference == kForceSetup)
        ForceSetup();
}
