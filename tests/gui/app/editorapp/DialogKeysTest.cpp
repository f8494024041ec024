// Keys typed into a dialog answer the dialog and nothing else: the real
// editor with a patch window and the Virtual Keyboard floating above it, a
// dialog opened over them, keys (and the window manager's close button)
// scripted on the headless desktop while the dialog waits for its answer.
// Each case checks the dialog's answer and that the patch behind, its undo
// history included, did not change (Return in a patch window inserts the
// toolbar's focused module, Backspace deletes, digits pick variations).
#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/PatchWindow/CPatchViewSavePatchAlert.h"
#include "platform/window/SInputEvent.h"
#include "portable/Dialogs/CDialogAbout.h"
#include "portable/Dialogs/CDialogMIDIControl.h"
#include "portable/Dialogs/CDialogOptions.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "tests/support/PatchSnapshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace NSEditorAppTest
{
namespace
{

using NSVostrane::CABCWindow;

// A key as the desktop reports it: its USB HID usage id, the modifiers held
// and the text it types.
struct SKey
{
    std::uint16_t fUsage;
    std::uint8_t fModifiers;
    const char* fText;
};
constexpr SKey kReturn{40, 0, ""};
constexpr SKey kEscape{41, 0, ""};
constexpr SKey kBackspace{42, 0, ""};
constexpr SKey kTab{43, 0, ""};
constexpr SKey kShiftTab{43, NSPlatform::kInputShift, ""};
constexpr SKey kSpace{44, 0, " "};
constexpr SKey kLetterF{9, 0, "f"};
constexpr SKey kLetterV{25, 0, "v"};
constexpr SKey kDigit2{31, 0, "2"};
// Not a key: the window manager's close button on the dialog.
constexpr SKey kCloseBox{0, 0, nullptr};

enum class EDialog
{
    kSaveQuestion,
    kOptions,
    kOkAlert,
    kCancelAlert,
    kAbout,
    kMIDIControllers
};

struct SCase
{
    const char* fName;
    EDialog fDialog;
    std::vector<SKey> fKeys;
    // The dialog's answer; "open" when the keys left it unanswered.
    const char* fAnswer;
};

const char* const kOkAlertScript = "[STOP]The document could not be read.[OK]";
const char* const kCancelAlertScript = "[WARN]The file will be converted.[Cancel][OK]";

class DialogKeysTest : public EditorAppFixture
{
protected:
    void SetUp() override
    {
        EditorAppFixture::SetUp();
        // Alerts wait for the keys: none is answered by the test's answerer
        // (it gives up on one after a thousand passes).
        fAnswerer.emplace(*fSystem, fClock, 1 << 20, CAlertAnswerer::EButtons::kLeftOut);
        MakeApp().StartRunning();
        fSaveAnswerer.reset();
        fPatch = CPatchManager::gManager->CreateEmptyLocalPatch();
        IdlePass();
        ASSERT_NE(fPatch->GetPatchView(), nullptr);
    }

    // The inputs of the case, a tick apart from the next tick on.
    void Type(std::vector<SKey> const& keys, CABCWindow& dialog)
    {
        std::uint32_t tick = fClock.Ticks() + 1;
        for (SKey const& key : keys)
        {
            NSPlatform::SInputEvent in;
            if (key.fText == nullptr)
            {
                in.type = NSPlatform::SInputEvent::EType::kCloseBox;
                in.window = dialog.GetNative();
                fSystem->Script(in, tick++);
                continue;
            }
            in.type = NSPlatform::SInputEvent::EType::kKey;
            in.key = key.fUsage;
            in.modifiers = key.fModifiers;
            in.text = key.fText;
            in.pressed = true;
            fSystem->Script(in, tick++);
            in.pressed = false;
            in.text.clear();
            fSystem->Script(in, tick++);
        }
    }

    // Runs `open` (which returns once the dialog is gone, or at once for a
    // dialog that does not block); `find` finds the dialog. At the dialog's
    // first pass the keys are typed; a dialog still open kPassesToAnswer
    // passes later is closed by the test and counted unanswered.
    bool RunWithKeys(std::vector<SKey> const& keys, std::function<CABCWindow*()> const& find,
                     std::function<void()> const& open)
    {
        bool typed = false;
        int passes = 0;
        bool closedByTest = false;
        fOnPass = [&]
        {
            CABCWindow* dialog = find();
            if (dialog == nullptr || dialog->IsMarkedForClosing())
                return;
            if (!typed)
            {
                typed = true;
                Type(keys, *dialog);
            }
            if (++passes > kPassesToAnswer)
            {
                closedByTest = true;
                dialog->MarkForClosing();
            }
        };
        open();
        for (int pass = 0; pass < 2 * kPassesToAnswer && find() != nullptr; ++pass)
            IdlePass();
        fOnPass = nullptr;
        EXPECT_TRUE(typed) << "the dialog never idled";
        EXPECT_EQ(find(), nullptr);
        return !closedByTest;
    }
    static constexpr int kPassesToAnswer = 60;

    std::string SaveQuestion(std::vector<SKey> const& keys)
    {
        NSVostrane::s16 answer = -1;
        const bool answered = RunWithKeys(
            keys, [] { return FindShown<CPatchView::CSavePatchAlert>(); },
            [&answer] { answer = CPatchView::SaveAlert("Keys", true); });
        if (!answered)
            return "open";
        switch (answer)
        {
        case CPatchView::CSavePatchAlert::kSave:
            return "Save";
        case CPatchView::CSavePatchAlert::kDontSave:
            return "Don't Save";
        case CPatchView::CSavePatchAlert::kFourth:
            return "Discard All";
        case CPatchView::CSavePatchAlert::kCancel:
            return "Cancel";
        default:
            return "answer " + std::to_string(answer);
        }
    }

    std::string Options(std::vector<SKey> const& keys)
    {
        // OK writes the preferences; Cancel writes nothing.
        if (const auto file = PreferencesFile())
            std::filesystem::remove(*file);
        const bool answered =
            RunWithKeys(keys, [] { return FindShown<CDialogOptions>(); }, [] { CDialogOptions::Run(); });
        if (!answered)
            return "open";
        return PreferencesFile() ? "OK" : "Cancel";
    }

    std::string Alert(std::vector<SKey> const& keys, const char* script)
    {
        auto result = NSVostrane::CAlertBox::kNoButton;
        const bool answered = RunWithKeys(
            keys, [] { return FindShown<NSVostrane::CAlertBox>(); },
            [&result, script] { result = NSVostrane::CAlertBox::DoDefaultAlert(script); });
        if (!answered)
            return "open";
        // The script's buttons stand from the last: button 1 is its last.
        switch (result)
        {
        case NSVostrane::CAlertBox::kFirstButton:
            return "OK";
        case NSVostrane::CAlertBox::kSecondButton:
            return "Cancel";
        case NSVostrane::CAlertBox::kThirdButton:
            return "third";
        case NSVostrane::CAlertBox::kNoButton:
            return "no button";
        }
        return "?";
    }

    std::string About(std::vector<SKey> const& keys)
    {
        const bool answered =
            RunWithKeys(keys, [] { return FindShown<CDialogAbout>(); }, [] { CDialogAbout::Run(); });
        return answered ? "OK" : "open";
    }

    std::string MIDIControllers(std::vector<SKey> const& keys)
    {
        CDialogMIDIControl::TCtrl ctrl{};
        auto action = CDialogMIDIControl::kCancel;
        const bool answered =
            RunWithKeys(keys, [] { return FindShown<CDialogMIDIControl>(); },
                        [this, &ctrl, &action]
                        { CDialogMIDIControl::Run(std::as_const(*fPatch).GetCtrlMap(), ctrl, action); });
        if (!answered)
            return "open";
        switch (action)
        {
        case CDialogMIDIControl::kAssign:
            return "Assign";
        case CDialogMIDIControl::kCancel:
            return "Cancel";
        case CDialogMIDIControl::kRemove:
            return "Remove";
        case CDialogMIDIControl::kRemoveAll:
            return "Remove All";
        }
        return "?";
    }

    std::string Answer(SCase const& c)
    {
        switch (c.fDialog)
        {
        case EDialog::kSaveQuestion:
            return SaveQuestion(c.fKeys);
        case EDialog::kOptions:
            return Options(c.fKeys);
        case EDialog::kOkAlert:
            return Alert(c.fKeys, kOkAlertScript);
        case EDialog::kCancelAlert:
            return Alert(c.fKeys, kCancelAlertScript);
        case EDialog::kAbout:
            return About(c.fKeys);
        case EDialog::kMIDIControllers:
            return MIDIControllers(c.fKeys);
        }
        return "?";
    }

    // The open window of the kind that is not closing, or null.
    template <class TWindow> static TWindow* FindShown()
    {
        for (NSVostrane::u16 i = 0; i < CABCWindow::CountWindows(); ++i)
            if (auto* window = dynamic_cast<TWindow*>(CABCWindow::GetEnumWindow(i));
                window != nullptr && !window->IsMarkedForClosing())
                return window;
        return nullptr;
    }

    CPatch* fPatch = nullptr;
};

TEST_F(DialogKeysTest, KeysAnswerTheDialogAndNeverEditThePatchBehind)
{
    const SCase cases[] = {
        {"save question, Return", EDialog::kSaveQuestion, {kReturn}, "Save"},
        {"save question, Escape", EDialog::kSaveQuestion, {kEscape}, "Cancel"},
        {"save question, close box", EDialog::kSaveQuestion, {kCloseBox}, "Cancel"},
        {"save question, Tab Space", EDialog::kSaveQuestion, {kTab, kSpace}, "Don't Save"},
        {"save question, Tab Tab Space",
         EDialog::kSaveQuestion,
         {kTab, kTab, kSpace},
         "Discard All"},
        {"save question, Shift+Tab Space", EDialog::kSaveQuestion, {kShiftTab, kSpace}, "Cancel"},
        {"save question, letters", EDialog::kSaveQuestion, {kLetterF, kDigit2, kBackspace}, "open"},
        {"Options, Return", EDialog::kOptions, {kReturn}, "OK"},
        {"Options, Escape", EDialog::kOptions, {kEscape}, "Cancel"},
        {"Options, close box", EDialog::kOptions, {kCloseBox}, "Cancel"},
        {"Options, Shift+Tab Space", EDialog::kOptions, {kShiftTab, kSpace}, "Cancel"},
        {"Options, letters", EDialog::kOptions, {kLetterV, kDigit2, kBackspace}, "open"},
        {"load-error alert, Return", EDialog::kOkAlert, {kReturn}, "OK"},
        {"load-error alert, Escape", EDialog::kOkAlert, {kEscape}, "OK"},
        {"load-error alert, close box", EDialog::kOkAlert, {kCloseBox}, "OK"},
        {"load-error alert, letters", EDialog::kOkAlert, {kLetterF, kDigit2}, "open"},
        {"two-button alert, Return", EDialog::kCancelAlert, {kReturn}, "OK"},
        {"two-button alert, Escape", EDialog::kCancelAlert, {kEscape}, "Cancel"},
        {"two-button alert, close box", EDialog::kCancelAlert, {kCloseBox}, "Cancel"},
        {"two-button alert, Tab Space", EDialog::kCancelAlert, {kTab, kSpace}, "Cancel"},
        {"About, Return", EDialog::kAbout, {kReturn}, "OK"},
        {"About, Escape", EDialog::kAbout, {kEscape}, "OK"},
        {"About, close box", EDialog::kAbout, {kCloseBox}, "OK"},
        {"About, letters", EDialog::kAbout, {kLetterV, kBackspace}, "open"},
        {"MIDI Controllers, Return", EDialog::kMIDIControllers, {kReturn}, "Assign"},
        {"MIDI Controllers, Escape", EDialog::kMIDIControllers, {kEscape}, "Cancel"},
        {"MIDI Controllers, close box", EDialog::kMIDIControllers, {kCloseBox}, "Cancel"},
        {"MIDI Controllers, letters", EDialog::kMIDIControllers, {kLetterF, kDigit2}, "open"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // The patch window in front, the Virtual Keyboard floating above it.
        ASSERT_TRUE(fPatch->GetPatchView()->Select());
        IdlePass();
        const PatchSnapshot before(*fPatch);
        const CUndoRedoPair* newestEdit = fPatch->GetUndoRedo().PeekUndo();
        const bool redo = fPatch->GetUndoRedo().AnyRedo();

        EXPECT_EQ(Answer(c), c.fAnswer);

        IdlePass();
        EXPECT_EQ(PatchSnapshot(*fPatch), before);
        EXPECT_EQ(fPatch->GetUndoRedo().PeekUndo(), newestEdit);
        EXPECT_EQ(fPatch->GetUndoRedo().AnyRedo(), redo);
    }
}

} // namespace
} // namespace NSEditorAppTest
