// The options dialog over two real patch windows and the real preferences
// (in a temporary configuration folder). It does not block: the
// application's own loop runs it, driven by clicks scripted on the headless
// desktop from the loop's idle passes.

#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "gui/Color.h"
#include "gui/PatchWindow/CPatchView.h"
#include "platform/draw/CPngWriter.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindow.h"
#include "portable/Dialogs/CDialogOptions.h"
#include "portable/File/CPrefManager.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlKnobABC.h"
#include "tests/sim/CAlertAnswerer.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CFileSizeLimit.h"
#include "tests/support/CModalDialogDriver.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/CScriptedViewClick.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/FindOpenWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using NSTestSupport::CPatchWindowHost;
using TDriver = NSTestSupport::CModalDialogDriver<CDialogOptions>;
using TStep = TDriver::TStep;

// The options the user picks; -1 leaves a radio group alone.
struct SChoice
{
    // The button's position in its group, which matches the style's value: 0 is kStraight3DStyle,
    // 1 kSnake3DStyle, 2 kStraightSlimStyle and 3 kSnakeSlimStyle.
    int fCable = -1;
    // Position 0 is kCircular, 1 kHorizontalDrag and 2 kVerticalDrag.
    int fKnob = -1;
    // True means one click on the check box, which flips whatever it shows. It does not mean that
    // the box ends up checked.
    bool fToggleMaximize = false;
    bool fToggleMorphDrag = false;
    // Position 0 is kColorModeStandard and 1 is kColorModeGrey.
    int fColor = -1;
};

