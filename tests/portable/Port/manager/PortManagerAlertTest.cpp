// Ports that end and instruments that go: the stop alerts read from the
// boxes, one lost-contact alert for several unplugs, what happens while an
// alert is open, a port whose own idle runs the manager again, and a device
// that another program holds.
#include "PortManagerFixture.h"

#include "portable/Utility/NamedRanges.h"
#include "portable/Utility/XDrovakBase.h"
#include "tests/sim/SimFrames.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace NSPortManagerTest
{
namespace
{

std::string LostContact()
{
    return "[STOP]" + Utils::GetResourceString(400128025) + "[OK]";
}

// The alert of a port that ended with that status text (and detail): each
// text ends with ".\r"; the box cuts the last line end.
std::string Ended(long statusText, const std::string& detail = std::string())
{
    std::string message = Utils::GetResourceString(statusText) + ".";
    if (!detail.empty())
        message += "\r" + detail + ".";
    return "[STOP]" + message + "[OK]";
}

TEST_F(PortManager, TwoUnplugsGiveOneLostContactAlert)
{
    StartManager();
    Connect(3);
    std::array<CPerformance*, 3> performances{};
    for (unsigned char n = 0; n < 3; ++n)
        performances[n] = fManager->GetSynth(TPort(n))->GetPerformance();
    Unplug(0);
    Unplug(2);

    fManager->Idle();
    EXPECT_EQ(Alerts(), std::vector<std::string>{LostContact()});
    EXPECT_EQ(fManager->GetPortType(TPort(0)), Port::kDisabled);
    EXPECT_EQ(fManager->GetPortType(TPort(2)), Port::kDisabled);
    EXPECT_TRUE(fManager->IsPortActive(TPort(1)));
    EXPECT_FALSE(CPortManager::gPendingLostContactDisplay);
    // Two synth objects were disposed of: their performances are bound to
    // none.
    EXPECT_EQ(performances[0]->GetSynth(), nullptr);
    EXPECT_NE(performances[1]->GetSynth(), nullptr);
    EXPECT_EQ(performances[2]->GetSynth(), nullptr);

    Serve(1);
    EXPECT_EQ(Alerts().size(), 1u);
}

// How port 0 of two ends, and what its alert shows.
enum class EEnd
{
    kFatal,           // the fatal flag (a failure on the receive task or while sending)
    kEditorException, // while a message from the instrument is handled
    kNoAnswer,        // a request unanswered for more than 10 s
};

struct SEndCase
{
    EEnd fEnd;
    long fStatusText;
    std::string fDetail;
};

std::ostream& operator<<(std::ostream& out, const SEndCase& c)
{
    return out << "status text " << c.fStatusText;
}

// How the port ends, as a test's name.
std::string NameOf(EEnd end)
{
    switch (end)
    {
    case EEnd::kFatal:
        return "Fatal";
    case EEnd::kEditorException:
        return "EditorException";
    case EEnd::kNoAnswer:
        return "NoAnswer";
    }
    return "Unknown";
}

class PortManagerEnds : public PortManagerFixture, public testing::WithParamInterface<SEndCase>
{
protected:
    void End(EEnd end)
    {
        switch (end)
        {
        case EEnd::kFatal:
            fManager->PortFatalExceptionHandler(TPort(0));
            return;
        case EEnd::kEditorException:
        {
            // A message whose handling fails in the synth object.
            CProbeMolecule::gAction = [] { throw XDrovakBase("bad [record]"); };
            Sim(0).Send(NSSim::MakeMessage(0x01, 0x04, CSimEditorProtocol::kVoidSession,
                                           CProbeMolecule::Data()));
            LetInstrumentsAnswer();
            return;
        }
        case EEnd::kNoAnswer:
            // The synth object's next request is never answered.
            Sim(0).SetResponder([](const NSSim::SHostFrame&)
                                { return std::vector<std::uint8_t>{}; });
            Serve(1);
            Clock().AdvanceMilliseconds(10001);
            return;
        }
    }
};

TEST_P(PortManagerEnds, AnEndedPortIsDestroyedAndItsStopAlertShowsItsTexts)
{
    const SEndCase& c = GetParam();
    StartManager();
    Connect(2);
    CPerformance* ended = fManager->GetSynth(TPort(0))->GetPerformance();
    CPerformance* kept = fManager->GetSynth(TPort(1))->GetPerformance();

    End(c.fEnd);
    StopReading(0);
    Serve(1);

    EXPECT_EQ(Alerts(), std::vector<std::string>{Ended(c.fStatusText, c.fDetail)});
    EXPECT_EQ(fManager->GetPortType(TPort(0)), Port::kDisabled);
    EXPECT_EQ(fManager->GetSynthInfo(TPort(0)), "");
    EXPECT_TRUE(fManager->IsPortActive(TPort(1)));
    // Only the ended port's synth object was disposed of: its performance
    // is bound to none.
    EXPECT_EQ(ended->GetSynth(), nullptr);
    EXPECT_EQ(kept->GetSynth(), fManager->GetSynth(TPort(1)));
}

INSTANTIATE_TEST_SUITE_P(Table, PortManagerEnds,
                         testing::Values(SEndCase{EEnd::kFatal, 400128019, ""},
                                         // The exception's text is the detail,
                                         // its brackets defused.
                                         SEndCase{EEnd::kEditorException, 400128023,
                                                  "bad (record)"},
                                         SEndCase{EEnd::kNoAnswer, 400128025, ""}),
                         [](const testing::TestParamInfo<SEndCase>& info)
                         { return NameOf(info.param.fEnd); });

TEST_F(PortManager, ArrivalRemovalAndErrorDuringAnOpenAlertWaitForTheOuterPass)
{
    StartManager();
    Connect(3);
    // While the first alert is open: an instrument arrives (it takes the
    // free number 0), another one goes, and port 2 ends.
    fAnswerer->fWhileOpen = [this](int alert)
    {
        if (alert != 0)
            return;
        PlugIn(3);
        Unplug(1);
        fManager->PortFatalExceptionHandler(TPort(2));
        StopReading(2);
    };
    Unplug(0);
    fManager->Idle();

    // The nested passes made and served the new port, destroyed the other
    // two and left the error's alert to this pass, which showed it after the
    // first; the second unplug came while the lost-contact alert was open.
    EXPECT_EQ(Alerts(), (std::vector<std::string>{LostContact(), Ended(400128019)}));
    EXPECT_EQ(fManager->GetPortType(TPort(0)), Port::kUSB);
    EXPECT_EQ(fManager->GetPortType(TPort(1)), Port::kDisabled);
    EXPECT_EQ(fManager->GetPortType(TPort(2)), Port::kDisabled);
    const auto frames = Sim(3).GetFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(frames[0].fVersionRequest);

    LetInstrumentsAnswer();
    Serve();
    EXPECT_TRUE(fManager->IsPortActive(TPort(0)));
    EXPECT_EQ(fManager->GetActivePortCount(), 1);
    EXPECT_EQ(Alerts().size(), 2u);
}

TEST_F(PortManager, APortWhoseIdleRunsIsNeitherServedAgainNorDestroyed)
{
    StartManager();
    Connect(2);
    const CSynth* first = fManager->GetSynth(TPort(0));
    CPerformance* performance = first->GetPerformance();
    // Port 0's idle hands its synth object the first of two messages;
    // meanwhile its instrument goes, another one arrives in its number, and
    // an alert's loop runs the manager again, as often as it serves every
    // port.
    int nested = 0;
    CProbeMolecule::gAction = [&]
    {
        if (nested > 0)
            return;
        ++nested;
        Unplug(0);
        PlugIn(2);
        const std::size_t otherFrames = Sim(1).GetFrames().size();
        for (int i = 0; i < 2 * CPortManager::kPortCount; ++i)
            fManager->Idle();
        // Still there, and not served by the nested passes: its second
        // message waits; the other port was served, its synth object sent
        // a request.
        EXPECT_EQ(fManager->GetSynth(TPort(0)), first);
        EXPECT_EQ(CProbeMolecule::gReceived.size(), 1u);
        EXPECT_GT(Sim(1).GetFrames().size(), otherFrames);
        EXPECT_TRUE(Alerts().empty());
    };
    for (unsigned char n = 1; n <= 2; ++n)
        Sim(0).Send(NSSim::MakeMessage(0x01, 0x04, CSimEditorProtocol::kVoidSession,
                                       CProbeMolecule::Data({n})));
    LetInstrumentsAnswer();
    for (int i = 0; i < CPortManager::kPortCount && nested == 0; ++i)
        fManager->Idle();
    ASSERT_EQ(nested, 1);

    // The pass that ran it destroyed it, showed the lost-contact alert and
    // gave the new instrument its port.
    EXPECT_EQ(Alerts(), std::vector<std::string>{LostContact()});
    EXPECT_EQ(performance->GetSynth(), nullptr);
    EXPECT_NE(fManager->GetSynth(TPort(1)), nullptr);
    EXPECT_EQ(fManager->GetPortType(TPort(0)), Port::kUSB);
    EXPECT_EQ(Sim(2).GetOpenAttempts(), 1);
    ASSERT_FALSE(Sim(2).GetFrames().empty());
    EXPECT_TRUE(Sim(2).GetFrames()[0].fVersionRequest);
    Serve();
    EXPECT_EQ(fManager->GetActivePortCount(), 2);
    EXPECT_EQ(Sim(2).GetOpenAttempts(), 1);
}

TEST_F(PortManager, ADeviceHeldElsewhereGetsNoPortAndNoAlert)
{
    StartManager();
    Sim(0).RefuseOpens(CUSBManager::kOpenTries);
    Sim(0).PlugInto(*fService);
    const std::uint64_t start = Clock().Milliseconds();

    Serve(1);
    EXPECT_EQ(Sim(0).GetOpenAttempts(), CUSBManager::kOpenTries);
    // A wait of a second (and other programs' turn) after each refusal but
    // the last.
    EXPECT_GE(Clock().Milliseconds() - start,
              std::uint64_t(CUSBManager::kOpenTries - 1) * CUSBManager::kOpenRetryWaitMS);
    EXPECT_EQ(fManager->GetPortType(TPort(0)), Port::kDisabled);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_FALSE(CPortManager::gPendingLostContactDisplay);

    // The number stays free for the next instrument.
    PlugIn(1);
    Serve();
    EXPECT_TRUE(fManager->IsPortActive(TPort(0)));
    EXPECT_TRUE(Alerts().empty());
}

} // namespace
} // namespace NSPortManagerTest
