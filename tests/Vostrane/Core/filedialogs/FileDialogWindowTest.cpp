// The dialog as its clients see it: the order of the callbacks, the custom
// area's negotiation and clicks, and the results of Run.
#include "FileDialogsFixture.h"

#include "Vostrane/Core/filedialogs/CNavDialogParams.h"
#include "Vostrane/Core/filedialogs/NavCallbacks.h"
#include "Vostrane/Core/services/CAEDesc.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <algorithm>
#include <stdexcept>

namespace NSFileDialogsTest
{
namespace
{

// Records every callback; answers the negotiation with a fixed size, or
// with a growing one when greedy.
struct SClient
{
    std::vector<std::string> calls;
    std::vector<CLocalPoint> clicks;
    s16 width = 100;
    s16 height = 30;
    bool greedy = false;
    bool failAtStart = false;

    // Static so that it can serve as the plain event procedure; the client comes back through
    // `data`, which Run sets to its address. Each call is recorded before anything can throw, so
    // failing callbacks show in the list too.
    static void Proc(s32 selector, SNavCBRec* rec, void* data)
    {
        auto* self = static_cast<SClient*>(data);
        switch (selector)
        {
        case CFileDialogWindow::kNavCBCustomize:
            self->calls.push_back("customize");
            // The count includes the call just recorded. As the negotiation comes before all other
            // callbacks, a greedy client of width 100 answers 101, then 102, and so is never twice
            // the same.
            rec->fCustomRect.fRight =
                static_cast<s16>(rec->fCustomRect.fLeft + self->width +
                                 (self->greedy ? static_cast<s16>(self->calls.size()) : 0));
            rec->fCustomRect.fBottom = static_cast<s16>(rec->fCustomRect.fTop + self->height);
            return;
        case CFileDialogWindow::kNavCBStart:
            self->calls.push_back("start");
            if (self->failAtStart)
                throw XBase();
            return;
        case CFileDialogWindow::kNavCBEvent:
        {
            self->calls.push_back("event");
            s16 x = 0, y = 0;
            // The event carries a global position; it is turned into window coordinates so that a
            // test can compare it with the custom rectangle.
            rec->fWindow->MacGlobalToLocal(rec->fEvent.where.h, rec->fEvent.where.v, &x, &y);
            self->clicks.emplace_back(x, y);
            // A failure here goes nowhere.
            throw std::runtime_error("dropped");
        }
        case CFileDialogWindow::kNavCBTerminate:
            self->calls.push_back("terminate");
            return;
        default:
            self->calls.push_back("other");
            return;
        }
    }
};

class FileDialogWindowTest : public FileDialogsFixture
{
protected:
    // Opens a get-file dialog with `client` behind the callbacks and hands back the result code.
    // `client` must outlive the call, since the setup holds only its address.
    s16 Run(SClient& client, CFileDialogWindow::SReply* reply)
    {
        CFileDialogWindow::SSetup setup;
        setup.fKind = CFileDialogWindow::EKind::kGetFile;
        setup.fEventProc = SClient::Proc;
        setup.fUserData = &client;
        return CFileDialogWindow::Run(setup, reply);
    }
};

TEST_F(FileDialogWindowTest, CallbacksComeInOrderAndClicksInTheCustomAreaReachTheClient)
{
    SClient client;
    CLocalRect area;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            area = dialog.GetCustomRect();
            ClickLocal(dialog, area.fLeft + 7, area.fTop + 5);
            Key(kEscapeUsage);
        });
    CFileDialogWindow::SReply reply;
    // Set to true beforehand, so that finding it false shows that Run cleared it on cancel.
    reply.fValidRecord = true;

    EXPECT_EQ(Run(client, &reply), CFileDialogWindow::kUserCanceledErr);

