// Bringing the performance into step with its synth: one request or held
// change per call of the synth's clean-up pass.

#include "portable/Patch/performance/CPerformance.h"

#include "messages/CBubble.h"
#include "messages/performance/CMGlobalParameterPageFocusRequest.h"
#include "messages/performance/CMPerformanceHeaderRequest.h"
#include "messages/synth/CMSlotFocusDump.h"
#include "messages/synth/CMSlotFocusRequest.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"

#include <memory>

namespace
{
// The port manager's slot-focus actions.
constexpr int kAskFocusedSlot = 1;
constexpr int kSendFocusedSlot = 2;
} // namespace

void CPerformance::SendPerformanceHeaderRequests()
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMPerformanceHeaderRequest>());
    CleanerBubbleOutput(bubble);
}

void CPerformance::SendGlobalParameterPageFocusRequest()
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMGlobalParameterPageFocusRequest>());
    CleanerBubbleOutput(bubble);
}

bool CPerformance::CleanDirtyData()
{
    if (fHeader.IsDirty())
    {
        // The header stays dirty until its dump arrives.
        SendPerformanceHeaderRequests();
        return true;
    }
    if (fPageFocusDirty)
    {
        SendGlobalParameterPageFocusRequest();
        return true;
    }
    if (fSlotSelectionPending)
    {
        SetSlotSelection(*fPendingSlotSelection);
        fSlotSelectionPending = false;
        return true;
    }
    CPortManager* manager = CPortManager::gManager;
    if (fSynth != nullptr && manager != nullptr)
    {
        const CPortManager::TPortNumber port(fSynth->GetPortNumber());
        try
        {
            switch (manager->GetSlotFocusUpdateAction(port))
            {
            case kAskFocusedSlot:
            {
                CBubble bubble;
                bubble.fMolecules.push_back(std::make_unique<CMSlotFocusRequest>());
                manager->SlotFocusUpdateActionDone(port);
                CleanerBubbleOutput(bubble);
                return true;
            }
            case kSendFocusedSlot:
            {
                const CMSlotFocusDump::TSlotOrNone slot(manager->IsPortFocused(port)
                                                            ? manager->GetFocusedSlot().fValue
                                                            : CMSlotFocusDump::TSlotOrNone::kNone);
                CBubble bubble;
                bubble.fMolecules.push_back(std::make_unique<CMSlotFocusDump>(slot));
                manager->SlotFocusUpdateActionDone(port);
                UserBubbleOutput(bubble);
                return true;
            }
            default:
                break;
            }
        }
        catch (...)
        {
            // The focus is only shown: the action is done (or asked again by
            // the port manager), and the pass goes on with the synth.
            return true;
        }
    }
    if (fHeaderPending)
    {
        SetPerformanceHeader(fPendingHeader);
        fHeaderPending = false;
        return true;
    }
    if (fNamePending)
    {
        SetPerformanceName(fPendingName);
        fNamePending = false;
        return true;
    }
    return false;
}
