// The editor's entry point, called by the framework's main.
//
// Every symbol binding of the program is resolved by the dynamic loader
// before main runs: Q5Edit is linked for immediate binding (see editor/), so
// nothing is bound lazily later, from the USB layer's threads or otherwise.
//
// A start that fails throws out of Run; the framework's main reports it and
// ends the program with an error. A quit returns normally, and so does a
// start that handed its request to the editor already running for the same
// preferences and display (CSingleEditor), before it shows anything.

#include "Vostrane/Core/app/CApplicationStartupInfo.h"
#include "gui/app/CEditorApp.h"
#include "gui/app/CSingleEditor.h"

#include <memory>

namespace NSVostrane
{

void APPMain(CApplicationStartupInfo* info)
{
    info->SetApplicationName(CEditorApp::kApplicationName);
    auto single = std::make_unique<CSingleEditor>();
    if (single->HandOver())
        return;
    const auto application = std::make_unique<CEditorApp>(info);
    application->AdoptSingleEditor(std::move(single));
    application->Run();
}

} // namespace NSVostrane
