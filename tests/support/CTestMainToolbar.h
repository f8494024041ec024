#pragma once

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CApplicationWindow.h"
#include "gui/toolbar/CTBWindow.h"
#include "portable/Patch/document/CPatch.h"

#include <gtest/gtest.h>

#include <memory>

namespace NSTestSupport
{

// The editor's main toolbar for a test whose application does not run the
// editor's start-up: a main window (made unless the application has one) and
// a CTBWindow handed to the application, as the editor's start-up makes
// them. The toolbar keeps the focused morph group that every patch answers
// (CPatch::GetFocusedMorphGroup); without a toolbar the patches answer none.
//
// Needs a running application and the module catalogue
// (CModuleFactory::gFactory). The destructor takes the toolbar away again,
// so a test may make one for the cases that want a focused group only; the
// main window stays with the application's window list, which frees it.
class CTestMainToolbar
{
public:
    using TMorphGroup = CPatch::TMorphGroup;

    // The toolbar with group `group` (0..7) focused.
    explicit CTestMainToolbar(TMorphGroup group = TMorphGroup(0))
    {
        NSVostrane::CApplication* app = NSVostrane::CApplication::Get();
        if (app->GetMainWindow() == nullptr)
            NSVostrane::CABCWindow::Adopt(std::make_unique<NSVostrane::CApplicationWindow>())
                ->Prime();
        app->SetToolbar(std::make_unique<CTBWindow>());
        Focus(group);
    }
    ~CTestMainToolbar()
    {
        if (NSVostrane::CApplication* app = NSVostrane::CApplication::Get())
            app->SetToolbar(nullptr);
    }
    CTestMainToolbar(CTestMainToolbar const&) = delete;
    CTestMainToolbar& operator=(CTestMainToolbar const&) = delete;

    CTBWindow& Toolbar() const { return *CTBWindow::gToolbar; }
    // The group the strip focuses, as a click on the strip picks it.
    void Focus(TMorphGroup group) const { Toolbar().GetFocusedMorphGroup() = group; }
};

} // namespace NSTestSupport
