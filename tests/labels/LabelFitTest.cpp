// No label runs past its control. Each subject (a module type's panel on a
// patch canvas; a floating window, the patch window or the main toolbar over
// a patch; a dialog, from the loop that runs it: its own for a modal one, the
// application's for the options) is drawn whole while the
// platform's text observer records every line of text as it is set, with the
// box its ink covers and whether wrapping left part of it out. Each line
// belongs to the innermost view its ink's centre lies in, and must lie
// inside that view's rectangle, whole. A failure names the subject, the
// text, the view's class and both rectangles.

#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "gui/floaters/overview/CKnobOverview.h"
#include "gui/floaters/synth/CSynthFloater.h"
#include "platform/draw/CText.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/CDialogAbout.h"
#include "portable/Dialogs/CDialogMIDIControl.h"
#include "portable/Dialogs/CDialogNotes.h"
#include "portable/Dialogs/CDialogOptions.h"
#include "portable/Dialogs/CDialogPerformance.h"
#include "portable/Dialogs/Mutator/CDialogMuta.h"
#include "portable/File/CPrefManager.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CModalDialogDriver.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/CTestMainToolbar.h"
#include "tests/support/FindOpenWindow.h"
#include "tests/support/OpenTestWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using NSVostrane::CLocalRect;
using NSVostrane::CView;

struct SSubject
{
    std::string fName;
    // A module type's panel, or 0 for a window.
    int fType = 0;
    // Opens the window; answers it. None: the patch's own window, or with
    // fToolbar the main toolbar.
    std::function<NSVostrane::CABCWindow*()> fOpen;
    bool fToolbar = false;
    // A dialog, checked at the first idle pass of the loop that runs it
    // (its own for a modal one; the application's for the options, which do
    // not block), then closed.
    enum class EDialog
    {
        kNone,
        kOptions,
        kAbout,
        kMIDIControllers
    };
    EDialog fDialog = EDialog::kNone;
};

void PrintTo(SSubject const& s, std::ostream* out)
{
    *out << s.fName;
}

class CPanelWindow : public NSVostrane::CDocumentWindow
{
public:
    CPanelWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Labels") {}
};

std::string Describe(CLocalRect const& r)
{
    return "(" + std::to_string(r.fLeft) + ", " + std::to_string(r.fTop) + ", " +
           std::to_string(r.fRight) + ", " + std::to_string(r.fBottom) + ")";
}

