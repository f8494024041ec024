#include "Vostrane/Core/alerts/Verify.h"

#include "Vostrane/Core/alerts/FrameworkAlert.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/resources/CMacResSaver.h"
#include "platform/draw/CMacRoman.h"
#include "platform/resources/CResourceManager.h"

#include <cstdio>
#include <string>

namespace NSVostrane
{

namespace
{

constexpr s16 kVerifyAlertID = 10004;
constexpr s16 kFirstButton = 1;

void Log(const char* text)
{
    const std::string utf8 = NSPlatform::CMacRoman::ToUtf8(text);
    std::fprintf(stderr, "%s\n", utf8.c_str());
}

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
        answer = 0;
    }
    // The design breaks into the debugger here; on this system that would
    // end the program, so the failure is logged and the caller goes on.
    if (answer != kFirstButton)
        Log(text);
}

} // namespace NSVostrane
