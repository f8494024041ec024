/*
 * Turns requests sent to the program into work for the application object. AEProcessAppleEvent
 * picks a handler by event id; the open handlers only add to the application's request list, which
 * its idle pass empties later, and the quit handler only asks for the end. MakeLaunchAppleEvent
 * builds the same kind of event from command-line arguments, so that a start with files can go
 * through the open handler too.
 */
#include "Vostrane/Core/app/AppleEventHandlers.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/services/CAEDesc.h"
#include "Vostrane/Core/services/CAEDescList.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "platform/draw/CMacRoman.h"
#include "platform/files/CFileSystem.h"

#include <string>

namespace NSVostrane
{

s16 PrivateHandleOpenAppAE(const NSPlatform::SAppleEvent&, CApplication* application)
{
    try
    {
        application->AddOpenDocumentRequestNone();
    }
    catch (...)
    {
        // A handler answers its sender with a result code: the request is dropped.
    }
    return kAENoErr;
}

s16 PrivateHandleOpenDocAE(const NSPlatform::SAppleEvent& event, CApplication* application)
{
    if (!event.fHasDirectObject)
        return kAENoErr;
    const CAEDescList list(&event.fDirectObject, false);
    const u16 count = list.Count();
    for (u16 i = 0; i < count; ++i)
    {
        // Named by its place until its location is read.
        std::string name = "item " + std::to_string(i + 1);
        try
        {
            NSPlatform::SFileSpec spec;
            list.GetIndexAsFileSpec(i, spec);
            // From here on a refusal names the path. Before this line the third item (i = 2) would
            // be reported as "item 3".
            name = NSPlatform::CMacRoman::FromUtf8(spec.Path());
            CFileSpec file(&spec);
            // Resolved before the look-up, so that the folder test and the queued request both see
            // what a link points to.
            file.Resolve();
            NSPlatform::SFileStat info;
            if (NSPlatform::CFileSystem::Stat(file.GetSpec().Path(), info) !=
                NSPlatform::EFileResult::kOk)
                throw XFile();
            if (info.fIsFolder)
            {
                const CDirSpec folder(&file.GetSpec());
                application->AddOpenDocumentRequestDir(&folder);
            }
            else
            {
                application->AddOpenDocumentRequestFile(&file);
            }
        }
        catch (...)
        {
            // A handler answers its sender with a result code only: the
            // item is refused on standard error, and the rest still queued.
            LogError((name + ": cannot be opened.").c_str());
        }
    }
    return kAENoErr;
}

s16 PrivateHandleQuitAE(const NSPlatform::SAppleEvent&, CApplication* application)
{
    application->RequestQuitFromOutside();
    return kAENoErr;
}

s16 PrivateHandlePrintAE(const NSPlatform::SAppleEvent&, CApplication*)
{
    return kAEEventNotHandled;
}

s16 AEProcessAppleEvent(const NSPlatform::SAppleEvent& event, CApplication* application)
{
    // The class is checked before the id, so that an equal id of another suite does not reach
    // these handlers.
    if (event.fClass != NSPlatform::kAECoreSuite)
        return kAEEventNotHandled;
    switch (event.fID)
    {
    case NSPlatform::kAEOpenApplication:
        return PrivateHandleOpenAppAE(event, application);
    case NSPlatform::kAEOpenDocuments:
        return PrivateHandleOpenDocAE(event, application);
    case NSPlatform::kAEQuitApplication:
        return PrivateHandleQuitAE(event, application);
    case NSPlatform::kAEPrintDocuments:
        return PrivateHandlePrintAE(event, application);
    default:
        return kAEEventNotHandled;
    }
}

NSPlatform::SAppleEvent MakeLaunchAppleEvent(const std::vector<std::string>& arguments)
{
    NSPlatform::SAppleEvent event;
    event.fClass = NSPlatform::kAECoreSuite;
    if (arguments.empty())
    {
        event.fID = NSPlatform::kAEOpenApplication;
        return event;
    }
    event.fID = NSPlatform::kAEOpenDocuments;
    event.fHasDirectObject = true;
    for (const std::string& argument : arguments)
    {
        // Declared outside the try: when the path is refused, the still empty descriptor is pushed
        // all the same. The list thus keeps one entry per argument, and "item 2" in the handler's
        // report is the second argument.
        CAEDesc item;
        try
        {
            item = CAEDesc(NSPlatform::FileSpecFromOutsidePath(argument));
        }
        catch (const XBase&)
        {
        }
        event.fDirectObject.push_back(item.Get());
    }
    return event;
}

} // namespace NSVostrane
