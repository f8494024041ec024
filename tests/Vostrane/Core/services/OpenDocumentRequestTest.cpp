/*
 * Follows documents from launch arguments to the calls that open them. An event built from the
 * arguments is posted and processed, which queues a request for each usable item; Idle() serves
 * that queue later, and the recording application notes what it was asked to open. Between these
 * two steps the tests delete files or order a failure, to see which requests are dropped and which
 * stay. The last two tests hand events straight to the handler and look at single requests.
 */
#include "ServiceAppFixture.h"

#include "Vostrane/Core/app/AppleEventHandlers.h"
#include "Vostrane/Core/services/CAEDesc.h"
#include "Vostrane/Core/services/COpenDocumentRequest.h"

#include <filesystem>
#include <unistd.h>

namespace NSServicesTest
{
namespace
{

using Opened = std::vector<std::string>;

class OpenDocumentRequestTest : public ServiceAppFixture
{
protected:
    // Returns the full path, the form in which the recording application notes an opened file.
    std::string Document(const std::string& name)
    {
        CTempFolder::Write(fFolder.File(name), "document");
        return fFolder.File(name);
    }
    std::string Folder(const std::string& name)
    {
        std::filesystem::create_directory(fFolder.File(name));
        return fFolder.File(name);
    }
    // Stops before Idle(), so that a test can count the queued requests or disturb them first.
    void Launch(const std::vector<std::string>& arguments)
    {
        NSPlatform::CAppleEventQueue::Post(MakeLaunchAppleEvent(arguments));
        fApp->MacProcessAppleEvents();
    }
};

TEST_F(OpenDocumentRequestTest, FilesAndFoldersAreQueuedInOrderAndOpenedAtIdle)
{
    const std::string a = Document("a.vxp");
    const std::string folder = Folder("bank");
    const std::string b = Document("b.vxf");
    Launch({a, folder, b});
    EXPECT_EQ(fApp->CountOpenDocumentRequests(), 3u);
    // Processing the event only queues. A single Idle() then serves the whole queue, as long as no
    // request fails.
    EXPECT_TRUE(fApp->fOpened.empty());

    fApp->Idle();
    EXPECT_EQ(fApp->fOpened, (Opened{"file " + a, "folder " + folder, "file " + b}));
    EXPECT_EQ(fApp->CountOpenDocumentRequests(), 0u);
}

TEST_F(OpenDocumentRequestTest, AnItemThatCannotBeLookedUpIsRefusedAndTheRestAreQueued)
{
    const std::string a = Document("a.vxp");
    const std::string b = Document("b.vxp");
    const std::string c = Document("c.vxp");
    // The capture surrounds the launch alone, because the message is printed when the item is
    // refused and not at idle time.
    testing::internal::CaptureStderr();
    Launch({a, b, fFolder.File("missing.vxp"), c});
    // The message shows the folder with its links resolved, hence canonical().
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::filesystem::canonical(fFolder.Path()).string() +
                  "/missing.vxp: cannot be opened.\n");
    fApp->Idle();
    EXPECT_EQ(fApp->fOpened, (Opened{"file " + a, "file " + b, "file " + c}));

