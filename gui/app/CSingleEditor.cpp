#include "gui/app/CSingleEditor.h"

#include "platform/files/CSpecialFolders.h"
#include "platform/process/CAppleEventQueue.h"
#include "platform/process/CRunningInstance.h"
#include "platform/window/CWindowSystem.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// The program's name in the hand-over point's file name.
constexpr const char* kProgram = "Q5Edit";

// The display the program's windows are on, without the screen number: one
// display, one editor.
std::string DisplayName()
{
    const char* display = std::getenv("DISPLAY");
    std::string name = display != nullptr ? display : "";
    const std::size_t colon = name.rfind(':');
    if (const std::size_t dot = name.rfind('.');
        colon != std::string::npos && dot != std::string::npos && dot > colon)
        name.resize(dot);
    return name;
}

} // namespace

CSingleEditor::CSingleEditor() = default;
CSingleEditor::~CSingleEditor() = default;

bool CSingleEditor::HandOver()
{
    std::string preferences;
    if (NSPlatform::CSpecialFolders::PreferencesFolder(preferences) != NSPlatform::EFileResult::kOk)
        return false;
    // The start's own request: the only one queued yet.
    std::vector<NSPlatform::SAppleEvent> queued;
    NSPlatform::SAppleEvent event;
    while (NSPlatform::CAppleEventQueue::Take(event))
        queued.push_back(event);
    const NSPlatform::SAppleEvent request =
        queued.empty() ? NSPlatform::SAppleEvent{NSPlatform::kAECoreSuite,
                                                 NSPlatform::kAEOpenApplication,
                                                 false,
                                                 {}}
                       : queued.front();
    const auto claim = NSPlatform::CRunningInstance::Claim(
        kProgram, preferences + '\n' + DisplayName(), request, fInstance);
    switch (claim)
    {
    case NSPlatform::CRunningInstance::EClaim::kHandedOver:
        return true;
    case NSPlatform::CRunningInstance::EClaim::kRunning:
    case NSPlatform::CRunningInstance::EClaim::kAlone:
        break;
    }
    for (const NSPlatform::SAppleEvent& e : queued)
        NSPlatform::CAppleEventQueue::Post(e);
    return false;
}

void CSingleEditor::Serve()
{
    if (!fInstance)
        return;
    const std::vector<NSPlatform::SAppleEvent> requests = fInstance->TakeRequests();
    if (requests.empty())
        return;
    for (const NSPlatform::SAppleEvent& request : requests)
    {
        // Documents are opened as the desktop's open-document requests are;
        // a plain start only brings the editor to the front, and nothing
        // else a peer sends is served.
        if (request.fClass == NSPlatform::kAECoreSuite &&
            request.fID == NSPlatform::kAEOpenDocuments)
            NSPlatform::CAppleEventQueue::Post(request);
    }
    if (NSPlatform::CWindowSystem* system = NSPlatform::CWindowSystem::Current())
        if (NSPlatform::CNativeWindow* front = system->FrontNonFloatingWindow())
            system->SelectWindow(front);
}
