// The ports a manager makes and serves: none without instruments, those of
// the instruments attached at start, and one port per pass in turn.
#include "PortManagerFixture.h"

#include "portable/Port/CVelorixQ5.h"
#include "portable/Utility/NamedRanges.h"
#include "portable/Utility/XDrovakBase.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <typeinfo>

namespace NSPortManagerTest
{
namespace
{

TEST_F(PortManager, WithoutInstrumentsNothingIsServedAndNoPortAnswers)
{
    StartManager();
    for (int i = 0; i < 8; ++i)
        fManager->Idle();

    EXPECT_EQ(fManager->GetActivePortCount(), 0);
    EXPECT_FALSE(fManager->DoesSlotFocusExist());
    EXPECT_EQ(fManager->GetFocusedPort().fValue, CPortManager::TPortNumberOrNone::kNone);
    for (unsigned char n = 0; n < CPortManager::kPortCount; ++n)
    {
        const TPort port(n);
        EXPECT_EQ(fManager->GetSynth(port), nullptr);
        EXPECT_EQ(fManager->GetPortType(port), Port::kDisabled);
        EXPECT_EQ(fManager->GetSynthInfo(port), "");
        EXPECT_FALSE(fManager->IsPortActive(port));
        EXPECT_EQ(fManager->GetNumberOfSlots(port), 0);
        EXPECT_FALSE(fManager->IsSlotConnected(port, TSlot(0)));
        EXPECT_EQ(fManager->GetSlotPatchName(port, TSlot(0)), "");
        EXPECT_FALSE(fManager->IsSynthInPerformanceMode(port));
        EXPECT_EQ(fManager->GetSynthDataSystemInfoTimeStamp(port), 0u);
        EXPECT_THROW(fManager->GetSynthDataSystemInfo(port), XDrovakBase);
    }
    // No synth object was made: none made its performance.
    EXPECT_EQ(CPerformanceManager::GetTopPerformance(), nullptr);
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(PortManager, InstrumentsAttachedAtStartHaveTheirPortsWhenTheManagerIsMade)
{
    fAttachedAtStart = 2;
    StartManager();

    for (unsigned char n = 0; n < 2; ++n)
    {
        EXPECT_EQ(fManager->GetPortType(TPort(n)), Port::kUSB);
        EXPECT_EQ(fManager->GetSynthInfo(TPort(n)), Text(400128020));
        EXPECT_FALSE(fManager->IsPortActive(TPort(n)));
    }
    EXPECT_EQ(fManager->GetPortType(TPort(2)), Port::kDisabled);

    Serve();
    EXPECT_EQ(fManager->GetActivePortCount(), 2);
    for (unsigned char n = 0; n < 2; ++n)
    {
        const CSynth* synth = fManager->GetSynth(TPort(n));
        ASSERT_NE(synth, nullptr);
        EXPECT_EQ(typeid(*synth), typeid(CVelorixQ5));
    }
    // The synth's name stands for the port once the settings have come.
    SendSettings(1, "Stage right");
    Serve();
    EXPECT_EQ(fManager->GetSynthInfo(TPort(1)), "Stage right");
    EXPECT_EQ(fManager->GetNumberOfSlots(TPort(1)), 4);
}

// Which of four identified instruments stay plugged in, and the ports that
// passes serve from then on, one character per pass ('-': none), as a
// pattern that repeats. Where the turn stands when the passes begin depends
// on the passes before, so the sequence may start anywhere in the pattern.
struct STurnCase
{
    std::vector<int> fKept;
    std::string fPattern;
};

std::ostream& operator<<(std::ostream& out, const STurnCase& c)
{
    return out << "pattern " << c.fPattern;
}

class PortManagerTurn : public PortManagerFixture, public testing::WithParamInterface<STurnCase>
{
};

TEST_P(PortManagerTurn, PortsAreServedOnePerPassInTurn)
{
    const STurnCase& c = GetParam();
    StartManager();
    Connect(4);
    bool unplugged = false;
    for (int i = 0; i < 4; ++i)
    {
        if (std::find(c.fKept.begin(), c.fKept.end(), i) == c.fKept.end())
        {
            Unplug(i);
            unplugged = true;
        }
    }
    // The removals; the lost-contact alert, if any, is answered in this pass.
    fManager->Idle();
    EXPECT_EQ(Alerts().size(), unplugged ? 1u : 0u);
    EXPECT_EQ(fManager->GetActivePortCount(), static_cast<int>(c.fKept.size()));

    const std::string served = ServedSequence(12);
    std::string repeated;
    while (repeated.size() < served.size() + 2 * c.fPattern.size())
        repeated += c.fPattern;
    EXPECT_NE(repeated.find(served), std::string::npos) << served;
}

INSTANTIATE_TEST_SUITE_P(Table, PortManagerTurn,
                         testing::Values(
                             // Four instruments, each served every fourth pass.
                             STurnCase{{0, 1, 2, 3}, "0123"},
                             // One port: 0 and 3 every pass, 1 and 2 every
                             // other pass.
                             STurnCase{{0}, "0"}, STurnCase{{1}, "1-"}, STurnCase{{2}, "2-"},
                             STurnCase{{3}, "3"},
                             // Two ports alternate, but a turn that runs past 3
                             // and finds 0 empty serves nothing.
                             STurnCase{{0, 1}, "01"}, STurnCase{{1, 3}, "13"},
                             STurnCase{{0, 2}, "02"}, STurnCase{{1, 2}, "12-"},
                             STurnCase{{0, 1, 3}, "013"}),
                         // A case is named by the instruments it keeps.
                         [](const testing::TestParamInfo<STurnCase>& info)
                         {
                             std::string name = "Kept";
                             for (const int port : info.param.fKept)
                                 name += std::to_string(port);
                             return name;
                         });

} // namespace
} // namespace NSPortManagerTest
