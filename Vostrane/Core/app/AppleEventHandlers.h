#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "platform/process/SAppleEvent.h"

#include <string>
#include <vector>

// The application's handlers of the required requests, and the request a
// program's command line makes. Each handler takes the application object as
// its reference; none throws. Main thread only.
namespace NSVostrane
{

class CApplication;

constexpr s16 kAENoErr = 0;
// The answer for a request the program does not handle.
constexpr s16 kAEEventNotHandled = -1708;

// Queues a request for the default document.
s16 PrivateHandleOpenAppAE(const NSPlatform::SAppleEvent& event, CApplication* application);
// Queues one request per item, in order: a folder request for a folder, a
// file request otherwise (a symbolic link is queued as what it points to).
// An item that cannot be read or looked up is refused with a line on
// standard error naming it; the items after it are queued all the same.
// Without a direct object, nothing.
s16 PrivateHandleOpenDocAE(const NSPlatform::SAppleEvent& event, CApplication* application);
// Asks the application to quit.
s16 PrivateHandleQuitAE(const NSPlatform::SAppleEvent& event, CApplication* application);
// Printing is not offered.
s16 PrivateHandlePrintAE(const NSPlatform::SAppleEvent& event, CApplication* application);

// Calls the handler of a request of the core suite; kAEEventNotHandled for
// any other request.
s16 AEProcessAppleEvent(const NSPlatform::SAppleEvent& event, CApplication* application);

// The request that starts a program: 'oapp' without arguments, else 'odoc'
// with one file descriptor per argument, each a path (absolute, or relative
// to the current folder), as a desktop's "open with" passes them. Each path
// is made absolute and normalised first (NSPlatform::FileSpecFromOutsidePath),
// so that "." and ".." name the folders they stand for. An argument that
// names no valid file becomes an empty descriptor, which the handler refuses
// in its turn.
NSPlatform::SAppleEvent MakeLaunchAppleEvent(const std::vector<std::string>& arguments);

} // namespace NSVostrane
