// The name dialog on a headless desktop, run by its real modal loop: each
// case types its keys (and pastes, and moves the focus) from the
// application's idle hook, as a user would while the dialog is open.

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/controls/CSingleLineTextEditView.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/draw/CPngWriter.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "portable/Dialogs/CNameDialog.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using NSVostrane::CKeySpec;
using NSVostrane::CSingleLineTextEditView;

// Runs the name dialog in its modal loop and checks the resulting name, whether it was accepted,
// and the beeps. Run builds the dialog over the caller's string and installs an idle hook; on the
// first pass the hook calls fOnOpen and then hands each SStep to Do, which turns it into a
// dispatched key, a desktop key, a paste or a loss of focus. The loop returns once the dialog
// closes, and only then are the results read. A step that ends the dialog has to come last, since
// all steps are done in that one pass.
constexpr unsigned long kPaste = 103;
constexpr TPixel kAt{200, 150};

// One thing the user does while the dialog is open.
struct SStep
{
    enum class EKind
    {
        kKey,        // a key record through the application's key dispatch
        kLoopReturn, // Return pressed on the desktop, through the event loop
        kPaste,      // the Edit menu's paste of fText
        kFocusLost   // the field loses the keyboard focus
    };
    EKind fKind = EKind::kKey;
    CKeySpec::EVirtualKey fKey = CKeySpec::kA;
    char fChar = 0;
    std::string fText;
};

// The virtual key stays kA whatever the character is; the text typed is carried by fChar alone.
SStep Char(char c)
{
    return {SStep::EKind::kKey, CKeySpec::kA, c, {}};
}
// For keys that act by their virtual code; the character goes along with it, such as 13 for
// Return.
SStep Key(CKeySpec::EVirtualKey key, char c)
{
    return {SStep::EKind::kKey, key, c, {}};
}
const SStep kReturn = Key(CKeySpec::kReturn, 13);
const SStep kEnter = Key(CKeySpec::kNumberPadEnter, 3);
const SStep kEscape = Key(CKeySpec::kEscape, 27);
// Do scripts this key on the desktop itself, so the key and character given here are not used.
const SStep kLoopReturn{SStep::EKind::kLoopReturn, CKeySpec::kReturn, 0, {}};
const SStep kFocusLost{SStep::EKind::kFocusLost, CKeySpec::kA, 0, {}};
SStep Paste(std::string text)
{
    return {SStep::EKind::kPaste, CKeySpec::kA, 0, std::move(text)};
}

class NameDialogTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        // The desktop has to be in place before the application starts on it.
        InstallDesktop(22);
        fApp = NSTestSupport::CRunningTestApplication::Start("Test");
        fApp->SetCutMenuCommandID(101);
        fApp->SetCopyMenuCommandID(102);
        // Do sends this same command number for a paste step, so the two have to agree.
        fApp->SetPasteMenuCommandID(kPaste);
        fApp->SetDeleteMenuCommandID(104);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: windows first, then the application they
        // belong to, then the desktop beneath both.
        NSVostrane::CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    static CSingleLineTextEditView& Field(CNameDialog& dialog) { return dialog.GetField(); }
    static std::string Text(CNameDialog& dialog)
    {
        // One more than the field's longest text, for the terminating zero.
        char text[CSingleLineTextEditView::kMaxLength + 1];
        Field(dialog).GetString(text);
        return text;
    }

    void Do(CNameDialog& dialog, SStep const& step)
    {
        switch (step.fKind)
        {
        case SStep::EKind::kKey:
            // Each key is sent as a full stroke, down and then up.
            for (CKeySpec::EState state : {CKeySpec::kDown, CKeySpec::kUp})
            {
                CKeySpec key;
                key.fVirtualKey = step.fKey;
                key.fState = state;
                // Going through an unsigned byte keeps a character such as 0x8E at 142; where char
                // is signed it would otherwise be negative.
                key.fASCII = static_cast<NSVostrane::u8>(step.fChar);
                key.fMacMessage = static_cast<NSVostrane::u8>(step.fChar);
                fApp->DispatchKeyDownUp(&key);
            }
            return;
        case SStep::EKind::kLoopReturn:
            ScriptKey(40, 0);
            return;
        case SStep::EKind::kPaste:
            // The clipboard is emptied first so that the paste finds this step's text and nothing
            // left by an earlier one.
            fApp->ZeroClipboard();
            fApp->AddClipping("TEXT", static_cast<long>(step.fText.size()),
                              reinterpret_cast<const unsigned char*>(step.fText.data()));
            // The paste takes the application's menu route, as choosing it from the menu would,
            // and so depends on which field has the focus.
            fApp->DispatchHandleMenuSelection(nullptr, kPaste);
            return;
        case SStep::EKind::kFocusLost:
            dialog.SetNoFocus();
            return;
        }
    }

    // Runs a dialog over name: fOnOpen sees it on the first idle pass, then
    // the steps are done; a dialog still open many passes later is cancelled,
    // so that a failing case ends.
    bool Run(std::string& name, unsigned char maxLength, std::vector<SStep> const& steps)
    {
        // Starts as true so that the check after construction shows the dialog itself clearing it;
        // a dialog closed without confirming then reports false.
        bool accepted = true;
        // Adopt takes over ownership, so the plain pointer kept here may outlive the dialog. The
        // dialog is also given name and accepted, which must stay alive until the modal loop ends.
        CNameDialog* dialog = NSVostrane::CABCWindow::Adopt(
            std::make_unique<CNameDialog>(nullptr, "Patch name", name, maxLength, kAt, accepted));
        EXPECT_FALSE(accepted);
        dialog->Prime();
        int passes = 0;
        fApp->fOnIdle = [&]
        {
            ++passes;
            // IsWindow is asked first because the dialog may already be gone; only a window that
            // still exists is asked whether it is closing.
            if (!NSVostrane::CABCWindow::IsWindow(dialog) || dialog->IsMarkedForClosing())
                return;
            if (passes == 1)
            {
                if (fOnOpen)
                    fOnOpen(*dialog);
                for (SStep const& step : steps)
                    Do(*dialog, step);
            }
            else if (passes > 200)
                dialog->TryClosing();
        };
        // Does not return until the dialog has closed; everything the user does happens inside it,
        // from the idle hook.
        NSVostrane::CModalDialog::DoModalDialog(dialog);
        // The hook refers to local variables of this call, so it must be gone before Run returns.
        fApp->fOnIdle = nullptr;
        EXPECT_LE(passes, 200) << "the dialog did not close by itself";
        return accepted;
    }

    std::unique_ptr<NSTestSupport::CRunningTestApplication> fApp;
    // Stays empty in cases that only send steps, hence the test before it is called.
    std::function<void(CNameDialog&)> fOnOpen;
};

TEST_F(NameDialogTest, OpensAtThePositionWithTheWholeNameSelected)
{
    std::string name = "Bass 1";
    bool seen = false;
    fOnOpen = [&](CNameDialog& dialog)
    {
        // The expectations in this callback would be skipped without notice if it never ran; the
        // flag shows that it did.
        seen = true;
        NSVostrane::CGlobalRect client;
        dialog.GetClientRect(&client);
        // The position given to the dialog is that of its client area, not of its outer frame.
        EXPECT_EQ(client.fLeft, kAt.x);
        EXPECT_EQ(client.fTop, kAt.y);
        EXPECT_EQ(client.fRight - client.fLeft, CNameDialog::kClientWidth);
        EXPECT_EQ(client.fBottom - client.fTop, CNameDialog::kClientHeight);
        char title[256];
        dialog.GetTitle(title);
        EXPECT_STREQ(title, "Patch name");
        EXPECT_EQ(Text(dialog), "Bass 1");
        EXPECT_TRUE(Field(dialog).HasFocus());
        long start = -1, end = -1;
        Field(dialog).GetSelection(&start, &end);
        EXPECT_EQ(start, 0);
        // The end is exclusive: "Bass 1" has six characters, so 0 to 6 covers the whole name.
        EXPECT_EQ(end, 6);
    };
    EXPECT_FALSE(Run(name, 16, {kEscape}));
    EXPECT_TRUE(seen);
    EXPECT_EQ(name, "Bass 1");
}