    EXPECT_FALSE(reply.fValidRecord);
    EXPECT_TRUE(reply.fSelection.empty());
    EXPECT_EQ(area.GetWidth(), 100);
    EXPECT_EQ(area.GetHeight(), 30);
    // The second "customize" gets the same size as the first, which settles the negotiation. The
    // "event" callback throws, yet the dialog lives on to take the Escape and still sends
    // "terminate".
    EXPECT_EQ(client.calls,
              (std::vector<std::string>{"customize", "customize", "start", "event", "terminate"}));
    ASSERT_EQ(client.clicks.size(), 1u);
    // The click was placed in window coordinates, went through the input queue as a screen
    // position and was converted back by the client, so both ends must agree on the origin.
    EXPECT_EQ(client.clicks[0].fX, area.fLeft + 7);
    EXPECT_EQ(client.clicks[0].fY, area.fTop + 5);
}

TEST_F(FileDialogWindowTest, TheCustomAreaAndItsNegotiationAreBounded)
{
    // The two limits are reached apart: a steady answer of 2000 settles after two calls but is cut
    // in width, while a growing answer is stopped by the number of calls.
    const struct
    {
        const char* name;
        s16 width;
        bool greedy;
        long customizeCalls;
        s16 areaWidth;
    } cases[] = {
        {"too wide: cut to the largest", 2000, false, 2, CFileDialogWindow::kMaxCustomWidth},
        // The n-th answer is 100 + n wide.
        {"never content: the last answer", 100, true, CFileDialogWindow::kMaxNegotiation,
         100 + CFileDialogWindow::kMaxNegotiation},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SClient client;
        client.greedy = c.greedy;
        client.width = c.width;
        CLocalRect area;
        WhenShown(
            [&](CFileDialogWindow& dialog)
            {
                // Read while the dialog is up, since Run gives back no geometry.
                area = dialog.GetCustomRect();
                Key(kEscapeUsage);
            });
        CFileDialogWindow::SReply reply;

        EXPECT_EQ(Run(client, &reply), CFileDialogWindow::kUserCanceledErr);

        EXPECT_EQ(std::count(client.calls.begin(), client.calls.end(), "customize"),
                  c.customizeCalls);
        EXPECT_EQ(area.GetWidth(), c.areaWidth);
        EXPECT_EQ(area.GetHeight(), 30);
    }
}

TEST_F(FileDialogWindowTest, AFailingStartReachesTheCallerAndLeavesNoDialog)
{
    SClient client;
    client.failAtStart = true;
    // This script must not run: the start callback throws before the dialog is shown.
    WhenShown([&](CFileDialogWindow&) { ADD_FAILURE() << "shown after a failed start"; });
    const u16 windows = CABCWindow::CountWindows();
    CFileDialogWindow::SReply reply;

    EXPECT_THROW(Run(client, &reply), XBase);

    EXPECT_EQ(CABCWindow::CountWindows(), windows);
    // A client that failed in "start" is still sent "terminate", so it can release what it set up
    // during "customize".
    EXPECT_EQ(client.calls,
              (std::vector<std::string>{"customize", "customize", "start", "terminate"}));
}

TEST_F(FileDialogWindowTest, AStartLocationThatIsNoFileDescriptorIsRefused)
{
    // Two ways to be no file: a descriptor left as constructed, and a real file descriptor whose
    // data is cut to 5 bytes.
    NSPlatform::SAEDesc notAFile;
    NSPlatform::SAEDesc damaged = CAEDesc(NSPlatform::SFileSpec{fFolder, "x"}).Get();
    damaged.fData.resize(5);
    for (const NSPlatform::SAEDesc* start : {&notAFile, &damaged})
    {
        CFileDialogWindow::SSetup setup;
        setup.fStartLocation = start;
        CFileDialogWindow::SReply reply;
        // No script is set here, so the refusal has to come before a dialog opens and waits for
        // input.
        EXPECT_EQ(CFileDialogWindow::Run(setup, &reply), CFileDialogWindow::kParamErr);
    }
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
}

} // namespace
} // namespace NSFileDialogsTest