std::string Describe(NSPlatform::SPixelRect const& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

bool Contains(CLocalRect const& r, int x, int y)
{
    return x >= r.fLeft && x < r.fRight && y >= r.fTop && y < r.fBottom;
}

// The innermost view of the tree under `view` holding the point.
CView const* Owner(CView const& view, int x, int y)
{
    if (auto const* group = dynamic_cast<NSVostrane::CGroupView const*>(&view))
        for (std::size_t i = group->CountSubViews(); i-- > 0;)
        {
            CView const* sub = group->GetSubView(i);
            if (sub != nullptr && Contains(sub->GetRect(), x, y))
                return Owner(*sub, x, y);
        }
    return &view;
}

class LabelFitTest : public NSTestSupport::CEditorDesktopTest,
                     public testing::WithParamInterface<SSubject>
{
protected:
    void SetUp() override
    {
        StartEditor();
        fPrefs = std::make_unique<CPrefManager>();
        CPrefManager::gPrefManager = fPrefs.get();
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
        fPatch = &fHost->NewPatch();
        fHost->Open(*fPatch);
        fPerformance = std::make_unique<CPerformance>();
        fPerformance->ClearAllDirtyFlags();
        fPatch->ConnectPerformance(fPerformance.get(), CPatch::TSlot(0));
        Pump(2);
    }

    void TearDown() override
    {
        NSPlatform::CText::SetObserver(nullptr);
        fCanvas.reset();
        fModule.reset();
        fBackdrop.reset();
        fToolbar.reset();
        fHost.reset();
        fPerformance.reset();
        CPrefManager::gPrefManager = nullptr;
        fPrefs.reset();
        StopEditor();
    }

    // A module of the type on a canvas in a window of its own; answers the
    // window.
    NSVostrane::CABCWindow* ShowPanel(int type)
    {
        CBuildModule const* builder =
            CModuleFactory::gFactory->GetModuleBuilder(static_cast<NSVostrane::u8>(type));
        if (builder == nullptr)
            return nullptr;
        const int height = builder->GetHeight() * CPanel::kHeightQuant;
        NSVostrane::CABCWindow* window = NSTestSupport::OpenTestWindow(
            std::make_unique<CPanelWindow>(), 100, 100, CPanel::kWidthQuant + 20, height + 20);
        fBackdrop =
            NSTestSupport::MakeWhiteBackdrop(*window, CPanel::kWidthQuant + 20, height + 20);
        fModule = CModuleFactory::gFactory->CreateModuleFromType(static_cast<NSVostrane::u8>(type));
        fCanvas = std::make_unique<CPatchBackground>(fPatch, NSFile_V7::kVoiceArea, 0, 0,
                                                     fBackdrop.get(), NSVostrane::CRGBColor());
        const CLocalRect area(10, 10, 1024, 768);
        fCanvas->Position(&area);
        CPanel* panel = fModule->GetPanel();
        fCanvas->PrfAddModule(panel);
        CLocalRect place = panel->GetAbsRect();
        place.Offset(10, 10);
        panel->Position(&place);
        return window;
    }

    NSVostrane::CABCWindow* Open(SSubject const& s)
    {
        if (s.fOpen)
            return s.fOpen();
        if (!s.fToolbar)
            return fPatch->GetPatchView();
        fToolbar = std::make_unique<NSTestSupport::CTestMainToolbar>();
        return &fToolbar->Toolbar();
    }

    // Every line of text of the runs lies whole in the view it is drawn in.
    static void Check(NSVostrane::CABCWindow const& window,
                      std::vector<NSPlatform::STextRun> const& runs);

    // The dialog that `open` shows drawn and checked at the first idle pass
    // that finds it open, then closed. A modal dialog's own loop makes those
    // passes before `open` returns; a dialog that does not block is left to
    // the application's loop, driven here until the dialog is gone.
    template <class TDialog> void CheckDialog(std::function<void()> const& open)
    {
        bool checked = false;
        NSTestSupport::CModalDialogDriver<TDialog> driver(
            *fApp, *fSystem, fClock,
            {[&](TDialog& dialog)
             {
                 std::vector<NSPlatform::STextRun> runs;
                 NSPlatform::CText::SetObserver([&](NSPlatform::STextRun const& r)
                                                { runs.push_back(r); });
                 fApp->ForceInvalidate();
                 dialog.Invalidate();
                 dialog.ForcePaint();
                 NSPlatform::CText::SetObserver(nullptr);
                 EXPECT_FALSE(runs.empty()) << "the dialog drew no text to check";
                 Check(dialog, runs);
                 checked = true;
                 dialog.TryClosing();
             }});
        open();
        for (int pass = 0; pass < kMaxPasses && NSTestSupport::FindOpenWindow<TDialog>() != nullptr;
             ++pass)
            Pump();
        EXPECT_TRUE(checked) << "the dialog was not seen open";
        EXPECT_EQ(NSTestSupport::FindOpenWindow<TDialog>(), nullptr) << "the dialog stayed open";
    }
    // Passes of the application's loop a dialog that does not block is
    // given to be checked and closed: a few are enough.
    static constexpr int kMaxPasses = 200;

    void CheckDialogOf(SSubject::EDialog dialog)
    {
        switch (dialog)
        {
        case SSubject::EDialog::kNone:
            return;
        case SSubject::EDialog::kOptions:
            // As the Options command shows it: the dialog does not block.
            CheckDialog<CDialogOptions>([] { CDialogOptions::Run(); });
            return;
        case SSubject::EDialog::kAbout:
            CheckDialog<CDialogAbout>([] { CDialogAbout::Run(); });
            return;
        case SSubject::EDialog::kMIDIControllers:
            CheckDialog<CDialogMIDIControl>(
                [this]
                {
                    CDialogMIDIControl::TCtrl ctrl = MIDICtrl::kOff;
                    auto action = CDialogMIDIControl::kCancel;
                    CDialogMIDIControl::Run(fPatch->GetCtrlMap(), ctrl, action);
                });
            return;
        }
    }

    std::unique_ptr<CPrefManager> fPrefs;
    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    std::unique_ptr<NSTestSupport::CTestMainToolbar> fToolbar;
    CPatch* fPatch = nullptr;
    std::unique_ptr<CPerformance> fPerformance;
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CModule> fModule;
    std::unique_ptr<CPatchBackground> fCanvas;
};

TEST_P(LabelFitTest, NoLabelRunsPastItsControl)
{
    SSubject const& s = GetParam();
    if (s.fDialog != SSubject::EDialog::kNone)
    {
        CheckDialogOf(s.fDialog);
        return;
    }
    // A panel from its first drawing on, as it keeps a picture of its face
    // and later draws that; a window once all its views are in place.
    std::vector<NSPlatform::STextRun> runs;
    const auto observe = [&] {
        NSPlatform::CText::SetObserver([&](NSPlatform::STextRun const& run)
                                       { runs.push_back(run); });
    };
    if (s.fType != 0)
        observe();
    NSVostrane::CABCWindow* window = s.fType != 0 ? ShowPanel(s.fType) : Open(s);
    ASSERT_NE(window, nullptr);
    window->Select();
    Pump(3);
    if (s.fType == 0)
        observe();
    fApp->ForceInvalidate();
    window->Invalidate();
    window->ForcePaint();
    NSPlatform::CText::SetObserver(nullptr);

    // A window is checked on what it draws once its views are in place.
    if (s.fType == 0)
    {
        EXPECT_FALSE(runs.empty()) << "the window drew no text to check";
    }
    Check(*window, runs);
}

void LabelFitTest::Check(NSVostrane::CABCWindow const& window,
                         std::vector<NSPlatform::STextRun> const& runs)
{
    for (NSPlatform::STextRun const& run : runs)
    {
        if (run.ink.IsEmpty() && !run.cut)
            continue;
        const int x = (run.ink.left + run.ink.right) / 2, y = (run.ink.top + run.ink.bottom) / 2;
        CView const* owner = Owner(*window.GetRootView(), x, y);
        const CLocalRect frame = owner->GetRect();
        const bool inside = run.ink.left >= frame.fLeft && run.ink.right <= frame.fRight &&
                            run.ink.top >= frame.fTop && run.ink.bottom <= frame.fBottom;
        EXPECT_TRUE(inside && !run.cut)
            << "\"" << run.text << "\"" << (run.cut ? ", not shown whole," : "") << " in a "
            << typeid(*owner).name() << ": ink " << Describe(run.ink) << ", control "
            << Describe(frame);
    }
}

std::vector<SSubject> Subjects()
{
    std::vector<SSubject> subjects;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        std::string record = entry.recordName;
        std::string name = record.size() > 11 && record.rfind("k", 0) == 0
                               ? record.substr(1, record.size() - 11)
                               : "Type" + std::to_string(int(entry.type));
        subjects.push_back(SSubject{"Panel" + name, int(entry.type), {}});
    }
    auto ex = [](auto* toggler) -> NSVostrane::CABCWindow* { return toggler; };
    subjects.push_back(
        SSubject{"WindowPerformanceSettings", 0,
                 [ex]
                 {
                     NSVostrane::CWindowTogglerEx<CDialogPerformance>::Open();
                     return ex(NSVostrane::CWindowTogglerEx<CDialogPerformance>::GetFloater());
                 }});
    subjects.push_back(SSubject{"WindowNotes", 0,
                                [ex]
                                {
                                    NSVostrane::CWindowToggler<CDialogNotes>::Open();
                                    return ex(
                                        NSVostrane::CWindowToggler<CDialogNotes>::GetFloater());
                                }});
    subjects.push_back(SSubject{"WindowKeyboard", 0,
                                [ex]
                                {
                                    NSVostrane::CWindowToggler<CKeyboardFloater>::Open();
                                    return ex(
                                        NSVostrane::CWindowToggler<CKeyboardFloater>::GetFloater());
                                }});
    subjects.push_back(SSubject{"WindowParameterPages", 0,
                                [ex]
                                {
                                    NSVostrane::CWindowTogglerEx<CKnobFloater>::Open();
                                    return ex(
                                        NSVostrane::CWindowTogglerEx<CKnobFloater>::GetFloater());
                                }});
    subjects.push_back(SSubject{"WindowParameterOverview", 0,
                                [ex]
                                {
                                    NSVostrane::CWindowTogglerEx<CKnobOverview>::Open();
                                    return ex(
                                        NSVostrane::CWindowTogglerEx<CKnobOverview>::GetFloater());
                                }});
    subjects.push_back(SSubject{"WindowPatchSettings", 0,
                                [ex]
                                {
                                    NSVostrane::CWindowTogglerEx<CSynthFloater>::Open();
                                    return ex(
                                        NSVostrane::CWindowTogglerEx<CSynthFloater>::GetFloater());
                                }});
    subjects.push_back(
        SSubject{"WindowPatchAdjuster", 0,
                 [ex]
                 {
                     NSVostrane::CWindowToggler<CDialogGlobalModifiers>::Open();
                     return ex(NSVostrane::CWindowToggler<CDialogGlobalModifiers>::GetFloater());
                 }});
    subjects.push_back(SSubject{"WindowBrowser", 0,
                                [ex]
                                {
                                    NSVostrane::CWindowTogglerEx<CBrowser>::Open();
                                    return ex(NSVostrane::CWindowTogglerEx<CBrowser>::GetFloater());
                                }});
    subjects.push_back(SSubject{"WindowMutator", 0,
                                [ex]
                                {
                                    NSVostrane::CWindowToggler<CDialogMuta>::Open();
                                    return ex(
                                        NSVostrane::CWindowToggler<CDialogMuta>::GetFloater());
                                }});
    subjects.push_back(SSubject{"WindowPatch", 0, {}});
    subjects.push_back(SSubject{"WindowMainToolbar", 0, {}, true});
    subjects.push_back(SSubject{"DialogOptions", 0, {}, false, SSubject::EDialog::kOptions});
    subjects.push_back(SSubject{"DialogAbout", 0, {}, false, SSubject::EDialog::kAbout});
    subjects.push_back(
        SSubject{"DialogMIDIControllers", 0, {}, false, SSubject::EDialog::kMIDIControllers});
    return subjects;
}

INSTANTIATE_TEST_SUITE_P(EditorWindows, LabelFitTest, testing::ValuesIn(Subjects()),
                         testing::PrintToStringParamName());

} // namespace