// A test lists its choice as steps with Choose(), adds the closing click and hands all of it to
// Run(), which pumps the loop until the dialog is gone. Afterwards it compares the preferences
// record, the live settings, the canvases and the file. Most checks need both patch windows, which
// fWindows holds in opening order.
class OptionsDialogTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<CPatchWindowHost>();
        fPrefs = std::make_unique<CPrefManager>();
        // The global pointer only refers to the preferences. fPrefs owns them.
        CPrefManager::gPrefManager = fPrefs.get();
        CPatch& loaded = fHost->LoadFixturePatch();
        // Index 0 is the window of the loaded patch, index 1 that of the empty one.
        fWindows.push_back(&fHost->Open(loaded));
        CPatch& empty = fHost->NewPatch();
        fWindows.push_back(&fHost->Open(empty));
        // Lets the windows finish their first drawing, so that it does not show up in the counts
        // some tests take later.
        Pump(4);
        NSVostrane::CABCWindow::UpdateAll();
    }
    void TearDown() override
    {
        // The driver goes first, while the application it is attached to still runs. The windows
        // close before the host behind them is destroyed, and the editor stops last, as it was
        // started first.
        fDriver.reset();
        NSVostrane::CABCWindow::CloseAll();
        fWindows.clear();
        fHost.reset();
        fPrefs.reset();
        // These settings are static and outlive the test, so they are put back here. Otherwise the
        // next test in the same process would start with the options chosen in this one.
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;
        CPnlControl::gSecondClickDrag = true;
        Color::SetColorMode(kColorModeStandard);
        StopEditor();
    }

    static std::string PrefPath()
    {
        return CPrefManager::GetPrefDir()->GetPath() + "/" + CPrefManager::kFileName;
    }
    // The values line of the file's "Options" section, or "" without one.
    static std::string OptionsLine()
    {
        // No file is a normal state, found before the first successful save, and it reads as an
        // empty line.
        if (!std::filesystem::exists(PrefPath()))
            return "";
        const std::string file = CTempFolder::Read(PrefPath());
        const std::string head = "[Options]\r\n";
        const auto begin = file.find(head);
        if (begin == std::string::npos)
            return "";
        // If the line has no end, find() gives npos and the length becomes huge, which substr()
        // cuts down to the rest of the file. The blank after the last value is kept, so expected
        // lines end in one.
        const auto end = file.find("\r\n", begin + head.size());
        return file.substr(begin + head.size(), end - begin - head.size());
    }

    // Clicks that make the choice.
    std::vector<TStep> Choose(SChoice const& c)
    {
        // Steps run in the order they are added here: cable, knob, maximize, morph drag, colour.
        // An option left alone adds none.
        std::vector<TStep> steps;
        // Makes a step out of a group's getter and a position. The button can be looked up only
        // when the step runs, as no dialog exists yet while the steps are being put together.
        auto radio =
            [this](NSVostrane::CRadioButtonGroupView& (CDialogOptions::*group)() const, int pos)
        {
            return [this, group, pos](CDialogOptions& d)
            {
                NSVostrane::CRadioButtonView const* button =
                    (d.*group)().PosToRadioButton(static_cast<NSVostrane::s16>(pos));
                // A position without a button ends this step before the click. The steps after it
                // still run.
                ASSERT_NE(button, nullptr);
                fDriver->Click(*button);
            };
        };
        if (c.fCable >= 0)
            steps.push_back(radio(&CDialogOptions::GetCableStyles, c.fCable));
        if (c.fKnob >= 0)
            steps.push_back(radio(&CDialogOptions::GetKnobModes, c.fKnob));
        if (c.fToggleMaximize)
            steps.push_back([this](CDialogOptions& d) { fDriver->Click(d.GetMaximize()); });
        if (c.fToggleMorphDrag)
            steps.push_back([this](CDialogOptions& d) { fDriver->Click(d.GetMorphDrag()); });
        if (c.fColor >= 0)
            steps.push_back(radio(&CDialogOptions::GetColorModes, c.fColor));
        return steps;
    }
    TStep ClickOK()
    {
        // fDriver is read when the step runs, not now. Run() creates the driver only after the
        // steps are complete.
        return [this](CDialogOptions& d) { fDriver->Click(d.GetOK()); };
    }
    TStep ClickCancel()
    {
        return [this](CDialogOptions& d) { fDriver->Click(d.GetCancel()); };
    }

    // Opens the dialog and runs the application's loop through the steps
    // until the dialog is gone; false when it did not close by itself.
    bool Run(std::vector<TStep> steps, CAlertAnswerer* alerts = nullptr)
    {
        // Attached before the dialog opens, so that its opening is counted.
        fDriver = std::make_unique<TDriver>(*fApp, *fSystem, fClock, std::move(steps), alerts);
        bool gone = false;
        // Takes the counts at the moment the dialog goes, before further passes can draw anything.
        // The callback refers to a local flag, so the driver is destroyed before this method
        // returns.
        fDriver->fOnGone = [this, &gone]
        {
            fPresentsAtClose = Presents();
            gone = true;
        };
        // Returns while the dialog is still open, which is why the loop is pumped below.
        CDialogOptions::Run();
        // The driver closes a dialog its steps left open well before this.
        for (int pass = 0; pass < kMaxPasses && !gone; ++pass)
            Pump();
        // All three must hold: the dialog went away, it opened exactly once, and its own steps
        // closed it rather than the driver.
        const bool closed = gone && fDriver->fOpened == 1 && !fDriver->fClosedByDriver;
        fDriver.reset();
        return closed;
    }
    // An upper bound, so that a dialog that never goes makes Run() return false instead of hanging
    // the test.
    static constexpr int kMaxPasses = 5000;

    // How often each patch window was shown on the screen.
    std::vector<int> Presents() const
    {
        // In the order of fWindows, so two results can be compared index by index. The cast to a
        // reference throws if a window is not a headless one.
        std::vector<int> counts;
        for (CPatchView* window : fWindows)
            counts.push_back(
                dynamic_cast<NSPlatform::CHeadlessWindow&>(*window->GetNative()).PresentCount());
        return counts;
    }

    // The style every canvas of every patch window draws its cables in.
    void ExpectCableStyle(ECableStyle style) const
    {
        // Each window has two canvases with a renderer each, voice and effects, and a style must
        // reach both.
        for (CPatchView* window : fWindows)
        {
            EXPECT_EQ(CPatchWindowHost::Voice(*window).GetRenderer().GetRenderStyle(), style);
            EXPECT_EQ(CPatchWindowHost::Fx(*window).GetRenderer().GetRenderStyle(), style);
        }
    }

    // Declared before fEnv, which takes its path. Members are built in order and destroyed in
    // reverse, so the variable is set before SetUp() makes the preferences and is given back
    // before the folder goes.
    CTempFolder fConfig;
    NSTestSupport::CScopedEnv fEnv{"XDG_CONFIG_HOME", fConfig.Path()};
    std::unique_ptr<CPatchWindowHost> fHost;
    std::unique_ptr<CPrefManager> fPrefs;
    std::vector<CPatchView*> fWindows;
    std::unique_ptr<TDriver> fDriver;
    // Written by each Run() as its dialog goes, so it speaks for the latest run only.
    std::vector<int> fPresentsAtClose;
};