TEST_F(NameDialogTest, KeysEditTheNameAndReturnOrEscapeEndIt)
{
    struct SCase
    {
        const char* what;
        std::string start;
        // The limit holds for the preset name as well: "Morph Group" with 7 becomes "Morph G", and
        // 0 leaves nothing.
        unsigned char maxLength;
        // The whole name starts out selected, so the first character typed replaces it. Cases that
        // add to the name press the right arrow first to drop the selection: "Old" plus a
        // backslash gives four characters, while "Old" plus the pasted "12345" would make 8
        // against a limit of 7 and is refused whole.
        std::vector<SStep> steps;
        std::string name;
        bool accepted;
        // One beep per refused action: the tilde and the accented letter give two, the paste that
        // is too long gives one however many characters it has.
        int beeps;
    } const cases[] = {
        {"typed name replaces the selection",
         "Old",
         16,
         {Char('N'), Char('e'), Char('w'), kReturn},
         "New",
         true,
         0},
        {"a tilde and an accented letter beep and change nothing",
         "Old",
         16,
         {Key(CKeySpec::kArrowRight, 0x1D), Char('~'), Char('\x8E'), kReturn},
         "Old",
         true,
         2},
        {"a backslash is inserted",
         "Old",
         16,
         {Key(CKeySpec::kArrowRight, 0x1D), Char('\\'), kEnter},
         "Old\\",
         true,
         0},
        {"Return with the name unchanged still confirms", "Same", 16, {kReturn}, "Same", true, 0},
        {"Return through the event loop confirms", "Same", 16, {kLoopReturn}, "Same", true, 0},
        {"Escape cancels", "Old", 16, {Char('x'), kEscape}, "Old", false, 0},
        {"losing the focus cancels", "Old", 16, {Char('x'), kFocusLost}, "Old", false, 0},
        {"a preset name longer than the limit is cut",
         "Morph Group",
         7,
         {kReturn},
         "Morph G",
         true,
         0},
        {"an empty field confirmed gives the empty name",
         "Old",
         16,
         {Key(CKeySpec::kBackspace, 8), kReturn},
         "",
         true,
         0},
        {"a limit of 0 gives the empty name", "Old", 0, {kReturn}, "", true, 0},
        {"a paste turns a tilde and a line break into blanks",
         "Old",
         16,
         {Paste("A~B\rC\nD"), kReturn},
         "A B C D",
         true,
         0},
        {"a paste that does not fit beeps and changes nothing",
         "Old",
         7,
         {Key(CKeySpec::kArrowRight, 0x1D), Paste("12345"), kReturn},
         "Old",
         true,
         1},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The desktop's count runs on from case to case, so each case is judged by the difference.
        const int beeps = fSystem->BeepCount();
        // Run changes the string through a reference, so it works on a copy of the table's entry.
        std::string name = c.start;
        EXPECT_EQ(Run(name, c.maxLength, c.steps), c.accepted);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(fSystem->BeepCount() - beeps, c.beeps);
    }
}

TEST_F(NameDialogTest, TheDialogIsDrawnWithItsName)
{
    std::string name = "Lead";
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/name-dialog.png";
    // A picture left by an earlier run would satisfy the check for the file below, so it is
    // removed first.
    std::filesystem::remove(path);
    int darkPixels = 0;
    fOnOpen = [&](CNameDialog& dialog)
    {
        // The callback runs on the first idle pass; painting what is pending now makes sure the
        // surface holds the dialog before it is read.
        NSVostrane::CABCWindow::UpdateAll();
        NSPlatform::CSurface const& surface = dialog.GetNative()->Surface();
        NSPlatform::CPngWriter::Write(surface, path);
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x)
            {
                const NSPlatform::SColor c = surface.GetPixel(x, y);
                // The comparison adds 1 or 0; a pixel counts as dark only if all three channels
                // are below 96, so a strong single colour does not.
                darkPixels += c.RedByte() < 96 && c.GreenByte() < 96 && c.BlueByte() < 96;
            }
    };
    EXPECT_FALSE(Run(name, 16, {kEscape}));
    EXPECT_TRUE(std::filesystem::exists(path));
    // The field's frame and its text leave dark pixels on the light face.
    EXPECT_GT(darkPixels, 20);
}

} // namespace
