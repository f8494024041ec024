// The log window: its title by the transfer's result, its scroll bar over
// short and long logs, the keys it takes and the ones it refuses, and the
// transfer dialogs' log of the newest 100 lines.
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/controls/CScrollBarView.h"
#include "Vostrane/Core/views/CTerminalView.h"
#include "portable/Dialogs/CDialogLog.h"
#include "tests/portable/Dialogs/banktransfer/BankTransferFixture.h"

namespace NSBankTransferTest
{
namespace
{

using NSVostrane::CKeySpec;
using NSVostrane::CScrollBarView;

class DialogLogTest : public BankTransferFixture
{
protected:
    // The log window over the lines, shown as a transfer dialog shows it.
    CDialogLog& OpenLog(NSVostrane::CStringList& lines)
    {
        // The window list owns the window from here on; the reference returned holds until the
        // window is taken back or closed. The callers keep the lines alive for as long as the
        // window.
        CDialogLog* log = NSVostrane::CABCWindow::Adopt(
            std::make_unique<CDialogLog>(nullptr, lines, std::string("Log")));
        log->PrimeAtCentre();
        SetupPass();
        return *log;
    }
    // The key pressed and released, through the application's key
    // dispatch to the window in front; then the set-up pass.
    void Key(CKeySpec::EVirtualKey k, char c = 0)
    {
        // Both halves of the key stroke are sent, each as a key of its own with the same code and
        // character.
        for (CKeySpec::EState state : {CKeySpec::kDown, CKeySpec::kUp})
        {
            CKeySpec key;
            key.fVirtualKey = k;
            key.fState = state;
            key.fASCII = static_cast<NSVostrane::u8>(c);
            key.fMacMessage = static_cast<NSVostrane::u8>(c);
            fEditor->DispatchKeyDownUp(&key);
        }
        SetupPass();
    }
    // The title of the log window a push of Show Log opens, read while it
    // is open; the window is closed then.
    std::string ShownLogTitle(CBankTransferDialog& dialog)
    {
        // Stays as it is if no log window is seen, so that a failed comparison says why.
        std::string title = "(no log window)";
        // The push returns only after the log window has closed, so the title has to be read, and
        // the window closed, from a hook that runs during the loop's passes.
        fOnPass = [&title]
        {
            for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
            {
                auto* log = dynamic_cast<CDialogLog*>(NSVostrane::CABCWindow::GetEnumWindow(i));
                // A window already marked for closing may still be listed; it has been read and is
                // passed over.
                if (log == nullptr || log->IsMarkedForClosing())
                    continue;
                char text[256] = {};
                log->GetTitle(text);
                title = text;
                log->MarkForClosing();
            }
        };
        Push(dialog.GetShowLogButton());
        // The hook refers to the local title, so it must be gone before this function returns.
        fOnPass = nullptr;
        return title;
    }
    // Returns the lines oldest first. The list counts from the newest, at index 0, so it is walked
    // from its highest index down; the signed index lets an empty list start at -1 and give no
    // lines.
    static std::vector<std::string> Lines(NSVostrane::CStringList const& list)
    {
        std::vector<std::string> lines;
        for (long n = list.CountStrings() - 1; n >= 0; --n)
            lines.emplace_back(list.GetString(n));
        return lines;
    }
};

TEST_F(DialogLogTest, TheTitleTellsTheLastTransfersResult)
{
    // One patch is enough for the downloads; the uploads name a list file instead.
    WritePatch("Bank", "Alpha.vxp");
    struct SCase
    {
        const char* fWhat;
        bool fUpload;
        bool fStop;
        const char* fTitle;
    };
    const SCase cases[] = {
        {"download stopped", false, true, "Bank Download Error Log"},
        {"download done", false, false, "Bank Download log"},
        {"upload stopped", true, true, "Bank Upload Error Log"},
        {"upload done", true, false, "Bank Upload log"},
    };
    // Each case opens a new dialog, so the title starts as plain "Log" even after a case that
    // ended in an error.
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        CBankTransferDialog* dialog = nullptr;
        if (c.fUpload)
        {
            auto& upload = Open<CDialogPatchUpload>();
            NameInSaveDialogs("Mine.vxpList");
            Push(upload.GetBrowseButton());
            dialog = &upload;
        }
        else
        {
            auto& download = Open<CDialogPatchDownload>();
            ChooseFolderRow("Bank");
            Push(download.GetBrowseFolderButton());
            dialog = &download;
        }
        // Before any transfer of this dialog, the result is none.
        EXPECT_EQ(dialog->GetLogTitle(), "Log");
        Push(dialog->GetStartButton());
        if (c.fStop)
            Push(dialog->GetStopButton());
        // Waits for the end after a stop as well, since the title depends on the result of the
        // finished transfer.
        ASSERT_TRUE(TransferEnds());
        SetupPass();
        EXPECT_EQ(dialog->GetLogTitle(), c.fTitle);
        // A log with lines opens in a window of that title.
        if (dialog->GetLog().CountStrings() > 0)
        {
            // Reached only with lines in the log: a transfer that went well may leave none, and
            // Push refuses a disabled Show Log button.
            EXPECT_EQ(ShownLogTitle(*dialog), c.fTitle);
        }
        NSVostrane::CABCWindow::Take(dialog).reset();
        Pass();
    }
}

TEST_F(DialogLogTest, AShortLogShowsADisabledBarAtTheTop)
{
    for (int count : {0, 1, 5})
    {
        SCOPED_TRACE(count);
        NSVostrane::CStringList lines(100, 60);
        for (int i = 0; i < count; ++i)
            lines.AddString(("line " + std::to_string(i)).c_str());
        CDialogLog& log = OpenLog(lines);
        // The longest log here has 5 lines, so the view must hold more than that for each count to
        // be short.
        ASSERT_GT(log.GetTerminal().CalcLinesThatFitInView(), 5);
        EXPECT_FALSE(log.GetScrollBar().IsEnabled());
        EXPECT_EQ(log.GetScrollBar().GetPos(), 0);
        // A key that would scroll changes nothing.
        Key(CKeySpec::kEnd);
        EXPECT_EQ(log.GetTerminal().GetScrollPos(), 0);
        EXPECT_FALSE(log.GetScrollBar().IsEnabled());
        NSVostrane::CABCWindow::Take(&log).reset();
    }
}

TEST_F(DialogLogTest, ALongLogScrollsByPageDownEndAndHome)
{
    NSVostrane::CStringList lines(100, 60);
    for (int i = 0; i < 100; ++i)
        lines.AddString(("line " + std::to_string(i)).c_str());
    CDialogLog& log = OpenLog(lines);
    const long fit = log.GetTerminal().CalcLinesThatFitInView();
    const long most = log.GetTerminal().GetMaxScrollPos();
    ASSERT_GT(fit, 1);
    // The last position shows the last full page. If 20 lines fit, the largest position is 80.
    ASSERT_EQ(most, 100 - fit);
    EXPECT_TRUE(log.GetScrollBar().IsEnabled());
    EXPECT_EQ(log.GetScrollBar().GetPos(), 0);

    struct SStep
    {
        CKeySpec::EVirtualKey fKey;
        long fPosition;
    };
    // With 20 lines fitting, the positions are 20, 40, 80, 60 and 0. The second page down is
    // capped at the largest position, and the page up starts from the end.
    const SStep steps[] = {
        {CKeySpec::kPageDown, fit}, {CKeySpec::kPageDown, std::min(2 * fit, most)},
        {CKeySpec::kEnd, most},     {CKeySpec::kPageUp, most - fit},
        {CKeySpec::kHome, 0},
    };
    for (SStep const& step : steps)
    {
        SCOPED_TRACE(step.fKey);
        Key(step.fKey);
        EXPECT_EQ(log.GetTerminal().GetScrollPos(), step.fPosition);
        EXPECT_TRUE(log.GetScrollBar().IsEnabled());
        // The bar maps the text position onto its own range in whole numbers, rounding down:
        // position 0 gives 0 and the largest position gives kTotalRange - 1.
        EXPECT_EQ(log.GetScrollBar().GetPos(),
                  step.fPosition * (CScrollBarView::kTotalRange - 1) / most);
    }
    NSVostrane::CABCWindow::Take(&log).reset();
}

TEST_F(DialogLogTest, ReturnEnterAndEscapeLeaveItOpenAndCloseClosesIt)
{
    NSVostrane::CStringList lines(100, 60);
    lines.AddString("Aborted by user");
    CDialogLog& log = OpenLog(lines);
    Key(CKeySpec::kReturn, 13);
    Key(CKeySpec::kNumberPadEnter, 3);
    Key(CKeySpec::kEscape, 27);
    // A close takes effect in a loop pass, so one is run before checking that the window is still
    // there.
    Pass();
    // Asserted first, because the next line calls into the window.
    ASSERT_TRUE(NSVostrane::CABCWindow::IsWindow(&log));
    EXPECT_FALSE(log.IsMarkedForClosing());
    // Closed by the pass after the push.
    Push(log.GetCloseButton());
    // The window is gone by now; only its address is used, to look it up in the window list.
    EXPECT_FALSE(NSVostrane::CABCWindow::IsWindow(&log));
}

TEST_F(DialogLogTest, ATransferDialogKeepsTheNewest100LinesOfAtMost60Characters)
{
    auto& dialog = Open<CDialogPatchDownload>();
    // Each line is longer than 60 characters, and there are 50 more lines than the log keeps, so
    // both limits are reached.
    for (int i = 0; i < 150; ++i)
        dialog.GetLog().AddString((std::to_string(i) + ":" + std::string(80, 'x')).c_str());
    const std::vector<std::string> lines = Lines(dialog.GetLog());
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "50:" + std::string(57, 'x'));
    EXPECT_EQ(lines.back(), "149:" + std::string(56, 'x'));
}

} // namespace
} // namespace NSBankTransferTest