TEST_F(OptionsDialogTest, OkAppliesEveryOptionAndTheFileKeepsThemInOrder)
{
    // The cases build on each other, so their order matters. Both flags start true: the first case
    // flips them to false, the second back to true, and the third flips only morph drag. In the
    // line the values are cable, 1000, knob, maximize, morph drag and colour; the 1000 is not
    // changed by any choice. The third case therefore gives "2 1000 1 1 0 0 ".
    struct SCase
    {
        const char* what;
        SChoice choice;
        ECableStyle cable;
        EKnobMouseMode knob;
        bool maximize;
        bool morphDrag;
        EColorMode color;
        const char* line;
    } const cases[] = {
        {"the first of each",
         {0, 0, true, true, 1},
         kStraight3DStyle,
         kCircular,
         false,
         false,
         kColorModeGrey,
         "0 1000 0 0 0 1 "},
        {"the last of each",
         {3, 2, true, true, 0},
         kSnakeSlimStyle,
         kVerticalDrag,
         true,
         true,
         kColorModeStandard,
         "3 1000 2 1 1 0 "},
        {"one flag changed",
         {2, 1, false, true, -1},
         kStraightSlimStyle,
         kHorizontalDrag,
         true,
         false,
         kColorModeStandard,
         "2 1000 1 1 0 0 "},
        {"nothing changed",
         {},
         kStraightSlimStyle,
         kHorizontalDrag,
         true,
         false,
         kColorModeStandard,
         "2 1000 1 1 0 0 "},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<TStep> steps = Choose(c.choice);
        steps.push_back(ClickOK());
        // A run that did not close by itself ends the test here, as the later cases count on its
        // result.
        ASSERT_TRUE(Run(std::move(steps)));
        // An option has to arrive in the stored record, in the setting that is in use, and in the
        // file.
        EXPECT_EQ(fPrefs->fData.fCableStyle, c.cable);
        ExpectCableStyle(c.cable);
        EXPECT_EQ(fPrefs->fData.fKnobMode, c.knob);
        EXPECT_EQ(CPnlKnobABC::gMouseMode, c.knob);
        EXPECT_EQ(fPrefs->fData.fMaximizePatchWindows, c.maximize);
        EXPECT_EQ(fPrefs->fData.fSecondClickDrag, c.morphDrag);
        EXPECT_EQ(CPnlControl::gSecondClickDrag, c.morphDrag);
        EXPECT_EQ(fPrefs->fData.fColorMode, c.color);
        EXPECT_EQ(OptionsLine(), c.line);
    }
}

TEST_F(OptionsDialogTest, TheDialogOpensWithTheStoredOptions)
{
    // Cable style, knob mode, maximize and colour are moved away from what a fresh record holds,
    // so a dialog that ignored the record would show something else.
    fPrefs->SetCableStyle(kStraightSlimStyle);
    fPrefs->SetKnobMode(kVerticalDrag);
    fPrefs->fData.fMaximizePatchWindows = false;
    fPrefs->fData.fSecondClickDrag = true;
    fPrefs->SetColorMode(kColorModeGrey);
    // Proves that the step with the checks ran.
    bool seen = false;
    ASSERT_TRUE(Run({[&](CDialogOptions& d)
                     {
                         seen = true;
                         EXPECT_EQ(d.GetCableStyles().GetPos(), 2);
                         EXPECT_EQ(d.GetKnobModes().GetPos(), 2);
                         EXPECT_FALSE(d.GetMaximize().IsChecked());
                         EXPECT_TRUE(d.GetMorphDrag().IsChecked());
                         EXPECT_EQ(d.GetColorModes().GetPos(), 1);
                         EXPECT_EQ(d.GetContextHelpID(), 40u);
                         EXPECT_EQ(d.GetDefaultItem(), &d.GetOK());
                         EXPECT_EQ(d.GetCancelItem(), &d.GetCancel());
                         fDriver->Click(d.GetCancel());
                     }}));
    EXPECT_TRUE(seen);
}

