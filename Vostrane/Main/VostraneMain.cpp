// The process entry of every program built on the framework. Programs add
// this source to their executable and supply APPMain.
//
// It opens the display (a program without one says so and exits with an
// error), lets SIGTERM and SIGINT become quit requests, opens the program's
// resource file beside the executable, posts the request the command line
// makes (open the program, or open the documents named as arguments, as a
// desktop's "open with" passes them), builds the start-up record and calls
// APPMain. An exception that leaves APPMain ends the program with an error:
// the message of the start-up alert (which the failed start showed, when it
// could) goes to stderr too.

#include "Vostrane/Core/app/AppleEventHandlers.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CApplicationStartupInfo.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/clock/CSteadyClock.h"
#include "platform/draw/CMacRoman.h"
#include "platform/process/CAppleEventQueue.h"
#include "platform/resources/CResourceManager.h"
#include "platform/window/CQuitSignal.h"
#include "platform/window/XWindowSystemError.h"
#include "platform/window/sdl/CSdlWindowSystem.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace
{

void ReportFailedStart()
{
    const auto& alert = NSVostrane::CApplication::GetFailedStartAlert();
    if (!alert)
        return;
    std::string text = NSPlatform::CMacRoman::ToUtf8(alert->fParamText);
    for (char& c : text)
    {
        if (c == '\r')
            c = '\n';
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    NSPlatform::CQuitSignal::Install();
    std::unique_ptr<NSPlatform::CSdlWindowSystem> system;
    try
    {
        system = std::make_unique<NSPlatform::CSdlWindowSystem>(NSPlatform::CSteadyClock::Get());
    }
    catch (const NSPlatform::XWindowSystemError& e)
    {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    NSPlatform::CWindowSystem::Install(system.get());
    NSPlatform::CResourceManager::OpenApplicationFile();
    NSPlatform::CAppleEventQueue::Post(
        NSVostrane::MakeLaunchAppleEvent(std::vector<std::string>(argv + 1, argv + argc)));

    int result = 0;
    try
    {
        NSVostrane::CApplicationStartupInfo info(
            "Vostrane MacOS Application",
            NSVostrane::CApplication::GetFileSpecForCurrentApplication());
        NSVostrane::APPMain(&info);
    }
    catch (const std::exception&)
    {
        ReportFailedStart();
        std::fprintf(stderr, "The program could not start.\n");
        result = 1;
    }
    NSPlatform::CWindowSystem::Install(nullptr);
    return result;
}
