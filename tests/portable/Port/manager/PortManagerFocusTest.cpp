// The slot focus and the update actions it gives each port, the focus moving
// when a port loses its synth, the iterator's order, and the queries that
// the manager answers from a port's synth.
#include "PortManagerFixture.h"

#include "Vostrane/Core/windows/CABCWindow.h"

#include "portable/Utility/NamedRanges.h"

namespace NSPortManagerTest
{
namespace
{

using TSlotOrNone = CPortManager::TSlotNumberOrNone;
constexpr unsigned char kNone = CPortManager::TPortNumberOrNone::kNone;

// One focus change in a row of them, from the user or from the instrument
// (slot 4: none), and what follows.
struct SFocusStep
{
    bool fFromSynth;
    unsigned char fPort;
    unsigned char fSlot;
    unsigned char fFocusedPort;
    unsigned char fFocusedSlot;
    const char* fUpdateFlags; // ports 0..3
};

TEST_F(PortManager, FocusMovesAsTheUserAndTheInstrumentChooseIt)
{
    StartManager();
    EXPECT_EQ(fManager->GetFocusedPort().fValue, kNone);
    EXPECT_EQ(fManager->GetFocusedSlot().fValue, 0);
    ClearUpdateFlags();

    const SFocusStep steps[] = {
        // The first focus: only the new port's flag.
        {false, 1, 2, 1, 2, "0100"},
        // The same focus again changes nothing.
        {false, 1, 2, 1, 2, "0000"},
        // Another port: the port left and the port taken.
        {false, 3, 0, 3, 0, "0101"},
        // The instrument reports a slot of the focused port: only stored.
        {true, 3, 2, 3, 2, "0000"},
        // The instrument reports no slot: its slot 0 is focused as the user
        // would focus it.
        {true, 0, 4, 0, 0, "1001"},
        {true, 0, 4, 0, 0, "0000"},
        // The instrument of another port reports a slot: the port left is
        // told, the new one is not.
        {true, 2, 1, 2, 1, "1000"},
        // Another slot of the same port.
        {false, 2, 3, 2, 3, "0010"},
    };
    for (const SFocusStep& s : steps)
    {
        SCOPED_TRACE(testing::Message()
                     << (s.fFromSynth ? "synth " : "user ") << int(s.fPort) << "/" << int(s.fSlot));
        if (s.fFromSynth)
            fManager->FocusedSlotChangedFromSynth(TPort(s.fPort), TSlotOrNone(s.fSlot));
        else
            fManager->SetFocusedSlot(TPort(s.fPort), TSlot(s.fSlot));
        EXPECT_EQ(fManager->GetFocusedPort().fValue, s.fFocusedPort);
        EXPECT_EQ(fManager->GetFocusedSlot().fValue, s.fFocusedSlot);
        for (unsigned char n = 0; n < CPortManager::kPortCount; ++n)
        {
            EXPECT_EQ(fManager->IsPortFocused(TPort(n)), n == s.fFocusedPort);
            EXPECT_EQ(fManager->GetFocusedSlot(TPort(n)).fValue,
                      n == s.fFocusedPort ? s.fFocusedSlot : kNone);
        }
        EXPECT_EQ(TakeUpdateFlags(), s.fUpdateFlags);
        // No port is active: no focus exists.
        EXPECT_FALSE(fManager->DoesSlotFocusExist());
    }
}

TEST_F(PortManager, UpdateActionsGoToTheLowestActivePortUntilAFocusIsSet)
{
    StartManager();
    Connect(4);

    // At start the lowest active port handles the focus for all; the others
    // have their update flags set.
    EXPECT_EQ(fManager->GetSlotFocusUpdateAction(TPort(0)), 1);
    EXPECT_EQ(fManager->GetSlotFocusUpdateAction(TPort(1)), 2);
    fManager->SlotFocusUpdateActionDone(TPort(1));
    EXPECT_EQ(fManager->GetSlotFocusUpdateAction(TPort(1)), 0);
    fManager->SlotFocusUpdateActionDone(TPort(0));
    EXPECT_EQ(fManager->GetSlotFocusUpdateAction(TPort(0)), 1);

    fManager->SetFocusedSlot(TPort(2), TSlot(1));
    EXPECT_TRUE(fManager->DoesSlotFocusExist());
    EXPECT_EQ(fManager->GetSlotFocusUpdateAction(TPort(0)), 0);
    EXPECT_EQ(fManager->GetSlotFocusUpdateAction(TPort(2)), 2);

    // Port 0 goes while port 2 holds the focus: the focus is removed, and
    // port 1 is now the lowest active port.
    Unplug(0);
    fManager->Idle();
    EXPECT_EQ(fManager->GetFocusedPort().fValue, kNone);
    EXPECT_FALSE(fManager->DoesSlotFocusExist());
    EXPECT_EQ(fManager->GetSlotFocusUpdateAction(TPort(1)), 1);
    EXPECT_EQ(fManager->GetSlotFocusUpdateAction(TPort(2)), 2);
    EXPECT_EQ(fManager->GetSlotFocusUpdateAction(TPort(3)), 2);
}

// The data of the last slot focus message the instrument received.
std::vector<std::uint8_t> LastFocusSent(const CSimEditorProtocol& instrument)
{
    std::vector<std::uint8_t> last;
    for (const auto& received : instrument.Received())
        if (received.Command() == 0x09)
            last = received.fFrame.fData;
    return last;
}

TEST_F(PortManager, TheFocusFollowsToAnotherInstrumentWhenItsOwnGoes)
{
    StartManager();
    // Port 0's instrument has slots C and D enabled, port 2's none; their
    // synth objects take the performance headers in.
    for (std::size_t slot = 0; slot < 4; ++slot)
    {
        Protocol(0).fPerformance.fHeader.fSlots[slot].fEnabled = slot >= 2;
        Protocol(2).fPerformance.fHeader.fSlots[slot].fEnabled = false;
    }
    Connect(3);
    ASSERT_TRUE(Synchronise(0));
    ASSERT_TRUE(Synchronise(2));
    // The headers opened the windows of port 0's enabled slots; each window,
    // once activated, would focus its slot at a time the test does not
    // choose. They are closed.
    NSVostrane::CABCWindow::CloseAll();
    fManager->SetFocusedSlot(TPort(1), TSlot(3));
    ClearUpdateFlags();

    // The focused instrument goes: its first enabled slot on the lowest
    // other active port.
    Unplug(1);
    fManager->Idle();
    EXPECT_EQ(fManager->GetFocusedPort().fValue, 0);
    EXPECT_EQ(fManager->GetFocusedSlot().fValue, 2);
    EXPECT_TRUE(fManager->DoesSlotFocusExist());
    // Both ports' update flags were set: the port left keeps its flag; the
    // port taken, whose synth object is in step, has told its instrument the
    // focused slot.
    EXPECT_EQ(TakeUpdateFlags(), "0100");
    EXPECT_EQ(LastFocusSent(Protocol(0)), (std::vector<std::uint8_t>{0x09, 0x02}));

    // Again, to a port whose synth has no slot enabled: its slot 0.
    fManager->SetFocusedSlot(TPort(0), TSlot(3));
    ClearUpdateFlags();
    Unplug(0);
    fManager->Idle();
    EXPECT_EQ(fManager->GetFocusedPort().fValue, 2);
    EXPECT_EQ(fManager->GetFocusedSlot().fValue, 0);
    EXPECT_EQ(TakeUpdateFlags(), "1000");
    EXPECT_EQ(LastFocusSent(Protocol(2)), (std::vector<std::uint8_t>{0x09, 0x00}));

    // The last one goes: no focus, and the user interface as a whole
    // chooses again.
    Unplug(2);
    fManager->Idle();
    EXPECT_EQ(fManager->GetFocusedPort().fValue, kNone);
    EXPECT_FALSE(fManager->DoesSlotFocusExist());
    EXPECT_EQ(fManager->GetActivePortCount(), 0);
    EXPECT_EQ(fManager->GetSlotFocusUpdateAction(TPort(3)), 1);
    EXPECT_EQ(Alerts().size(), 3u);
}

TEST_F(PortManager, TheIteratorOrdersActivePortsByNameByteByByte)
{
    StartManager();
    EXPECT_TRUE(Iterated().empty());
    Connect(4);
    // Mac Roman bytes above 127 come after the letters; equal names keep
    // the order of their ports.
    const char* names[] = {"B", "A", "B", "\xA5Solo"};
    for (int n = 0; n < 4; ++n)
        SendSettings(n, names[n]);
    Serve();
    EXPECT_EQ(Iterated(), (std::vector<int>{1, 0, 2, 3}));

    const CPortManager::CIterator it(*fManager, CPortManager::kPortSortByName);
    EXPECT_EQ(it.GetCount(), 4);
    EXPECT_EQ(it.GetSortMode(), CPortManager::kPortSortByName);

    // Ports without a synth are left out.
    Unplug(1);
    Unplug(3);
    fManager->Idle();
    SendSettings(2, "A");
    Serve();
    EXPECT_EQ(Iterated(), (std::vector<int>{2, 0}));
}

TEST_F(PortManager, QueriesAreAnsweredByThePortsSynth)
{
    StartManager();
    PlugIn(0);
    fManager->Idle();
    // Before the instrument is identified: a port, but no synth; a fatal
    // report for it is not passed on.
    EXPECT_EQ(fManager->GetPortType(TPort(0)), Port::kUSB);
    EXPECT_FALSE(fManager->IsPortActive(TPort(0)));
    EXPECT_EQ(fManager->GetSynth(TPort(0)), nullptr);
    fManager->PortFatalExceptionHandler(TPort(0));
    LetInstrumentsAnswer();
    PlugIn(1);
    Serve();
    ASSERT_EQ(fManager->GetActivePortCount(), 2);
    EXPECT_TRUE(Alerts().empty());

    const TPort port(1);
    EXPECT_EQ(fManager->GetNumberOfSlots(port), 4);
    // Before its settings have come, a port is named by its model.
    EXPECT_EQ(fManager->GetSynthInfo(port), Text(400128036) + " V1.30");

    // Settings are editable once a focus exists and its synth has them.
    EXPECT_FALSE(fManager->IsSynthSettingsEditable());
    fManager->SetFocusedSlot(port, TSlot(0));
    EXPECT_FALSE(fManager->IsSynthSettingsEditable());
    // From now on the instrument answers as it does: in performance mode,
    // slot C holding "Warm pad".
    CSimEditorProtocol& instrument = Protocol(1);
    instrument.fSettings.SetPerfMode(true);
    instrument.fSlots[2].fName = "Warm pad";
    instrument.fPerformance.fHeader.fSlots[2].fPatchName = "Warm pad";
    ASSERT_TRUE(Synchronise(1));
    EXPECT_TRUE(fManager->IsSynthSettingsEditable());
    EXPECT_EQ(fManager->GetSynthInfo(port), "Sim");

    // Slot B's patch leaves the performance; it stays as a local patch.
    fManager->GetSynth(port)->GetPatch(CSynth::TSlot(1))->Disconnect();
    EXPECT_TRUE(fManager->IsSynthInPerformanceMode(port));
    EXPECT_FALSE(fManager->IsSynthInPerformanceMode(TPort(0)));
    EXPECT_TRUE(fManager->IsSlotConnected(port, TSlot(2)));
    EXPECT_FALSE(fManager->IsSlotConnected(port, TSlot(1)));
    EXPECT_EQ(fManager->GetSlotPatchName(port, TSlot(2)), "Warm pad");

    // The settings come again on their own: stamped with their time of
    // arrival.
    Clock().AdvanceMilliseconds(4321);
    const std::uint64_t arrival = Clock().Milliseconds();
    SendSettings(1, "Sim", true);
    Serve();
    EXPECT_EQ(fManager->GetSynthDataSystemInfoTimeStamp(port),
              static_cast<NSVostrane::u32>(arrival));
}

} // namespace
} // namespace NSPortManagerTest
