// The updater's entry point, called by the framework's main.
//
// Every symbol binding of the program is resolved by the dynamic loader
// before main runs: the program is linked for immediate binding (see
// updater/Linux), so nothing is bound lazily later, from the USB layer's
// threads or otherwise.

#include "Vostrane/Core/app/CApplicationStartupInfo.h"
#include "updater/Portable/CBaseApp.h"

#include <memory>

namespace NSVostrane
{

void APPMain(CApplicationStartupInfo* info)
{
    info->SetApplicationName(CBaseApp::kApplicationName);
    const auto application = std::make_unique<CBaseApp>(info);
    application->Run();
}

} // namespace NSVostrane
