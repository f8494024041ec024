// The scrolling page of a flash list: whole rows on the wheel (held to the
// list, however large the turn), the scroll back when the list shrinks, the
// scroll bar's place and range, and each port's own offset kept across a
// focus switch to a second instrument and back.

#include "tests/portable/Dialogs/Browser/FlashListFixture.h"

#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "portable/Utility/NamedRanges.h"
#include "tests/sim/CSimEditorProtocol.h"
#include "tests/sim/CSimInstrument.h"

#include <limits>

namespace NSFlashListTest
{
namespace
{

class ScrollFlashListTest : public FlashListFixture
{
protected:
    using TPort = CPortManager::TPortNumber;
    static constexpr TPort kSecondPort{1};

    void TearDown() override
    {
        fPages[0].reset();
        fPages[1].reset();
        fRig.reset();
        fSecond.reset();
        FlashListFixture::TearDown();
    }

    void Wheel(CScrollFlashListView& page, int delta)
    {
        page.DoMouseWheel(0, static_cast<s16>(delta), CLocalPoint(20, 20));
        Settle();
    }
    long Offset(EFlashFileType type) { return List(type).GetVerticalOffset(); }

    // A second instrument on port 1, its patch bank 1 holding 20 entries,
    // connected and in step.
    void ConnectSecond()
    {
        for (int location = 0; location < 20; ++location)
            fSecondProtocol.fFlash.Put(kPatch, At(0, location), "Two " + std::to_string(location));
        fSecond = std::make_unique<CSimInstrument>(fRig->Clock());
        fSecond->SetEditorSide([this](const NSSim::SHostFrame& frame)
                               { return fSecondProtocol.Frame(frame); });
        fRig->fIdle = [this]
        {
            fApp->Idle();
            if (fSecondPlugged && fRig->Manager().GetPortType(kSecondPort) != Port::kDisabled)
                fSecond->WaitForBlockedInterruptRead();
        };
        fSecond->PlugInto(fRig->Service());
        fSecondPlugged = true;
        ASSERT_TRUE(fRig->IdleUntil(
            [this]
            {
                CFlashData* flash = fRig->Manager().GetFlashData(kSecondPort, kPatch);
                return flash != nullptr && !flash->IsIncomplete() &&
                       !fRig->Manager().GetSynth(kSecondPort)->IsSynthLocked();
            }));
        Settle();
    }
    void Focus(TPort port)
    {
        fRig->Manager().SetFocusedSlot(port, CPortManager::TSlotNumber(0));
        Settle();
        ASSERT_EQ(fRig->Manager().GetFocusedPort().fValue, port.fValue);
    }