TEST_F(OptionsDialogTest, OnlyAColourModeChangeRedrawsEveryWindow)
{
    // Each case starts from the mode the one before left. From standard, 0 changes nothing, 1 is a
    // change, and 0 is then a change again.
    struct SCase
    {
        const char* what;
        int color;
        bool redrawn;
    } const cases[] = {
        {"the same colour mode", 0, false},
        {"the other colour mode", 1, true},
        {"back again", 0, true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Filled in by the last step, while Run() is under way.
        std::vector<int> before;
        std::vector<TStep> steps = Choose({-1, -1, false, false, c.color});
        steps.push_back(
            [&](CDialogOptions& d)
            {
                // Counted right before OK, so drawing caused by opening the dialog or clicking the
                // radio buttons is left out. What remains is the effect of OK itself.
                before = Presents();
                fDriver->Click(d.GetOK());
            });
        ASSERT_TRUE(Run(std::move(steps)));
        // Guards the indexing below, which uses one index for all three lists.
        ASSERT_EQ(fPresentsAtClose.size(), fWindows.size());
        for (std::size_t i = 0; i < fWindows.size(); ++i)
            EXPECT_EQ(fPresentsAtClose[i] > before[i], c.redrawn) << "window " << i;
        EXPECT_EQ(fPrefs->fData.fColorMode, c.color);
    }
}

TEST_F(OptionsDialogTest, CancelAfterChangingEverythingLeavesFileAndWindowsAsTheyWere)
{
    // Nothing is on disk yet in the fresh folder. Saving first gives the later comparison a file
    // to be held against, byte for byte.
    ASSERT_TRUE(fPrefs->SaveFile());
    const std::string file = CTempFolder::Read(PrefPath());
    std::vector<int> before;
    // Each of the five options is moved off its starting value, so anything that Cancel let
    // through would show in one of the checks below.
    std::vector<TStep> steps = Choose({0, 2, true, true, 1});
    steps.push_back(
        [&](CDialogOptions& d)
        {
            before = Presents();
            fDriver->Click(d.GetCancel());
        });
    ASSERT_TRUE(Run(std::move(steps)));
    EXPECT_EQ(CTempFolder::Read(PrefPath()), file);
    // Equal counts mean that neither patch window was shown again between the click on Cancel and
    // the end of the dialog.
    EXPECT_EQ(fPresentsAtClose, before);
    ExpectCableStyle(kSnake3DStyle);
    EXPECT_EQ(fPrefs->fData.fCableStyle, kSnake3DStyle);
    EXPECT_EQ(CPnlKnobABC::gMouseMode, kHorizontalDrag);
    EXPECT_TRUE(fPrefs->fData.fMaximizePatchWindows);
    EXPECT_TRUE(CPnlControl::gSecondClickDrag);
    EXPECT_EQ(fPrefs->fData.fColorMode, kColorModeStandard);
}

TEST_F(OptionsDialogTest, TheLastOfTwoRadioChoicesWins)
{
    // Both choices become one list of steps for one dialog, so every group is clicked twice before
    // OK. The flags are false, meaning no click, so both keep their starting value of true and
    // appear as 1 1 in the line.
    std::vector<TStep> steps = Choose({0, 0, false, false, 1});
    for (TStep& step : Choose({3, 2, false, false, 0}))
        steps.push_back(std::move(step));
    steps.push_back(ClickOK());
    ASSERT_TRUE(Run(std::move(steps)));
    EXPECT_EQ(fPrefs->fData.fCableStyle, kSnakeSlimStyle);
    ExpectCableStyle(kSnakeSlimStyle);
    EXPECT_EQ(CPnlKnobABC::gMouseMode, kVerticalDrag);
    EXPECT_EQ(fPrefs->fData.fColorMode, kColorModeStandard);
    EXPECT_EQ(OptionsLine(), "3 1000 2 1 1 0 ");
}

TEST_F(OptionsDialogTest, AFailedSaveTellsTheUserAndKeepsTheDialogOpen)
{
    // Passed on to the driver, so that the alert is answered while the dialog's steps are being
    // run.
    CAlertAnswerer alerts(*fSystem, fClock, 1, CAlertAnswerer::EButtons::kRecorded);
    bool openAfterAlert = false;
    std::vector<std::string> shownWhileOpen;
    std::vector<TStep> steps = Choose({0, -1, false, true, -1});
    // The step after OK can run only if the dialog is still there. That it runs at all is the
    // proof that the failed save did not close it.
    steps.push_back(ClickOK());
    steps.push_back(
        [&](CDialogOptions& d)
        {
            openAfterAlert = true;
            // A copy of the alerts shown up to now, to tell them from any that Cancel might cause.
            shownWhileOpen = alerts.Shown();
            // What OK applied stays applied.
            ExpectCableStyle(kStraight3DStyle);
            // Morph drag started as true and was clicked once.
            EXPECT_FALSE(CPnlControl::gSecondClickDrag);
            fDriver->Click(d.GetCancel());
        });
    {
        // Makes the save fail. The limit lasts only to the end of this block, so the checks after
        // it run without it.
        CFileSizeLimit const limit(100);
        ASSERT_TRUE(Run(std::move(steps), &alerts));
    }
    EXPECT_TRUE(openAfterAlert);
    EXPECT_EQ(shownWhileOpen,
              std::vector<std::string>{"[STOP]Could not save the preferences.[OK]"});
    // Still one alert after the dialog has closed, so Cancel did not try to save again.
    EXPECT_EQ(alerts.Shown().size(), 1u);
    // The failed save must not leave a partly written file behind.
    EXPECT_FALSE(std::filesystem::exists(PrefPath()));
    // Cancel drops only what is in the dialog. It does not take back what the earlier OK applied.
    EXPECT_EQ(fPrefs->fData.fCableStyle, kStraight3DStyle);
}

TEST_F(OptionsDialogTest, TheDialogLeavesTheWindowsUsableAndASecondCommandBringsItToFront)
{
    using NSTestSupport::FindOpenWindow;
    using NSVostrane::CABCWindow;
    // A dialog run in a loop of its own is recorded and closed, so that
    // the test ends.
    bool ranInItsOwnLoop = false;
    // Installed before the dialog opens: if the dialog ran a loop of its own, Run() below would
    // not return, and only an idle hook could still close it.
    fApp->fOnIdle = [&ranInItsOwnLoop]
    {
        CDialogOptions* open = FindOpenWindow<CDialogOptions>();
        if (open != nullptr && open->IsModal())
        {
            ranInItsOwnLoop = true;
            open->TryClosing();
        }
    };
    // Counts by type over all open windows, since the patch windows are in the same list.
    const auto count = []
    {
        int dialogs = 0;
        for (NSVostrane::u16 i = 0; i < CABCWindow::CountWindows(); ++i)
            dialogs += dynamic_cast<CDialogOptions*>(CABCWindow::GetEnumWindow(i)) != nullptr;
        return dialogs;
    };

    // Returning from here with the dialog still open is already part of what is tested.
    CDialogOptions::Run();

    EXPECT_FALSE(ranInItsOwnLoop);
    CDialogOptions* dialog = FindOpenWindow<CDialogOptions>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsModal());
    EXPECT_EQ(CABCWindow::GetSelected(), dialog);
    // The patch windows stay usable: one comes to the front while the
    // dialog is open.
    Pump(2);
    // The window of the empty patch comes to the front. The dialog must stay open behind it and
    // not close on losing its place.
    EXPECT_TRUE(fWindows[1]->Select());
    Pump(2);
    EXPECT_EQ(CABCWindow::GetSelected(), fWindows[1]);
    EXPECT_EQ(FindOpenWindow<CDialogOptions>(), dialog);

    // A second command: no second dialog, the open one in front.
    CDialogOptions::Run();
    // Together with the next check this shows that the command reused the open dialog: there is
    // one, and the selected window is the same object as before.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(CABCWindow::GetSelected(), dialog);

    // Its Cancel still closes it, leaving the options as they were.
    NSTestSupport::CScriptedViewClick::Script(*fSystem, fClock, dialog->GetCancel());
    // This test has no driver, so it pumps the loop itself until the scripted click has closed the
    // dialog, within the same bound that Run() uses.
    for (int pass = 0; pass < kMaxPasses && count() > 0; ++pass)
        Pump();
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(ranInItsOwnLoop);
    EXPECT_EQ(fPrefs->fData.fCableStyle, kSnake3DStyle);
    // The hook refers to a local variable of this test, so it must not outlive it.
    fApp->fOnIdle = nullptr;
}

