// Every floating window at its default frame (empty preferences, opened by
// its menu command or by the first start): the controls of its layout lie
// inside its content area, on a desktop whose window manager frames windows
// only once it shows them and on one without a window manager. A view wider
// than the window by design (the virtual keyboard's picture, scrolled by its
// buttons) need only fit its height; a hidden page's views are left out.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/views/CPagedGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/app/EditorMenuCommands.h"
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"
#include "gui/floaters/keyboard/CKeyboardBmp.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "gui/floaters/overview/CKnobOverview.h"
#include "gui/floaters/synth/CSynthFloater.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/CDialogNotes.h"
#include "portable/Dialogs/CDialogPerformance.h"
#include "portable/Dialogs/Mutator/CDialogMuta.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace NSDefaultFramesTest
{
namespace
{

using NSPlatform::SFrameWidths;
using NSVostrane::CABCWindow;
using NSVostrane::CLocalRect;
using NSVostrane::CView;
using namespace NSEditorMenuCommands;

struct SFloater
{
    const char* name;
    NSVostrane::TMenuCommandID command;
    std::function<CABCWindow*()> window;
};

template <class TToggler> SFloater Floater(const char* name, NSVostrane::TMenuCommandID command)
{
    return SFloater{name, command, []() -> CABCWindow* { return TToggler::GetFloater(); }};
}

const SFloater kFloaters[] = {
    Floater<NSVostrane::CWindowToggler<CKeyboardFloater>>("Keyboard", kVirtualKeyboard),
    Floater<NSVostrane::CWindowTogglerEx<CKnobFloater>>("Parameter Pages", kParameterPages),
    Floater<NSVostrane::CWindowTogglerEx<CKnobOverview>>("Parameter Overview", kParameterOverview),
    Floater<NSVostrane::CWindowTogglerEx<CSynthFloater>>("Patch Settings", kPatchSettings),
    Floater<NSVostrane::CWindowTogglerEx<CDialogPerformance>>("Performance Settings",
                                                              kPerformanceSettings),
    Floater<NSVostrane::CWindowToggler<CDialogNotes>>("Textpad", kNotes),
    Floater<NSVostrane::CWindowTogglerEx<CBrowser>>("Browser", kBrowser),
    Floater<NSVostrane::CWindowToggler<CDialogMuta>>("Patch Mutator", kPatchMutator),
    Floater<NSVostrane::CWindowToggler<CDialogGlobalModifiers>>("Patch Adjuster", kPatchAdjuster),
};

struct SManager
{
    const char* name;
    bool late;
    SFrameWidths frame;
};

const SManager kManagers[] = {
    {"WindowManager", true, {1, 20, 1, 5}},
    {"NoWindowManager", false, {}},
};

struct SCase
{
    SFloater floater;
    SManager manager;
};

void PrintTo(const SCase& c, std::ostream* os)
{
    *os << c.floater.name << ", " << c.manager.name;
}

std::string CaseName(const testing::TestParamInfo<SCase>& info)
{
    std::string name;
    for (const char* c = info.param.floater.name; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name + "_" + info.param.manager.name;
}

// The views that hold no others: the layout's controls.
void CollectControls(const NSVostrane::CGroupView& group, std::vector<const CView*>& out)
{
    for (std::size_t i = 0; i < group.CountSubViews(); ++i)
    {
        const CView* view = group.GetSubView(i);
        if (const auto* inner = dynamic_cast<const NSVostrane::CGroupView*>(view);
            inner != nullptr && inner->CountSubViews() > 0)
            CollectControls(*inner, out);
        else
            out.push_back(view);
    }
}

class DefaultFramesTest : public NSEditorAppTest::FloaterWindowFixture,
                          public testing::WithParamInterface<SCase>
{
protected:
    void TearDown() override
    {
        for (const SFloater& floater : kFloaters)
            if (CABCWindow* window = floater.window())
                CABCWindow::Take(window).reset();
        FloaterWindowFixture::TearDown();
    }

    static bool AnyAwaitsFrame()
    {
        for (NSVostrane::u16 i = 0; i < CABCWindow::CountWindows(); ++i)
            if (const CABCWindow* w = CABCWindow::GetEnumWindow(i);
                w->GetNative() != nullptr && w->GetNative()->IsAwaitingFrame())
                return true;
        return false;
    }

    void Settle()
    {
        for (int i = 0; i < 20; ++i)
            fEditor->DriveCompleteEventLoop();
        for (int i = 0; i < 100 && AnyAwaitsFrame(); ++i)
            fEditor->DriveCompleteEventLoop();
        ASSERT_FALSE(AnyAwaitsFrame());
    }
};

TEST_P(DefaultFramesTest, AtItsDefaultFrameItsControlsLieInsideTheContent)
{
    const SCase& c = GetParam();
    fSystem->SetLateFraming(c.manager.late);
    fSystem->SetFrameWidths(NSPlatform::EWindowKind::kDocument, c.manager.frame);
    fSystem->SetFrameWidths(NSPlatform::EWindowKind::kFloating, c.manager.frame);
    NSPlatform::SScreenDevice main;
    main.bounds = NSPlatform::SPixelRect{0, 0, 1280, 800};
    main.workArea = NSPlatform::SPixelRect{0, 24, 1280, 800};
    main.isMain = true;
    NSPlatform::CScreens::SetDevices({main});
    MakeApp().StartRunning();
    Settle();
    // A first start opens the virtual keyboard by itself.
    if (const CABCWindow* window = c.floater.window(); window == nullptr || !window->IsShown())
        Command(c.floater.command);
    Settle();
    const CABCWindow* window = c.floater.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShown());
    NSVostrane::CGlobalRect client;
    window->GetClientRect(&client);
    std::vector<const CView*> controls;
    CollectControls(*window->GetRootView(), controls);
    ASSERT_FALSE(controls.empty());
    for (const CView* control : controls)
    {
        CLocalRect r = control->GetRect();
        // A hidden page's views are parked far outside.
        if (r.fLeft <= NSVostrane::CPagedGroupView::kParkedPosition / 2)
            continue;
        // A window's scroll bar lies with its outer line under the window's
        // edge.
        if (dynamic_cast<const NSVostrane::CScrollBarView2*>(control) != nullptr)
            r.Shrink(1);
        const bool scrolled = dynamic_cast<const CKeyboardBmp*>(control) != nullptr;
        EXPECT_TRUE(r.fTop >= 0 && r.fBottom <= client.GetHeight() &&
                    (scrolled || (r.fLeft >= 0 && r.fRight <= client.GetWidth())))
            << typeid(*control).name() << " at (" << r.fLeft << ", " << r.fTop << ", " << r.fRight
            << ", " << r.fBottom << ") in a content of " << client.GetWidth() << " x "
            << client.GetHeight();
    }
}

std::vector<SCase> Cases()
{
    std::vector<SCase> cases;
    for (const SFloater& floater : kFloaters)
        for (const SManager& manager : kManagers)
            cases.push_back(SCase{floater, manager});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Floaters, DefaultFramesTest, testing::ValuesIn(Cases()), CaseName);

} // namespace
} // namespace NSDefaultFramesTest