    CSimEditorProtocol fSecondProtocol;
    std::unique_ptr<CSimInstrument> fSecond;
    bool fSecondPlugged = false;
};

TEST_F(ScrollFlashListTest, TheWheelMovesWholeRowsHeldToTheList)
{
    ConnectWithFlash();
    CScrollFlashListView& page = Page(kPatch);
    // 35 rows of 17 pixels, 170 shown: offsets 0 to 425.
    ASSERT_EQ(List(kPatch).GetListHeight(), 35 * 17);
    ASSERT_EQ(List(kPatch).GetRect().GetHeight(), kPageHeight);
    const std::pair<int, long> steps[] = {
        {-120, 17},
        {-240, 51},
        {120, 34},
        {-119, 34},                             // less than a notch: nothing
        {-359, 68},                             // two notches
        {std::numeric_limits<s16>::min(), 425}, // held to the end
        {-120, 425},
        {std::numeric_limits<s16>::max(), 0},
        {120, 0},
    };
    for (auto const& [delta, offset] : steps)
    {
        SCOPED_TRACE(delta);
        Wheel(page, delta);
        EXPECT_EQ(Offset(kPatch), offset);
    }
}

TEST_F(ScrollFlashListTest, TheBarLiesAlongTheRightEdgeAndShowsTheList)
{
    ConnectWithFlash();
    CScrollFlashListView& page = Page(kPatch);
    const CLocalRect r = page.GetRect();
    EXPECT_TRUE(page.GetScrollBar().GetRect().IsEqual(
        CLocalRect(static_cast<s16>(r.fRight - 10), static_cast<s16>(r.fTop - 1),
                   static_cast<s16>(r.fRight + 1), static_cast<s16>(r.fBottom - 9))));
    EXPECT_TRUE(List(kPatch).GetRect().IsEqual(
        CLocalRect(r.fLeft, r.fTop, static_cast<s16>(r.fRight - 10), r.fBottom)));
    Wheel(page, -240);
    const CDimensionState shown = page.GetScrollBar().GetDimState();
    EXPECT_EQ(shown.GetStart(), 0);
    EXPECT_EQ(shown.GetEnd(), 35 * 17);
    EXPECT_EQ(shown.GetVisibleStart(), 34);
    EXPECT_EQ(shown.GetVisibleEnd(), 34 + kPageHeight);
    EXPECT_EQ(shown.GetStepSize(), 17);
}

TEST_F(ScrollFlashListTest, AListThatShrinksScrollsBackToItsOpenBankOrItsLastPage)
{
    // Bank 31 holds twelve entries as well.
    for (int location = 0; location < 12; ++location)
        fRig->Protocol().fFlash.Put(kPatch, At(30, location), "Late " + std::to_string(location));
    ConnectWithFlash();
    CScrollFlashListView& page = Page(kPatch);
    CFlashListView& list = List(kPatch);
    struct SCase
    {
        const char* fName;
        const char* fOpen;     // the header clicked to open its bank
        int fScrollNotches;    // then the wheel, down
        const char* fCollapse; // the header clicked to collapse it
        long fOffset;          // after the collapse
    };
    const SCase cases[] = {
        // Bank 6's two entries go: its header at the top.
        {"the open bank at the top", "Bank 6", 30, "Bank 6", 5 * 17},
        // Bank 31's twelve go: 32 headers, their last page.
        {"the last full page", "Bank 31", 40, "Bank 31", 32 * 17 - kPageHeight},
        // At the top nothing moves.
        {"at the top", "Bank 6", 0, "Bank 6", 0},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        list.ItemClicked(&RowOf(list, c.fOpen));
        Settle();
        if (!list.IsExpanded())
        {
            list.ItemClicked(&RowOf(list, c.fOpen));
            Settle();
        }
        ASSERT_TRUE(list.IsExpanded());
        Wheel(page, -120 * c.fScrollNotches);
        list.ItemClicked(&RowOf(list, c.fCollapse));
        Settle();
        ASSERT_FALSE(list.IsExpanded());
        EXPECT_EQ(Offset(kPatch), c.fOffset);
        Wheel(page, 120 * 100);
    }
}

TEST_F(ScrollFlashListTest, EachPortKeepsItsOwnOffsetAcrossAFocusSwitch)
{
    ConnectWithFlash();
    ConnectSecond();
    CScrollFlashListView& page = Page(kPatch);
    Focus(CSimSynthRig::kPort);
    Wheel(page, -3 * 120);
    ASSERT_EQ(Offset(kPatch), 51);

    Focus(kSecondPort);
    EXPECT_EQ(List(kPatch).GetItem(1)->GetCaption(), "1-1 : Two 0") << "the second synth's list";
    EXPECT_EQ(Offset(kPatch), 0);
    Wheel(page, -5 * 120);
    EXPECT_EQ(Offset(kPatch), 85);

    Focus(CSimSynthRig::kPort);
    EXPECT_EQ(List(kPatch).GetItem(1)->GetCaption(), "1-1 : Strings");
    EXPECT_EQ(Offset(kPatch), 51);
    Focus(kSecondPort);
    EXPECT_EQ(Offset(kPatch), 85);
}

} // namespace
} // namespace NSFlashListTest