TEST_F(OptionsDialogTest, OutOfRangeValuesAreRefusedOnOK)
{
    // Values no radio button stands for, as a hand-edited preferences
    // record could hold them, become the defaults the setters fall back to.
    fPrefs->fData.fCableStyle = static_cast<ECableStyle>(7);
    // The valid values are 0 to 3 for the cable style, 0 to 2 for the knob mode and 0 to 1 for the
    // colour mode, so 7, 5 and 3 lie outside.
    fPrefs->fData.fKnobMode = static_cast<EKnobMouseMode>(5);
    fPrefs->fData.fColorMode = static_cast<EColorMode>(3);
    ASSERT_TRUE(Run({ClickOK()}));
    EXPECT_EQ(fPrefs->fData.fCableStyle, kSnake3DStyle);
    ExpectCableStyle(kSnake3DStyle);
    // The fallback is kCircular, although the knob mode in force with fresh preferences is
    // kHorizontalDrag, as the Cancel test shows.
    EXPECT_EQ(fPrefs->fData.fKnobMode, kCircular);
    EXPECT_EQ(CPnlKnobABC::gMouseMode, kCircular);
    EXPECT_EQ(fPrefs->fData.fColorMode, kColorModeStandard);
    // The replaced values reach the file too: cable 1, knob 0 and colour 0. Both flags were valid
    // and stay 1.
    EXPECT_EQ(OptionsLine(), "1 1000 0 1 1 0 ");
}

