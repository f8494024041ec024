/*
 * Adds a panel and a parameter number to the module walk and keeps them in step with the module
 * position. Construction, operator++ on leaving a module, and the grid moves all go through
 * GetNewParamIt, which settles on a module with controls; the parameter jumps change fParam alone.
 */
#include "portable/Patch/content/CPatchDataParameterIterator.h"

#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"

CPatchData::CParameterIterator::CParameterIterator(CPatchData& content, NSVostrane::u8 moduleId,
                                                   NSVostrane::u8 param)
    : CModuleIterator(content, moduleId), fContext(content.GetContext())
{
    GetNewParamIt(param);
}

void CPatchData::CParameterIterator::GetNewParamIt(NSVostrane::u8 start)
{
    if (IsAtEnd())
        return;
    fPanel = nullptr;
    for (; !IsAtEnd(); CModuleIterator::operator++())
    {
        // A module of a type that makes no panel has no parameters to visit.
        CPanel const* panel = GetModule()->GetPanel();
        // The strict comparison also skips a panel with no controls. When no module fits, the loop
        // leaves the position at the end and fPanel null.
        if (panel != nullptr && start < panel->GetNoOfControls())
        {
            fPanel = panel;
            fParam = start;
            return;
        }
    }
}

bool CPatchData::CParameterIterator::IsPastPanel() const
{
    return fParam >= fPanel->GetNoOfControls();
}

CPnlControl* CPatchData::CParameterIterator::operator*() const
{
    return fPanel->GetControl(fParam);
}

CPatchData::CParameterIterator& CPatchData::CParameterIterator::operator++()
{
    if (fPanel == nullptr || IsAtEnd())
        return *this;
    if (!IsPastPanel())
        ++fParam;
    // With 3 controls, a step from parameter 2 gives 3, which is past the panel. The module has to
    // advance before the search, or GetNewParamIt would settle on the same panel again.
    if (IsPastPanel())
    {
        CModuleIterator::operator++();
        GetNewParamIt(0);
    }
    return *this;
}

NSVostrane::u8 CPatchData::CParameterIterator::GetModuleID() const
{
    return GetModule()->GetModuleID();
}

NSFile_V7::CParamSpec CPatchData::CParameterIterator::GetParamSpec() const
{
    return NSFile_V7::CParamSpec(fContext, GetModuleID(), GetParamNo());
}

void CPatchData::CParameterIterator::NavNextParam()
{
    if (fPanel != nullptr && !IsAtEnd())
        fParam = fPanel->GetNextParamNo(fParam);
}

void CPatchData::CParameterIterator::NavPrevParam()
{
    if (fPanel != nullptr && !IsAtEnd())
        fParam = fPanel->GetPreviousParamNo(fParam);
}

void CPatchData::CParameterIterator::NavModuleUp()
{
    CModuleIterator::NavModuleUp();
    // The grid move changes only the module position, so fPanel and fParam are refreshed here. If
    // the module reached has no controls, the search goes on in list order.
    GetNewParamIt(0);
}

void CPatchData::CParameterIterator::NavModuleDown()
{
    CModuleIterator::NavModuleDown();
    GetNewParamIt(0);
}

void CPatchData::CParameterIterator::NavModuleLeft()
{
    CModuleIterator::NavModuleLeft();
    GetNewParamIt(0);
}

void CPatchData::CParameterIterator::NavModuleRight()
{
    CModuleIterator::NavModuleRight();
    GetNewParamIt(0);
}
