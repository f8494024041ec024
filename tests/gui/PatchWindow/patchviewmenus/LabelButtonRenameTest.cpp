// Renaming a label button in a real patch window: the label dialog opens at
// the button's top-left corner, and a confirmed new name becomes the
// module's name for the parameter through one custom-data change, which
// undo and redo take back and bring again.

#include "gui/PatchWindow/CPatchView.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlLabelButton.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CNameDialogAnswerer.h"
#include "tests/support/CPatchWindowHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace
{

using NSFile_V7::kVoiceArea;
using NSVostrane::u8;

// Mix4_2: its "On" switches are label buttons.
constexpr u8 kMixerType = 140;
// The id the module is added under in SetUp and looked up by in Mixer(); both must name the same
// one.
constexpr u8 kMixer = 1;

class LabelButtonRenameTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    // The module is added before the window opens, and Pump(2) lets the event loop run before a
    // test asks for the panel and its button.
    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
        fPatch = &fHost->NewPatch();
        NSTestSupport::CPatchWindowHost::AddModule(*fPatch, kVoiceArea, kMixerType, kMixer, 0, 0);
        fPatch->SetContextFocus(kVoiceArea);
        fWindow = &fHost->Open(*fPatch);
        Pump(2);
    }
    void TearDown() override
    {
        // The idle callback is dropped first, so that nothing a test left there runs while the
        // windows close. The windows then go before the host that opened them.
        fApp->fOnIdle = nullptr;
        NSVostrane::CABCWindow::CloseAll();
        fHost.reset();
        StopEditor();
    }

    // Looked up anew on each call and dereferenced without a check, so the module must still be in
    // the voice area.
    CModule& Mixer() const { return *fPatch->GetPatchData(kVoiceArea).GetModule(kMixer); }
    // The panel's first label button.
    CPnlLabelButton* Button() const
    {
        // Controls are tried in index order and the cast picks out the first label button. A panel
        // without one gives null, which the test asserts against before it uses the pointer.
        CPanel& panel = *Mixer().GetPanel();
        for (u8 i = 0; i < panel.GetNoOfControls(); ++i)
            if (auto* button = dynamic_cast<CPnlLabelButton*>(panel.GetControl(i)))
                return button;
        return nullptr;
    }

    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
};

TEST_F(LabelButtonRenameTest, AConfirmedNewNameBecomesTheParameterNameAsOneUndoStep)
{
    // The renaming case ends undone, so the two after it start from the old name with nothing to
    // undo, as their AnyUndo check needs.
    struct SCase
    {
        const char* what;
        // An empty optional cancels the dialog.
        std::optional<std::string> answer; // "=" types the name as it is
        bool renamed;
    } const cases[] = {
        {"a new name", "Kick", true},
        {"cancelled", std::nullopt, false},
        {"unchanged", "=", false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        CPnlLabelButton* button = Button();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->CanChangeName());
        const u8 param =
            Mixer().GetPanel()->GetControlContainer().CtrlGetParamSpec(button).fParamNumber;
        // The caption and the module's name for the parameter are read separately, since they need
        // not be the same text; each is later compared with its own old value.
        std::string before;
        button->GetText(before);
        std::string moduleBefore;
        Mixer().GetParamName(param, moduleBefore);
        // A cancelled case stays empty here: an optional without a value never equals "=".
        std::optional<std::string> answer = c.answer;
        if (answer == "=")
            answer = before;
        // Must exist before DoChangeName, which returns after the dialog has been answered.
        NSTestSupport::CNameDialogAnswerer answerer(*fApp, {answer});
        button->DoChangeName(NSVostrane::CLocalPoint(0, 0));

        ASSERT_EQ(answerer.fAsked.size(), 1u);
        EXPECT_EQ(answerer.fAsked[0].fTitle, "Param name");
        EXPECT_EQ(answerer.fAsked[0].fName, before);
        const NSVostrane::CLocalRect r = button->GetRect();
        TPixel corner;
        fWindow->MacLocalToGlobal(r.fLeft, r.fTop, &corner.x, &corner.y);
        EXPECT_EQ(answerer.fAsked[0].fAt, corner);
        std::string now;
        Mixer().GetParamName(param, now);
        // The answer is dereferenced just for the renamed case, so the cancelled one never reads
        // an empty optional.
        EXPECT_EQ(now, c.renamed ? *c.answer : moduleBefore);
        std::string caption;
        button->GetText(caption);
        EXPECT_EQ(caption, c.renamed ? *c.answer : before);
        EXPECT_EQ(fPatch->AnyUndo(), c.renamed);
        if (!c.renamed)
            continue;
        // Undo brings the old name back to the module and the caption, redo
        // the new one; one step each way.
        struct SStep
        {
            // The references bind to strings that live through this round; now and caption are
            // overwritten at each step and could not serve as expected values.
            const char* what;
            bool undo;
            std::string const& module;
            std::string const& caption;
        } const steps[] = {
            {"undo", true, moduleBefore, before},
            {"redo", false, *c.answer, *c.answer},
            {"undo again", true, moduleBefore, before},
        };
        for (SStep const& step : steps)
        {
            SCOPED_TRACE(step.what);
            if (step.undo)
                fPatch->Undo();
            else
                fPatch->Redo();
            Mixer().GetParamName(param, now);
            EXPECT_EQ(now, step.module);
            button->GetText(caption);
            EXPECT_EQ(caption, step.caption);
        }
        // One undo emptied the history, so the rename was filed as a single step.
        EXPECT_FALSE(fPatch->AnyUndo());
    }
}

} // namespace
