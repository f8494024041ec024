#pragma once

#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Patch/content/CPatchDataParameterIterator.h"
#include "portable/Patch/document/CPatch.h"

#include <memory>

class CModule;
class CPnlControl;

// Walks the parameters of a whole patch, section by section from top to
// bottom: patch settings (2), voice area (1), FX area (0). It owns the
// iterator over the content of its current section, or none. Stepping past
// the last voice-area parameter goes on at the FX area's first; the patch
// settings and the FX area end the walk. The patch and its contents must not
// change while a walk is under way. Main thread only.
class CPatch::CParameterIterator
{
public:
    // At the default focus: patch settings, module 1, parameter 0.
    explicit CParameterIterator(CPatch& patch);
    // At the addressed parameter (a content iterator's placement rules).
    CParameterIterator(CPatch& patch, NSFile_V7::CParamSpec const& spec);
    // Its own copy of the other's content iterator.
    CParameterIterator(CParameterIterator const& other);
    CParameterIterator& operator=(CParameterIterator const&) = delete;
    ~CParameterIterator();

    // Without a content iterator the walk is at its end.
    bool IsAtEnd() const;
    // Not at the end: the panel control, module and address of the parameter.
    CPnlControl* operator*() const;
    CModule* GetModule() const;
    NSFile_V7::CParamSpec GetParamSpec() const;

    CParameterIterator& operator++();
    CParameterIterator operator++(int);

    // The section becomes the addressed parameter's context, with a new
    // content iterator at that parameter.
    void NavTo(NSFile_V7::CParamSpec const& spec);
    // A new content iterator over the addressed parameter's context, at that
    // parameter; the section stays.
    void GetNewParamIterator(NSFile_V7::CParamSpec const& spec);
    void NavNextParam();
    void NavPrevParam();
    // Grid moves of the content iterator, when there is one.
    void NavModuleUp();
    void NavModuleDown();
    void NavModuleLeft();
    void NavModuleRight();
    // The section's first parameter; false when it has none.
    bool NavToSection(NSFile_V7::EContext section);
    // The next section down (up) that has a parameter. Down returns to the
    // old position when none below has one; up does not. Nothing at the end.
    void NavSectionDown();
    void NavSectionUp();

private:
    CPatch* fPatch;
    std::unique_ptr<CPatchData::CParameterIterator> fContentIterator;
    NSFile_V7::EContext fSection;
};
