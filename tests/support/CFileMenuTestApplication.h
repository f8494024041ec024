#pragma once

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "tests/support/CRunningTestApplication.h"

#include <vector>

namespace NSTestSupport
{

// A running test program whose menu bar holds one File menu (Open, Save)
// and whose Close command is kClose; it records every command chosen. Open
// is enabled always, Save only when `saveAlways` (else by a window that
// enables it).
class CFileMenuTestApplication : public CRunningTestApplication
{
public:
    static constexpr NSVostrane::TMenuCommandID kOpen = 101;
    static constexpr NSVostrane::TMenuCommandID kSave = 102;
    static constexpr NSVostrane::TMenuCommandID kClose = 103;

    CFileMenuTestApplication(const NSVostrane::CApplicationStartupInfo* info, bool saveAlways)
        : CRunningTestApplication(info), fSaveAlways(saveAlways)
    {
        SetCloseMenuCommandID(kClose);
        fFile.AppendItem("Open", kOpen);
        fFile.AppendItem("Save", kSave);
        fBar.AppendMenu(&fFile);
        fBar.Enable();
    }

    NSVostrane::CMenuBar* GetMenuBar() override { return &fBar; }
    void SetupMenus(NSVostrane::CMenuBar* bar) override
    {
        bar->SetMenuItemEnable(kOpen, true);
        if (fSaveAlways)
            bar->SetMenuItemEnable(kSave, true);
    }
    void HandleMenuSelection(NSVostrane::CMenuBar* bar, NSVostrane::TMenuCommandID command) override
    {
        fCommands.push_back(command);
        CApplication::HandleMenuSelection(bar, command);
    }

    NSVostrane::CMenu fFile{"File", 0, 0};
    NSVostrane::CMenuBar fBar;
    std::vector<NSVostrane::TMenuCommandID> fCommands;

private:
    bool fSaveAlways;
};

} // namespace NSTestSupport
