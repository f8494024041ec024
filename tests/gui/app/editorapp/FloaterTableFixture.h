#pragma once

// Every floating window of the editor in the real application, each case on
// a desktop of its own kind: the table of the windows (name, menu command,
// how it opens, the window while it exists), the desktops (a window manager
// that frames windows only once it shows them, or none), and the fixture
// that sets such a desktop up, lets its windows settle and takes every
// floating window down with it.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/windows/CWindowToggler.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/app/EditorMenuCommands.h"
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "gui/floaters/overview/CKnobOverview.h"
#include "gui/floaters/synth/CSynthFloater.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SFrameWidths.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/CDialogNotes.h"
#include "portable/Dialogs/CDialogPerformance.h"
#include "portable/Dialogs/Mutator/CDialogMuta.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace NSEditorAppTest
{

class FloaterTableFixture : public FloaterWindowFixture
{
public:
    // One floating window: its name, the menu command that opens and closes
    // it, how its class opens it, and the window while it exists.
    struct SFloater
    {
        const char* name;
        NSVostrane::TMenuCommandID command;
        std::function<void()> open;
        std::function<NSVostrane::CABCWindow*()> window;
    };

    // The desktop's window manager.
    struct SManager
    {
        const char* name;
        bool late;                      // frames a window only once it shows it
        NSPlatform::SFrameWidths frame; // of documents and floating windows alike

        friend void PrintTo(const SManager& m, std::ostream* os) { *os << m.name; }
    };

    struct SCase
    {
        SFloater floater;
        SManager manager;

        friend void PrintTo(const SCase& c, std::ostream* os)
        {
            *os << c.floater.name << ", " << c.manager.name;
        }
    };

    // The main screen: 1280 x 800, a panel along its top.
    static constexpr NSPlatform::SPixelRect kBounds{0, 0, 1280, 800};
    static constexpr NSPlatform::SPixelRect kWorkArea{0, 24, 1280, 800};

    static const std::vector<SFloater>& Floaters()
    {
        using namespace NSEditorMenuCommands;
        using NSVostrane::CWindowToggler;
        using NSVostrane::CWindowTogglerEx;
        static const std::vector<SFloater> floaters = {
            Floater<CWindowToggler<CKeyboardFloater>>("Keyboard", kVirtualKeyboard),
            Floater<CWindowTogglerEx<CKnobFloater>>("Parameter Pages", kParameterPages),
            Floater<CWindowTogglerEx<CKnobOverview>>("Parameter Overview", kParameterOverview),
            Floater<CWindowTogglerEx<CSynthFloater>>("Patch Settings", kPatchSettings),
            Floater<CWindowTogglerEx<CDialogPerformance>>("Performance Settings",
                                                          kPerformanceSettings),
            Floater<CWindowToggler<CDialogNotes>>("Textpad", kNotes),
            Floater<CWindowTogglerEx<CBrowser>>("Browser", kBrowser),
            Floater<CWindowToggler<CDialogMuta>>("Patch Mutator", kPatchMutator),
            Floater<CWindowToggler<CDialogGlobalModifiers>>("Patch Adjuster", kPatchAdjuster),
        };
        return floaters;
    }

    // A late window manager with openbox's frame (a bottom edge thicker than
    // the sides), and none.
    static const std::vector<SManager>& Managers()
    {
        static const std::vector<SManager> managers = {
            {"WindowManager", true, {1, 20, 1, 5}},
            {"NoWindowManager", false, {}},
        };
        return managers;
    }

    // Every floating window on every desktop of `managers`.
    static std::vector<SCase> Cases(const std::vector<SManager>& managers = Managers())
    {
        std::vector<SCase> cases;
        for (const SFloater& floater : Floaters())
            for (const SManager& manager : managers)
                cases.push_back(SCase{floater, manager});
        return cases;
    }

    static std::string CaseName(const testing::TestParamInfo<SCase>& info)
    {
        std::string name;
        for (const char* c = info.param.floater.name; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name + "_" + info.param.manager.name;
    }

protected:
    // A browser only hides when the window list closes its windows: every
    // floating window goes with the desktop.
    void TearDown() override
    {
        for (const SFloater& floater : Floaters())
            if (NSVostrane::CABCWindow* window = floater.window())
                NSVostrane::CABCWindow::Take(window).reset();
        FloaterWindowFixture::TearDown();
    }

    // The desktop of `manager` on the main screen.
    void Desktop(const SManager& manager)
    {
        fSystem->SetLateFraming(manager.late);
        fSystem->SetFrameWidths(NSPlatform::EWindowKind::kDocument, manager.frame);
        fSystem->SetFrameWidths(NSPlatform::EWindowKind::kFloating, manager.frame);
        NSPlatform::SScreenDevice main;
        main.bounds = kBounds;
        main.workArea = kWorkArea;
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
    }

    // Loop passes until no window awaits its frame (bounded).
    void Settle()
    {
        for (int i = 0; i < 20; ++i)
            fEditor->DriveCompleteEventLoop();
        for (int i = 0; i < 100 && AnyAwaitsFrame(); ++i)
            fEditor->DriveCompleteEventLoop();
        ASSERT_FALSE(AnyAwaitsFrame());
    }

    static bool AnyAwaitsFrame()
    {
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
            if (const NSVostrane::CABCWindow* w = NSVostrane::CABCWindow::GetEnumWindow(i);
                w->GetNative() != nullptr && w->GetNative()->IsAwaitingFrame())
                return true;
        return false;
    }

    // The user drags the window by its frame: its content to (left, top).
    void Drag(const NSVostrane::CABCWindow* window, int left, int top)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMoved;
        in.window = window->GetNative();
        in.position =
            NSPlatform::SPoint{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left)};
        fSystem->Script(in);
    }

    // The outer frame as the desktop shows it.
    static NSVostrane::CGlobalRect FrameOf(const NSVostrane::CABCWindow* window)
    {
        const NSPlatform::SRect r = window->GetNative()->FrameBounds();
        return NSVostrane::CGlobalRect(r.left, r.top, r.right, r.bottom);
    }

private:
    template <class TToggler>
    static SFloater Floater(const char* name, NSVostrane::TMenuCommandID command)
    {
        return SFloater{name, command, [] { TToggler::Open(); },
                        []() -> NSVostrane::CABCWindow* { return TToggler::GetFloater(); }};
    }
};

} // namespace NSEditorAppTest
