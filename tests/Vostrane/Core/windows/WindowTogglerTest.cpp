// The window togglers: where a toggled window is placed, opening, toggling
// and the preferences they write, for both kinds, and failed opens.
#include "FloatersFixture.h"

#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "Vostrane/Core/windows/CWindowTogglerPlacement.h"

#include <new>

namespace NSFloatersTest
{
namespace
{

const CGlobalRect kScreen(0, 0, 1024, 768);
// Client size limits of the test floaters.
constexpr s16 kMinWidth = 100, kMinHeight = 80, kMaxWidth = 400, kMaxHeight = 300;
// A client rectangle of 200 by 100, within the limits above. It differs from the places the tests
// save, so finding a window here shows that the saved place was not used.
const CGlobalRect kDefaultClient(20, 400, 220, 500);

// What a floating window keeps in the preferences.
struct SPrefs
{
    CGlobalRect fPosition; // a frame rectangle
    bool fOpenOnStart = false;
    int fPositionWrites = 0;
    int fOpenWrites = 0;
};

// A floating window of its own kind N, with the statics a toggler needs
// backed by gPrefs, and failures on request.
template <int N> class CPrefFloater : public CFloaterWindow
{
public:
    CPrefFloater() : CFloaterWindow("Floater", true)
    {
        // Thrown after the base class has been constructed, so CFloaterWindow's destructor runs
        // while the exception leaves, but no destructor of this class or of one derived from it
        // does.
        if (gThrowInConstructor)
            throw std::bad_alloc();
    }

    static CGlobalRect ReadOpenPosition() { return gPrefs.fPosition; }
    static CGlobalRect GetDefaultPosition() { return kDefaultClient; }
    static bool ReadOpenOnStart() { return gPrefs.fOpenOnStart; }
    static void WriteOpenOnStart(bool open)
    {
        gPrefs.fOpenOnStart = open;
        ++gPrefs.fOpenWrites;
    }
    static void WriteClosePosition(const CGlobalRect& frame)
    {
        gPrefs.fPosition = frame;
        ++gPrefs.fPositionWrites;
    }

    void GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight) override
    {
        *minWidth = kMinWidth;
        *minHeight = kMinHeight;
        *maxWidth = kMaxWidth;
        *maxHeight = kMaxHeight;
    }
    void SetupState() override
    {
        // Fails before the base class does its part. The constructor above has finished by now, so
        // this stands for a window that exists but can't be made ready, unlike the throw in the
        // constructor.
        if (gThrowInPrime)
            throw XBase();
        CFloaterWindow::SetupState();
    }

    // Each N makes a class with statics of its own, so the two kinds of toggler under test never
    // share preferences or failure flags. They outlive a test, hence the resets in the fixture.
    inline static SPrefs gPrefs;
    inline static bool gThrowInConstructor = false;
    inline static bool gThrowInPrime = false;
};

using CHiddenWhenOff = CWindowTogglerEx<CPrefFloater<1>>;
using CClosedWhenOff = CWindowToggler<CPrefFloater<2>>;

class WindowTogglerTest : public FloatersFixture
{
protected:
    void SetUp() override
    {
        FloatersFixture::SetUp();
        Reset<1>();
        Reset<2>();
    }
    void TearDown() override
    {
        // The base fixture goes first and the resets follow, so anything written to the
        // preferences during its teardown is wiped as well.
        FloatersFixture::TearDown();
        Reset<1>();
        Reset<2>();
    }

    template <int N> static void Reset()
    {
        CPrefFloater<N>::gPrefs = SPrefs{};
        CPrefFloater<N>::gThrowInConstructor = false;
        CPrefFloater<N>::gThrowInPrime = false;
    }

    // The frame rectangle of a floating window around that client
    // rectangle.
    static CGlobalRect FrameOf(const CGlobalRect& client)
    {
        // Built with the same second argument as CPrefFloater, so both have the same frame around
        // the client area. A client of 200 by 100 gets a frame of 202 by 117 here.
        const auto probe = std::make_unique<CFloaterWindow>("", true);
        CGlobalRect frame;
        probe->ClientToFrame(&client, &frame);
        return frame;
    }

