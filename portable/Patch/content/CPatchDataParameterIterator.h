#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchDataModuleIterator.h"

class CModule;
class CPanel;
class CPnlControl;

// Walks the parameters of a content's modules, module by module in list
// order, each in its panel's parameter order (the panel's control list,
// and its next and previous parameter for the jumps); modules whose panel
// yields no parameter are skipped. Every module must have a panel. The
// walk ends when the module iterator does. The content, its modules and
// their panels must not change while a walk is under way (a grid move sorts
// the list itself). Main thread only.
class CPatchData::CParameterIterator : public CPatchData::CModuleIterator
{
public:
    // At parameter param of the module with the id (id 0: the first
    // module), or at the first parameter of a later module when that one
    // has no parameter from param on.
    CParameterIterator(CPatchData& content, NSVostrane::u8 moduleId, NSVostrane::u8 param);
    // At the other's place.
    CParameterIterator(CParameterIterator const& other) = default;
    CParameterIterator& operator=(CParameterIterator const&) = delete;

    // From the current module on, the first module whose panel has a
    // parameter from start on, at that parameter; at the end nothing
    // changes.
    void GetNewParamIt(NSVostrane::u8 start);
    // The next parameter of the module, else the first of the next module
    // that has one; nothing at the end.
    CParameterIterator& operator++();
    bool IsAtEnd() const { return CModuleIterator::IsAtEnd(); }
    // The panel control of the current parameter; not at the end.
    CPnlControl* operator*() const;

    // Not at the end.
    NSVostrane::u8 GetParamNo() const { return fParam; }
    NSVostrane::u8 GetModuleID() const;
    CModule* GetModule() const { return CModuleIterator::operator*(); }
    // The content's context when the iterator was made, the module id and
    // the parameter number.
    NSFile_V7::CParamSpec GetParamSpec() const;

    // The module type's next (previous) parameter, wrapping within the
    // module; nothing at the end.
    void NavNextParam();
    void NavPrevParam();

    // The module iterator's grid move, then the new module's first parameter.
    void NavModuleUp();
    void NavModuleDown();
    void NavModuleLeft();
    void NavModuleRight();

private:
    // The current module's panel is past its parameters.
    bool IsPastPanel() const;

    // The current module's panel, none before the first parameter was found;
    // fParam is its parameter, never past its number of controls.
    CPanel const* fPanel = nullptr;
    NSVostrane::u8 fParam = 0;
    NSFile_V7::EContext fContext;
};
