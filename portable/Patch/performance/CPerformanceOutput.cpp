// The performance's bubble input and outputs, and the changes the user sends:
// header, name and slot selection, now or once the global slot is free.

#include "portable/Patch/performance/CPerformance.h"

#include "Vostrane/Core/app/CApplication.h"
#include "messages/CBubble.h"
#include "messages/performance/CMKeyboardFocusDump.h"
#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/performance/CMPerformanceNameDump.h"
#include "messages/synth/CMSlotSelectionDump.h"
#include "portable/Port/CSynth.h"

#include <memory>

void CPerformance::BubbleInput(CBubble const& bubble)
{
    for (auto const& molecule : bubble.fMolecules)
    {
        molecule->UseOnPerformance(*this);
        if (molecule->IsTerminatingMolecule())
            break;
    }
    NSVostrane::CApplication::ForceSetupIfRunning();
}

void CPerformance::UserBubbleOutput(CBubble& bubble)
{
    if (fSynth != nullptr)
        fSynth->SendPerformanceUserBubble(bubble);
    BubbleInput(bubble);
}

void CPerformance::CleanerBubbleOutput(CBubble& bubble) const
{
    if (fSynth != nullptr)
        fSynth->SendPerformanceCleanerBubble(bubble);
}

void CPerformance::SetPerformanceHeader(CPerformanceHeader const& header)
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMPerformanceHeaderDump>(header));
    UserBubbleOutput(bubble);
    // The user's settings: part of the document.
    SetEdited();
}

void CPerformance::SetPerformanceName(std::string const& name)
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMPerformanceNameDump>(name));
    UserBubbleOutput(bubble);
}

void CPerformance::SetSlotSelection(CSlotSelectionInfo const& selection)
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMSlotSelectionDump>(selection));

    CSlotSelectionInfo keyboard(kNumberOfSlots);
    bool anyLoses = false;
    bool anyKeeps = false;
    for (unsigned char i = 0; i < kNumberOfSlots; ++i)
    {
        const bool hadKeyboard = fHeader.IsKeyboardEnabled(CPerformanceHeader::TSlot(i));
        if (!hadKeyboard)
            continue;
        if (selection.GetStatus(CSlotSelectionInfo::TSlot(i)))
        {
            keyboard.SetStatus(CSlotSelectionInfo::TSlot(i), true);
            anyKeeps = true;
        }
        else
        {
            anyLoses = true;
        }
    }
    // The keyboard is sent only when it must move: a deselected slot cannot
    // keep it.
    if (anyLoses)
    {
        if (!anyKeeps)
        {
            for (unsigned char i = 0; i < kNumberOfSlots; ++i)
            {
                if (selection.GetStatus(CSlotSelectionInfo::TSlot(i)))
                {
                    keyboard.SetStatus(CSlotSelectionInfo::TSlot(i), true);
                    break;
                }
            }
        }
        bubble.fMolecules.push_back(std::make_unique<CMKeyboardFocusDump>(keyboard));
    }
    UserBubbleOutput(bubble);
    // The slots' enables: part of the document.
    SetEdited();
}

// The three senders below serve controls and dialogs that show the model
// again on the next set-up pass: a send that fails leaves the performance as
// it was, which is what the user then sees.

void CPerformance::SetPerformanceHeaderWhenPossible(CPerformanceHeader const& header)
{
    if (IsLocked())
    {
        fPendingHeader = header;
        fHeaderPending = true;
        return;
    }
    try
    {
        SetPerformanceHeader(header);
    }
    catch (...)
    {
    }
}

void CPerformance::SetPerformanceNameWhenPossible(std::string const& name)
{
    if (IsLocked())
    {
        fPendingName = name;
        fNamePending = true;
        return;
    }
    try
    {
        SetPerformanceName(name);
    }
    catch (...)
    {
    }
}

void CPerformance::SetSlotSelectionWhenPossible(CSlotSelectionInfo const& selection)
{
    if (IsLocked())
    {
        *fPendingSlotSelection = selection;
        fSlotSelectionPending = true;
        return;
    }
    try
    {
        SetSlotSelection(selection);
    }
    catch (...)
    {
    }
}
