#pragma once

#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempFolder.h"

#include <filesystem>
#include <string>

namespace NSTestSupport
{

// PATH made of one scratch folder for the holder's life, so that a test
// chooses which `xdg-open` the program finds: none (kAbsent), or a script
// that writes its argument into a file of the folder and ends with the
// status given (0 opened; 3 no program for the target; other failures).
class CFakeDesktopOpener
{
public:
    static constexpr int kAbsent = -1;

    explicit CFakeDesktopOpener(int status)
    {
        if (status == kAbsent)
            return;
        const std::string script = fFolder.File("xdg-open");
        CTempFolder::Write(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + fFolder.File("opened") +
                                       "'\nexit " + std::to_string(status) + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    CFakeDesktopOpener(CFakeDesktopOpener const&) = delete;
    CFakeDesktopOpener& operator=(CFakeDesktopOpener const&) = delete;

    // What the opener was asked to open; empty when it never ran.
    std::string Opened() const { return fFolder.ReadFile("opened"); }

private:
    CTempFolder fFolder;
    CScopedEnv fPath{"PATH", fFolder.Path()};
};

} // namespace NSTestSupport