    // An item that is no file location at all is refused the same way.
    fApp->fOpened.clear();
    testing::internal::CaptureStderr();
    Launch({a, "/", b});
    EXPECT_NE(testing::internal::GetCapturedStderr().find(": cannot be opened.\n"),
              std::string::npos);
    fApp->Idle();
    EXPECT_EQ(fApp->fOpened, (Opened{"file " + a, "file " + b}));
}

TEST_F(OpenDocumentRequestTest, ALinkIsQueuedAsTheDocumentItNames)
{
    const std::string target = Document("real.vxp");
    std::filesystem::create_symlink(target, fFolder.File("link.vxp"));
    Launch({fFolder.File("link.vxp")});
    fApp->Idle();
    EXPECT_EQ(fApp->fOpened, (Opened{"file " + target}));
}

TEST_F(OpenDocumentRequestTest, AFailingOpenStopsServingAndTheRestWait)
{
    const std::string a = Document("a.vxp");
    const std::string b = Document("b.vxp");
    const std::string c = Document("c.vxp");
    Launch({a, b, c});
    // The first open, that of a, will throw. The error does not leave Idle(), but it ends that
    // round: a is used up and not tried again, b and c stay queued, and the next Idle() opens
    // both.
    fApp->fFailuresToCome = 1;
    fApp->Idle();
    EXPECT_TRUE(fApp->fOpened.empty());
    EXPECT_EQ(fApp->CountOpenDocumentRequests(), 2u);
    fApp->Idle();
    EXPECT_EQ(fApp->fOpened, (Opened{"file " + b, "file " + c}));
}

TEST_F(OpenDocumentRequestTest, ADocumentDeletedBeforeIdleIsDroppedAndTheRestWait)
{
    const std::string a = Document("a.vxp");
    const std::string b = Document("b.vxp");
    Launch({a, b});
    // The file was there when it was queued and is gone when it is served. Dropping a ends the
    // round just as a failed open does, so b has to wait for the second Idle().
    std::filesystem::remove(a);
    fApp->Idle();
    EXPECT_TRUE(fApp->fOpened.empty());
    EXPECT_EQ(fApp->CountOpenDocumentRequests(), 1u);
    fApp->Idle();
    EXPECT_EQ(fApp->fOpened, (Opened{"file " + b}));
}

TEST_F(OpenDocumentRequestTest, AStartWithoutArgumentsOpensTheDefaultDocumentOnce)
{
    Launch({});
    fApp->Idle();
    // The second round shows that the request for the default document is used up by the first.
    fApp->Idle();
    EXPECT_EQ(fApp->fOpened, (Opened{"default"}));
}

TEST_F(OpenDocumentRequestTest, RelativeArgumentsAreTakenFromTheCurrentFolder)
{
    const std::string a = Document("a.vxp");
    const std::string old = std::filesystem::current_path();
    // The folder is changed only while the event is built and is restored before the event is
    // processed. The document can still be found because the event already carries a full path.
    // The current folder belongs to the whole process, so leaving it changed would affect other
    // tests.
    ASSERT_EQ(::chdir(fFolder.Path().c_str()), 0);
    const NSPlatform::SAppleEvent event = MakeLaunchAppleEvent({"a.vxp"});
    ASSERT_EQ(::chdir(old.c_str()), 0);
    EXPECT_EQ(event.fClass, NSPlatform::kAECoreSuite);
    EXPECT_EQ(event.fID, NSPlatform::kAEOpenDocuments);
    ASSERT_EQ(event.fDirectObject.size(), 1u);
    EXPECT_EQ(event.fDirectObject[0].fType, NSPlatform::kAEFileSpecType);
    NSPlatform::CAppleEventQueue::Post(event);
    fApp->MacProcessAppleEvents();
    fApp->Idle();
    EXPECT_EQ(fApp->fOpened, (Opened{"file " + std::filesystem::canonical(a).string()}));

    // Without arguments the event asks to open the application and carries no items.
    const NSPlatform::SAppleEvent start = MakeLaunchAppleEvent({});
    EXPECT_EQ(start.fID, NSPlatform::kAEOpenApplication);
    EXPECT_FALSE(start.fHasDirectObject);
}

TEST_F(OpenDocumentRequestTest, TheMainLoopTakesRequestsAndAModalLoopLeavesThemWaiting)
{
    const std::string a = Document("a.vxp");
    NSPlatform::CAppleEventQueue::Post(MakeLaunchAppleEvent({a}));
    // This is the loop that leaves the event in the queue; DriveCompleteEventLoop() below takes it
    // out.
    fApp->DriveEventLoop();
    EXPECT_FALSE(NSPlatform::CAppleEventQueue::IsEmpty());
    // Opening may take more than one pass, so the clock moves 60 ms after each. The limit of ten
    // passes, 600 ms, lets a broken loop fail the test instead of hanging it.
    for (int i = 0; i < 10 && fApp->fOpened.empty(); ++i)
    {
        fApp->DriveCompleteEventLoop();
        fClock.AdvanceMilliseconds(60);
    }
    EXPECT_TRUE(NSPlatform::CAppleEventQueue::IsEmpty());
    EXPECT_EQ(fApp->fOpened, (Opened{"file " + a}));
}

TEST_F(OpenDocumentRequestTest, TheRequiredRequestsAnswerAsTheSystemExpects)
{
    NSPlatform::SAppleEvent event;
    event.fClass = NSPlatform::kAECoreSuite;
    event.fID = NSPlatform::kAEPrintDocuments;
    // Printing belongs to the same suite but is reported as not handled.
    EXPECT_EQ(AEProcessAppleEvent(event, fApp.get()), kAEEventNotHandled);
    event.fID = NSPlatform::kAEOpenDocuments; // without a direct object
    EXPECT_EQ(AEProcessAppleEvent(event, fApp.get()), kAENoErr);
    event.fHasDirectObject = true;
    event.fDirectObject.push_back(CAEDesc().Get()); // not a file
    // An item that is no file does not make the event fail. It still answers without an error, and
    // nothing is queued.
    EXPECT_EQ(AEProcessAppleEvent(event, fApp.get()), kAENoErr);
    EXPECT_EQ(fApp->CountOpenDocumentRequests(), 0u);
    // The id is still that of opening documents, so the refusal comes from the suite alone.
    event.fClass = 0x74657374; // another suite
    EXPECT_EQ(AEProcessAppleEvent(event, fApp.get()), kAEEventNotHandled);

    event.fClass = NSPlatform::kAECoreSuite;
    event.fID = NSPlatform::kAEQuitApplication;
    EXPECT_EQ(AEProcessAppleEvent(event, fApp.get()), kAENoErr);
    // Quitting is only requested here; the handler returns while the application still exists.
    EXPECT_EQ(fApp->GetRunState(), CApplication::kRequestingQuit);
}

TEST_F(OpenDocumentRequestTest, ARequestHandsOutCopiesOfWhatItHolds)
{
    const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(Document("x.vxp"));
    const CFileSpec file(&spec);
    // The same location serves as file and as folder. The type of a request follows from the kind
    // of spec it was made with: 24 for the file, 25 for the folder and 23 for neither.
    const CDirSpec folder(&spec);
    const COpenDocumentRequest none;
    const COpenDocumentRequest forFile(&file);
    const COpenDocumentRequest forFolder(&folder);
    EXPECT_EQ(none.GetType(), 23);
    EXPECT_EQ(forFile.GetType(), 24);
    EXPECT_EQ(forFolder.GetType(), 25);
    EXPECT_EQ(none.GetFile(), nullptr);
    EXPECT_EQ(forFile.GetDirectory(), nullptr);
    const std::unique_ptr<CFileSpec> copy = forFile.GetFile();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(&file));
    // The first copy is still alive, so a different address shows that each call makes a new one.
    EXPECT_NE(forFile.GetFile().get(), copy.get());
    EXPECT_TRUE(forFolder.GetDirectory()->IsEqual(&folder));
}

} // namespace
} // namespace NSServicesTest
