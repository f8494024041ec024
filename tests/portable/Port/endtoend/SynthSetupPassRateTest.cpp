// The records of a patch on its way from the instrument show at most once
// per display frame of the clock; the pass that shows them runs at once when
// the patch becomes whole, and after every other answer. A synchronisation
// of a hundred answers re-reads the windows a few times a slot, not once an
// answer, and every window still ends showing the model (the
// windows-show-dump test draws them).
#include "tests/portable/Port/endtoend/SynthEndToEndFixture.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CABCWindow.h"

#include <ostream>
#include <string>

namespace NSSynthEndToEnd
{
namespace
{

// A window that counts the tracked set-up passes it takes part in (a set-up
// pass, unlike a bare invalidation such as the user lock's, first hands each
// window its change requests).
class CPassCountingWindow : public NSVostrane::CABCWindow
{
public:
    void HandleChangeRequests() override
    {
        if (NSVostrane::CApplication::IsTrackedSetup())
            ++fTrackedPasses;
        CABCWindow::HandleChangeRequests();
    }

    int fTrackedPasses = 0;
};

struct SRateCase
{
    const char* fName;
    // Clock time each idle pass of the rig takes.
    int fIdleMS;
    // Bounds of the tracked passes of the whole synchronisation, as
    // fractions of the answers received.
    double fAtLeast;
    double fAtMost;
};

void PrintTo(const SRateCase& c, std::ostream* out)
{
    *out << c.fName;
}

class SynthSetupPassRate : public SynthEndToEndFixture,
                           public ::testing::WithParamInterface<SRateCase>
{
protected:
    unsigned Fetching() const { return Synth() != nullptr ? Synth()->GetFetchingSlots() : 0; }
};

TEST_P(SynthSetupPassRate, APatchShowsOncePerFrameOnItsWayAndAtOnceWhenWhole)
{
    const SRateCase& c = GetParam();
    auto* window = NSVostrane::CABCWindow::Adopt(std::make_unique<CPassCountingWindow>());
    NSVostrane::CGlobalRect frame(100, 100, 300, 200);
    window->PrimeAtPos(&frame);
    int completed = 0;
    int completedUnshown = 0;
    fRig->fIdle = [&]
    {
        const unsigned before = Fetching();
        const int passes = window->fTrackedPasses;
        fClock.AdvanceMilliseconds(static_cast<std::uint64_t>(c.fIdleMS));
        fApp->Idle();
        if ((before & ~Fetching()) == 0)
            return;
        ++completed;
        if (window->fTrackedPasses == passes)
            ++completedUnshown;
    };
    fRig->ResetStats();
    Connect();

    const auto answers = static_cast<double>(fRig->Stats().fMessagesOut);
    ASSERT_GE(answers, 40) << "a synchronisation of four slots";
    EXPECT_GE(completed, 4) << "each slot's patch is fetched";
    EXPECT_EQ(completedUnshown, 0) << "a whole patch waited for its pass";
    EXPECT_GE(window->fTrackedPasses, c.fAtLeast * answers);
    EXPECT_LE(window->fTrackedPasses, c.fAtMost * answers);
    // Nothing stays owed once the patches are whole: further idle passes
    // run no tracked pass of their own.
    const int after = window->fTrackedPasses;
    fRig->Pass();
    fRig->Pass();
    EXPECT_EQ(window->fTrackedPasses, after);
    EXPECT_TRUE(Alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(Clocks, SynthSetupPassRate,
                         ::testing::Values(
                             // No time passes: a patch shows when it is whole (and the answers
                             // that fill no patch at once).
                             SRateCase{"instant", 0, 0.0, 0.2},
                             // Four answers a frame: about one pass for four records.
                             SRateCase{"fourPerFrame", 4, 0.2, 0.45},
                             // An answer a frame or slower: each answer shows before the next.
                             SRateCase{"slowWire", 20, 0.95, 1.05}),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace NSSynthEndToEnd
