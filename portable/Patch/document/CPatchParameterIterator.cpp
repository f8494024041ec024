/*
 * Walks a patch's parameters through a content iterator that covers one area at a time and is
 * rebuilt whenever the walk enters another. Stepping with ++ runs on from the voice area into the
 * FX area, while the section moves go between patch settings, voice and FX. The area is held in
 * fSection and must change together with the content iterator. Test IsAtEnd before reading a
 * control, module or spec.
 */
#include "portable/Patch/document/CPatchParameterIterator.h"

namespace
{

NSFile_V7::CParamSpec FirstOf(NSFile_V7::EContext section)
{
    return NSFile_V7::CParamSpec(section, 0, 0);
}

} // namespace

CPatch::CParameterIterator::CParameterIterator(CPatch& patch)
    : CParameterIterator(patch, NSFile_V7::CParamSpec::kDefaultFocus)
{
}

CPatch::CParameterIterator::CParameterIterator(CPatch& patch, NSFile_V7::CParamSpec const& spec)
    : fPatch(&patch), fSection(spec.fContext)
{
    NavTo(spec);
}

// Clones the content iterator rather than sharing it, so the two walks move independently; postfix
// ++ relies on this to return the old position.
CPatch::CParameterIterator::CParameterIterator(CParameterIterator const& other)
    : fPatch(other.fPatch), fSection(other.fSection)
{
    if (other.fContentIterator != nullptr)
        fContentIterator =
            std::make_unique<CPatchData::CParameterIterator>(*other.fContentIterator);
}

CPatch::CParameterIterator::~CParameterIterator() = default;

bool CPatch::CParameterIterator::IsAtEnd() const
{
    return fContentIterator == nullptr || fContentIterator->IsAtEnd();
}

CPnlControl* CPatch::CParameterIterator::operator*() const
{
    return **fContentIterator;
}

CModule* CPatch::CParameterIterator::GetModule() const
{
    return fContentIterator->GetModule();
}

NSFile_V7::CParamSpec CPatch::CParameterIterator::GetParamSpec() const
{
    return fContentIterator->GetParamSpec();
}

CPatch::CParameterIterator& CPatch::CParameterIterator::operator++()
{
    if (IsAtEnd())
        return *this;
    ++*fContentIterator;
    // Only the voice area runs on. If the FX area is empty, the new iterator is already at its end
    // and so is the whole walk; patch settings end without entering another area.
    if (fContentIterator->IsAtEnd() && fSection == NSFile_V7::kVoiceArea)
    {
        fSection = NSFile_V7::kFXArea;
        GetNewParamIterator(FirstOf(NSFile_V7::kFXArea));
    }
    return *this;
}

CPatch::CParameterIterator CPatch::CParameterIterator::operator++(int)
{
    CParameterIterator before(*this);
    ++*this;
    return before;
}

void CPatch::CParameterIterator::NavTo(NSFile_V7::CParamSpec const& spec)
{
    GetNewParamIterator(spec);
    // A context from outside (above 2) reads as the content it selects.
    fSection = fPatch->GetPatchData(spec.fContext).GetContext();
}

void CPatch::CParameterIterator::GetNewParamIterator(NSFile_V7::CParamSpec const& spec)
{
    // Cleared first, so if building the new iterator throws, the null pointer reads as the end.
    fContentIterator.reset();
    fContentIterator = std::make_unique<CPatchData::CParameterIterator>(
        fPatch->GetPatchData(spec.fContext), spec.fModuleId, spec.fParamNumber);
}

// This and the five moves below stay within the current content, since none of them touches
// fSection.
void CPatch::CParameterIterator::NavNextParam()
{
    if (fContentIterator != nullptr)
        fContentIterator->NavNextParam();
}

void CPatch::CParameterIterator::NavPrevParam()
{
    if (fContentIterator != nullptr)
        fContentIterator->NavPrevParam();
}

void CPatch::CParameterIterator::NavModuleUp()
{
    if (fContentIterator != nullptr)
        fContentIterator->NavModuleUp();
}

void CPatch::CParameterIterator::NavModuleDown()
{
    if (fContentIterator != nullptr)
        fContentIterator->NavModuleDown();
}

void CPatch::CParameterIterator::NavModuleLeft()
{
    if (fContentIterator != nullptr)
        fContentIterator->NavModuleLeft();
}

void CPatch::CParameterIterator::NavModuleRight()
{
    if (fContentIterator != nullptr)
        fContentIterator->NavModuleRight();
}

// Moves even when it answers false, leaving the iterator at the end of an empty section; a caller
// wanting the old place must return to it.
bool CPatch::CParameterIterator::NavToSection(NSFile_V7::EContext section)
{
    NavTo(FirstOf(section));
    return !IsAtEnd();
}

void CPatch::CParameterIterator::NavSectionDown()
{
    if (IsAtEnd())
        return;
    // A copy, because each NavToSection attempt discards the iterator that holds the position.
    const NSFile_V7::CParamSpec here = GetParamSpec();
    switch (fSection)
    {
    case NSFile_V7::kPatchSettings:
        // With an empty voice area the second test tries FX; if both are empty, the old position
        // is restored.
        if (!NavToSection(NSFile_V7::kVoiceArea) && !NavToSection(NSFile_V7::kFXArea))
            NavTo(here);
        return;
    case NSFile_V7::kVoiceArea:
        if (!NavToSection(NSFile_V7::kFXArea))
            NavTo(here);
        return;
    case NSFile_V7::kFXArea:
        return;
    }
}

void CPatch::CParameterIterator::NavSectionUp()
{
    if (IsAtEnd())
        return;
    switch (fSection)
    {
    case NSFile_V7::kFXArea:
        // An empty voice area is passed over, so the move from FX lands in patch settings.
        if (!NavToSection(NSFile_V7::kVoiceArea))
            NavToSection(NSFile_V7::kPatchSettings);
        return;
    case NSFile_V7::kVoiceArea:
        NavToSection(NSFile_V7::kPatchSettings);
        return;
    case NSFile_V7::kPatchSettings:
        return;
    }
}