    static CGlobalRect ClientOf(const CABCWindow* window)
    {
        CGlobalRect client;
        window->GetClientRect(&client);
        return client;
    }
};

// The size limits are inclusive: 10 to 110 is 100 wide and passes, 10 to 109 is 99 and fails. At
// the other end a width of 400 passes and 401 doesn't.
TEST(WindowTogglerPlacement, SavedRectanglesThatFitAreUsed)
{
    const struct
    {
        const char* name;
        CGlobalRect client;
        // Lifts only the lower bound of the top edge: with it set, a top of -5 passes, but 768 is
        // still refused, and so is a rectangle whose bottom lies above its top.
        bool allowNegativeTop;
        bool usable;
    } cases[] = {
        {"inside", CGlobalRect(10, 30, 210, 130), false, true},
        {"minimum size", CGlobalRect(10, 30, 110, 110), false, true},
        {"one narrower", CGlobalRect(10, 30, 109, 110), false, false},
        {"one lower", CGlobalRect(10, 30, 110, 109), false, false},
        {"maximum size", CGlobalRect(10, 30, 410, 330), false, true},
        {"one wider", CGlobalRect(10, 30, 411, 330), false, false},
        {"one higher", CGlobalRect(10, 30, 410, 331), false, false},
        {"top -5 allowed", CGlobalRect(10, -5, 210, 95), true, true},
        {"top -5 refused", CGlobalRect(10, -5, 210, 95), false, false},
        {"top at the screen's bottom", CGlobalRect(10, 768, 210, 868), true, false},
        {"top above the screen's bottom", CGlobalRect(10, 767, 210, 867), true, true},
        {"left at the screen's right", CGlobalRect(1024, 30, 1224, 130), false, false},
        {"left of the screen's right", CGlobalRect(1023, 30, 1223, 130), false, true},
        {"left of the screen", CGlobalRect(-150, 30, 50, 130), false, true},
        {"upside down", CGlobalRect(10, 130, 210, 30), true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CWindowTogglerPlacement::IsSavedRectUsable(c.client, kScreen, kMinWidth,
                                                             kMinHeight, kMaxWidth, kMaxHeight,
                                                             c.allowNegativeTop),
                  c.usable);
    }
}

// The closing kind takes a saved place with a negative top, brought down as
// far as it takes to show its title bar at the work area's top (0 here); the
// hiding kind takes its default place.
TEST_F(WindowTogglerTest, ANegativeTopIsTakenOnlyByTheClosingKindItsTitleBarOnTheScreen)
{
    // The size, 200 by 100, is within the limits, so only the top of -5 can decide between the
    // saved and the default place.
    const CGlobalRect client(300, -5, 500, 95);
    CPrefFloater<1>::gPrefs.fPosition = FrameOf(client);
    CPrefFloater<2>::gPrefs.fPosition = FrameOf(client);
    CHiddenWhenOff::Open();
    CClosedWhenOff::Open();
    EXPECT_EQ(ClientOf(CHiddenWhenOff::GetFloater()), kDefaultClient);
    // The frame is one pixel wider than the client on either side, so 300 to 500 becomes 299 to
    // 501. Its height of 117 is kept and its top moved to 0.
    EXPECT_EQ(Frame(CClosedWhenOff::GetFloater()), CGlobalRect(299, 0, 501, 117));
}

TEST_F(WindowTogglerTest, OpensAtTheSavedPlaceOrElseAtTheDefault)
{
    const CGlobalRect saved(300, 200, 500, 300);
    CPrefFloater<1>::gPrefs.fPosition = FrameOf(saved);
    CPrefFloater<2>::gPrefs.fPosition = FrameOf(CGlobalRect(300, 200, 350, 300)); // too narrow
    CHiddenWhenOff::Open();
    CClosedWhenOff::Open();
    EXPECT_EQ(ClientOf(CHiddenWhenOff::GetFloater()), saved);
    EXPECT_EQ(ClientOf(CClosedWhenOff::GetFloater()), kDefaultClient);
    EXPECT_TRUE(CHiddenWhenOff::GetFloater()->IsShown());
    EXPECT_TRUE(CClosedWhenOff::GetFloater()->IsShown());
}

TEST_F(WindowTogglerTest, TheHidingKindKeepsItsWindowWhenToggledOff)
{
    CHiddenWhenOff::Toggle();
    CHiddenWhenOff* window = CHiddenWhenOff::GetFloater();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(CHiddenWhenOff::IsOpen());

    CHiddenWhenOff::Toggle();
    EXPECT_FALSE(CHiddenWhenOff::IsOpen());
    EXPECT_FALSE(window->IsShown());
    // Idle is where windows marked for closing are destroyed, as the closing kind's test relies
    // on. Running it here proves that toggling off only hid this one.
    fApp->Idle();
    EXPECT_EQ(CHiddenWhenOff::GetFloater(), window);
    EXPECT_TRUE(CABCWindow::IsWindow(window));

    CHiddenWhenOff::Toggle();
    EXPECT_TRUE(CHiddenWhenOff::IsOpen());
    EXPECT_EQ(CHiddenWhenOff::GetFloater(), window);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(CPrefFloater<1>::gPrefs.fPositionWrites, 0);
}

TEST_F(WindowTogglerTest, TheClosingKindMakesANewWindowWhereTheOldOneWas)
{
    CClosedWhenOff::Toggle();
    CClosedWhenOff* first = CClosedWhenOff::GetFloater();
    ASSERT_NE(first, nullptr);
    // 250 by 150 is within the size limits; otherwise the third toggle would refuse the saved
    // place and fall back to the default.
    const CGlobalRect moved(400, 250, 650, 400);
    CGlobalRect frame;
    first->ClientToFrame(&moved, &frame);
    // Position takes a frame rectangle, hence the conversion. The same frame is expected in the
    // preferences once the window has closed.
    first->Position(&frame);

    CClosedWhenOff::Toggle();
    // The window is only marked so far, so first may still be used. After Idle it is gone and must
    // not be dereferenced.
    EXPECT_TRUE(first->IsMarkedForClosing());
    fApp->Idle();
    EXPECT_EQ(CClosedWhenOff::GetFloater(), nullptr);
    EXPECT_EQ(CPrefFloater<2>::gPrefs.fPositionWrites, 1);
    EXPECT_EQ(CPrefFloater<2>::gPrefs.fPosition, frame);
    EXPECT_EQ(CPrefFloater<2>::gPrefs.fOpenWrites, 0);

    CClosedWhenOff::Toggle();
    ASSERT_NE(CClosedWhenOff::GetFloater(), nullptr);
    EXPECT_EQ(ClientOf(CClosedWhenOff::GetFloater()), moved);
}

TEST_F(WindowTogglerTest, OpeningAnExistingWindow)
{
    CHiddenWhenOff::Open();
    CClosedWhenOff::Open();
    CHiddenWhenOff* hidden = CHiddenWhenOff::GetFloater();
    CClosedWhenOff* closed = CClosedWhenOff::GetFloater();
    const u16 count = CABCWindow::CountWindows();
    CHiddenWhenOff::Toggle();
    CHiddenWhenOff::Open();
    CClosedWhenOff::Open();
    EXPECT_EQ(CABCWindow::CountWindows(), count);
    EXPECT_EQ(CHiddenWhenOff::GetFloater(), hidden);
    EXPECT_TRUE(hidden->IsShown());
    EXPECT_TRUE(CHiddenWhenOff::IsOpen());
    EXPECT_EQ(CClosedWhenOff::GetFloater(), closed);
}

TEST_F(WindowTogglerTest, TheOpenFlagGoesToThePreferences)
{
    CPrefFloater<1>::gPrefs.fOpenOnStart = true;
    CPrefFloater<2>::gPrefs.fOpenOnStart = false;
    CHiddenWhenOff::InitFromPreferences();
    CClosedWhenOff::InitFromPreferences();
    ASSERT_NE(CHiddenWhenOff::GetFloater(), nullptr);
    EXPECT_EQ(CClosedWhenOff::GetFloater(), nullptr);

    CHiddenWhenOff::WriteStateToPreferences();
    CClosedWhenOff::WriteStateToPreferences();
    EXPECT_TRUE(CPrefFloater<1>::gPrefs.fOpenOnStart);
    EXPECT_FALSE(CPrefFloater<2>::gPrefs.fOpenOnStart);

    // Quit: the state is written, then the windows close; the hiding kind
    // writes its flag again, the closing kind leaves it.
    CHiddenWhenOff::Toggle();
    // Both states now differ from the flags written above, so the next two checks can pass only if
    // the flags are written afresh: true becomes false for the hiding kind and false becomes true
    // for the closing kind.
    CClosedWhenOff::Open();
    CHiddenWhenOff::WriteStateToPreferences();
    CClosedWhenOff::WriteStateToPreferences();
    EXPECT_FALSE(CPrefFloater<1>::gPrefs.fOpenOnStart);
    EXPECT_TRUE(CPrefFloater<2>::gPrefs.fOpenOnStart);
    // Read before closing, because both windows are gone afterwards. A hidden window has a frame
    // too, and closing it saves that frame.
    const CGlobalRect hiddenFrame = Frame(CHiddenWhenOff::GetFloater());
    const CGlobalRect closedFrame = Frame(CClosedWhenOff::GetFloater());
    const int closedOpenWrites = CPrefFloater<2>::gPrefs.fOpenWrites;
    ASSERT_TRUE(CABCWindow::TryClosingAllWindows());

    EXPECT_EQ(CHiddenWhenOff::GetFloater(), nullptr);
    EXPECT_EQ(CClosedWhenOff::GetFloater(), nullptr);
    EXPECT_FALSE(CPrefFloater<1>::gPrefs.fOpenOnStart);
    EXPECT_EQ(CPrefFloater<1>::gPrefs.fPosition, hiddenFrame);
    EXPECT_EQ(CPrefFloater<2>::gPrefs.fPosition, closedFrame);
    EXPECT_TRUE(CPrefFloater<2>::gPrefs.fOpenOnStart);
    EXPECT_EQ(CPrefFloater<2>::gPrefs.fOpenWrites, closedOpenWrites);
}

TEST_F(WindowTogglerTest, AShownWindowClosedAtQuitIsOpenNextTime)
{
    CHiddenWhenOff::Open();
    // WriteStateToPreferences isn't called and the flag starts out false, so the true found below
    // was written by the closing itself.
    CABCWindow::CloseAll();
    EXPECT_TRUE(CPrefFloater<1>::gPrefs.fOpenOnStart);
    EXPECT_FALSE(CHiddenWhenOff::IsOpen());
    CHiddenWhenOff::InitFromPreferences();
    EXPECT_TRUE(CHiddenWhenOff::IsOpen());
}

TEST_F(WindowTogglerTest, AFailedOpenLeavesNoWindow)
{
    struct SCase
    {
        const char* name;
        bool inConstructor;
    };
    for (const SCase c : {SCase{"construction", true}, SCase{"priming", false}})
    {
        SCOPED_TRACE(c.name);
        // The windows closed at the end of the last round wrote to the preferences, and the write
        // counters must start from 0.
        Reset<1>();
        Reset<2>();
        CPrefFloater<1>::gThrowInConstructor = CPrefFloater<2>::gThrowInConstructor =
            c.inConstructor;
        CPrefFloater<1>::gThrowInPrime = CPrefFloater<2>::gThrowInPrime = !c.inConstructor;
        const u16 count = CABCWindow::CountWindows();
        EXPECT_ANY_THROW(CHiddenWhenOff::Open());
        // One kind is tried through Open and the other through Toggle, so both ways of making a
        // window meet the failure.
        EXPECT_ANY_THROW(CClosedWhenOff::Toggle());
        EXPECT_EQ(CHiddenWhenOff::GetFloater(), nullptr);
        EXPECT_EQ(CClosedWhenOff::GetFloater(), nullptr);
        EXPECT_FALSE(CHiddenWhenOff::IsOpen());
        EXPECT_EQ(CABCWindow::CountWindows(), count);
        EXPECT_EQ(CPrefFloater<1>::gPrefs.fPositionWrites + CPrefFloater<1>::gPrefs.fOpenWrites, 0);
        EXPECT_EQ(CPrefFloater<2>::gPrefs.fPositionWrites, 0);

        // The next open works and its window is the toggler's.
        Reset<1>();
        // Clears the failure flags as well, so the same windows can now be made.
        Reset<2>();
        CHiddenWhenOff::Open();
        CClosedWhenOff::Open();
        EXPECT_NE(CHiddenWhenOff::GetFloater(), nullptr);
        EXPECT_NE(CClosedWhenOff::GetFloater(), nullptr);
        // Without this the second round's calls would find windows already there: Open would
        // construct nothing and throw nothing, and Toggle would close the window.
        CABCWindow::CloseAll();
    }
}

} // namespace
} // namespace NSFloatersTest