TEST_F(OptionsDialogTest, TheDialogIsDrawnWithItsControls)
{
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/options.png";
    // Removes the picture of an earlier run, so that the check for the file proves that this run
    // wrote it.
    std::filesystem::remove(path);
    int darkPixels = 0;
    int width = 0, height = 0;
    ASSERT_TRUE(Run({[&](CDialogOptions& d)
                     {
                         // Finishes pending drawing before the surface is saved and counted.
                         NSVostrane::CABCWindow::UpdateAll();
                         NSPlatform::CSurface const& surface = d.GetNative()->Surface();
                         NSPlatform::CPngWriter::Write(surface, path);
                         // The size is copied out because the surface belongs to the dialog's
                         // window, which is gone when the checks below run.
                         width = surface.Width();
                         height = surface.Height();
                         for (int y = 0; y < surface.Height(); ++y)
                             for (int x = 0; x < surface.Width(); ++x)
                             {
                                 const NSPlatform::SColor p = surface.GetPixel(x, y);
                                 // Adds 1 for a pixel whose three channels are all below 96. Light
                                 // or strongly coloured pixels add 0.
                                 darkPixels +=
                                     p.RedByte() < 96 && p.GreenByte() < 96 && p.BlueByte() < 96;
                             }
                         fDriver->Click(d.GetCancel());
                     }}));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 378);
    // The labels of eleven controls and two buttons leave dark text on the
    // light face.
    EXPECT_GT(darkPixels, 500);
}

} // namespace
