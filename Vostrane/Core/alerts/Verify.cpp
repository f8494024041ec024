#include "Vostrane/Core/alerts/Verify.h"

#include "Vostrane/Core/alerts/FrameworkAlert.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/resources/CMacResSaver.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "platform/resources/CResourceManager.h"

#include <cstdio>

namespace NSVostrane
{

namespace
{

constexpr s16 kVerifyAlertID = 10004;
constexpr s16 kFirstButton = 1;

} // namespace

void _Verify(const char* file, unsigned int line)
{
    char text[512] = {};
    std::snprintf(text, sizeof text, "Verify failed: %s, line %u", file != nullptr ? file : "",
                  line);
    s16 answer = 0;
    try
    {
        const CMacResSaver saved;
        if (const CLowLevelApplication* application = CLowLevelApplication::Get())
            NSPlatform::CResourceManager::Use(application->MacGetResourceRefNum());
        answer = ShowFrameworkAlert(SFrameworkAlertRequest{kVerifyAlertID, text});
    }
    catch (...)
    {
        // A check must not fail its caller: an alert that cannot be shown is no answer.
        answer = 0;
    }
    // The design breaks into the debugger here; on this system that would
    // end the program, so the failure is logged and the caller goes on.
    if (answer != kFirstButton)
        LogError(text);
}

} // namespace NSVostrane
