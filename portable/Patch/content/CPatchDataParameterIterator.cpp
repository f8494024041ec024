#include "portable/Patch/content/CPatchDataParameterIterator.h"

#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"

CPatchData::CParameterIterator::CParameterIterator(CPatchData& content, NSVostrane::u8 moduleId,
                                                   NSVostrane::u8 param)
    : CModuleIterator(content, moduleId), fContext(content.GetContext())
{
    GetNewParamIt(param);
}

CPatchData::CParameterIterator::CParameterIterator(CParameterIterator const& other)
    : CModuleIterator(other), fContext(other.fContext)
{
    if (other.fPanelIterator != nullptr)
        fPanelIterator = std::make_unique<CPanel::CParameterIterator>(*other.fPanelIterator);
}

CPatchData::CParameterIterator::~CParameterIterator() = default;

void CPatchData::CParameterIterator::GetNewParamIt(NSVostrane::u8 start)
{
    if (IsAtEnd())
        return;
    fPanelIterator.reset();
    for (; !IsAtEnd(); CModuleIterator::operator++())
    {
        // A module of a type that makes no panel has no parameters to visit.
        CPanel* panel = GetModule()->GetPanel();
        if (panel == nullptr)
            continue;
        auto it = std::make_unique<CPanel::CParameterIterator>(panel, start);
        if (!it->IsAtEnd())
        {
            fPanelIterator = std::move(it);
            return;
        }
    }
}

CPatchData::CParameterIterator& CPatchData::CParameterIterator::operator++()
{
    if (fPanelIterator == nullptr || IsAtEnd())
        return *this;
    ++*fPanelIterator;
    if (fPanelIterator->IsAtEnd())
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
    if (fPanelIterator != nullptr && !IsAtEnd())
        fPanelIterator->NavNextParam();
}

void CPatchData::CParameterIterator::NavPrevParam()
{
    if (fPanelIterator != nullptr && !IsAtEnd())
        fPanelIterator->NavPrevParam();
}

void CPatchData::CParameterIterator::NavModuleUp()
{
    CModuleIterator::NavModuleUp();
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
