// Patch windows that open or come to the front while the browser holds the
// keyboard leave it there: a patch opened from the disk list, a slot window
// that the instrument's header dump opens, a slot window its slot focus dump
// brings to the front. Without the browser holding the keyboard the patch
// window takes it.

#include "tests/portable/Dialogs/Browser/window/BrowserFixture.h"

#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/synth/CMSlotFocusDump.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/performance/CPerformance.h"

namespace NSBrowserTest
{
namespace
{

class BrowserFocusTest : public BrowserFixture
{
protected:
    static constexpr CPatch::TSlot kSlotA{0};
    static constexpr CPatch::TSlot kSlotB{1};

    void TearDown() override
    {
        CloseBrowser();
        fHost.reset();
        fPerformance.reset();
        BrowserFixture::TearDown();
    }

    // A local performance: slot A's patch in its window on top, slot B's
    // without a window and off in the header.
    void MakePerformance()
    {
        fPerformance = std::make_unique<CPerformance>();
        fPerformance->ClearAllDirtyFlags();
        fSlotA = &OpenPatch();
        fSlotB = &fHost->NewPatch();
        fSlotA->ConnectPerformance(fPerformance.get(), kSlotA);
        fSlotB->ConnectPerformance(fPerformance.get(), kSlotB);
        fPerformance->GetPerformanceHeader().EnableSlot(NSFile_V11::CPerformanceHeader_11::TSlot(1),
                                                        false);
        Pump(2);
    }

    // The browser holds the keyboard, or a patch window does.
    void GiveKeyboardTo(NSVostrane::CABCWindow& window)
    {
        window.Select();
        Pump(2);
        ASSERT_TRUE(HasKeyboard(window));
    }

    std::unique_ptr<CPerformance> fPerformance;
    CPatch* fSlotA = nullptr;
    CPatch* fSlotB = nullptr;
};

TEST_F(BrowserFocusTest, APatchOpenedFromTheDiskListLeavesTheKeyboardInTheBrowser)
{
    CBrowser& browser = OpenBrowser();
    GiveKeyboardTo(browser);
    CHardDriveView& list = browser.GetPages().GetDiskPage().GetList();
    const std::vector<std::string> captions = Captions(list);
    ASSERT_EQ(captions.size(), 2u);
    const CKeySpec down = Key(CKeySpec::kArrowDown);
    browser.HandleKeyDownUp(&down);
    ASSERT_EQ(SelectedCaptions(list), std::vector<std::string>{captions[1]});

    ASSERT_EQ(CPatchManager::gManager->GetTopPatch(), nullptr);
    const CKeySpec enter = Key(CKeySpec::kReturn);
    browser.HandleKeyDownUp(&enter);
    Pump(2);
    CPatch* opened = CPatchManager::gManager->GetTopPatch();
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened->GetPatchView(), nullptr);
    EXPECT_TRUE(HasKeyboard(browser));
    EXPECT_TRUE(opened->GetPatchView()->IsShown());
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(BrowserFocusTest, APatchWindowOpenedWhileAnotherWindowHoldsTheKeyboardTakesIt)
{
    CBrowser& browser = OpenBrowser();
    CPatch& first = OpenPatch();
    GiveKeyboardTo(*first.GetPatchView());
    CPatch& second = fHost->NewPatch();
    fHost->Open(second);
    Pump(2);
    EXPECT_TRUE(HasKeyboard(*second.GetPatchView()));
    EXPECT_FALSE(HasKeyboard(browser));
}

TEST_F(BrowserFocusTest, SlotWindowsTheInstrumentOpensOrSelectsLeaveTheKeyboardWhereItWas)
{
    enum class EDump
    {
        kHeaderOpensSlotB,
        kSlotFocusSelectsSlotB
    };
    struct SCase
    {
        const char* name;
        EDump dump;
        bool browserHasKeyboard;
    };
    const SCase cases[] = {
        {"header dump, browser", EDump::kHeaderOpensSlotB, true},
        {"header dump, patch window", EDump::kHeaderOpensSlotB, false},
        {"slot focus dump, browser", EDump::kSlotFocusSelectsSlotB, true},
        {"slot focus dump, patch window", EDump::kSlotFocusSelectsSlotB, false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakePerformance();
        CBrowser& browser = OpenBrowser();
        if (c.dump == EDump::kSlotFocusSelectsSlotB)
        {
            fHost->Open(*fSlotB);
            Pump(2);
        }
        GiveKeyboardTo(c.browserHasKeyboard ? static_cast<NSVostrane::CABCWindow&>(browser)
                                            : *fSlotA->GetPatchView());
        switch (c.dump)
        {
        case EDump::kHeaderOpensSlotB:
        {
            NSFile_V11::CPerformanceHeader_11 record = fPerformance->GetPerformanceHeader();
            record.EnableSlot(NSFile_V11::CPerformanceHeader_11::TSlot(1), true);
            record.fFocusedSlot = NSFile_V11::CPerformanceHeader_11::TSlot(1);
            CMPerformanceHeaderDump(record).UseOnPerformance(*fPerformance);
            break;
        }
        case EDump::kSlotFocusSelectsSlotB:
            CMSlotFocusDump(CMSlotFocusDump::TSlotOrNone(1)).UseOnPerformance(*fPerformance);
            break;
        }
        Pump(2);
        ASSERT_NE(fSlotB->GetPatchView(), nullptr);
        EXPECT_TRUE(fSlotB->GetPatchView()->IsShown());
        EXPECT_EQ(HasKeyboard(browser), c.browserHasKeyboard);
        EXPECT_EQ(HasKeyboard(*fSlotB->GetPatchView()), !c.browserHasKeyboard);
        // The next case starts afresh.
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace NSBrowserTest
