#pragma once

// A headless desktop, a test clock, an application in its running state and
// a scratch folder, for the tests of the file dialogs. The dialogs are
// answered by input scripted from the user stand-in hook: clicks and keys
// at ticks to come, which the dialog's modal loop reads.

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"
#include "Vostrane/Core/filedialogs/CFileListView.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileType.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/files/CFileTypeTable.h"
#include "platform/files/SFileSpec.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NSFileDialogsTest
{

using namespace NSVostrane;

// USB HID usages of the keys the tests press.
constexpr std::uint16_t kReturnUsage = 40;
constexpr std::uint16_t kEscapeUsage = 41;
constexpr std::uint16_t kDownUsage = 81;
constexpr std::uint16_t kAUsage = 4;
constexpr std::uint8_t kCtrl = NSPlatform::kInputCtrl;

// Steps of a script lie this many ticks apart: more than the double-click
// time, so that two clicks at one place stay two clicks.
constexpr std::uint32_t kStep = 40;

using CTestApplication = NSTestSupport::CRunningTestApplication;

// The kinds the tests offer: patch and performance documents whose type
// codes are registered, and a kind whose code no file reports.
inline const CFileType kPatchKind("Patch", ".vxp", "Q5Pa");
inline const CFileType kPerformanceKind("Performance", ".vxf;.perf", "Q5Pf");
inline const CFileType kUnregisteredKind("Notes", ".nts", "NOTE");

class FileDialogsFixture : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(22);
        fApp = NSTestSupport::CRunningTestApplication::Start<CTestApplication>("Q5Test");
        fApp->fOnIdle = [this]
        {
            for (SCheck& c : fChecks)
            {
                if (c.check && fClock.Ticks() >= c.tick)
                {
                    const std::function<void()> check = std::move(c.check);
                    c.check = nullptr;
                    check();
                }
            }
        };

        NSPlatform::CFileTypeTable::Clear();
        kPatchKind.Register(CFileCreator("ZARN"));
        kPerformanceKind.Register(CFileCreator("ZARN"));
    }

    void TearDown() override
    {
        CFileDialogWindow::SetUserStandIn({});
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
        NSPlatform::CFileTypeTable::Clear();
    }

    // ---- The scratch folder
    std::string Path(const std::string& relative) const { return fScratch.File(relative); }
    void MakeFile(const std::string& relative, const std::string& bytes = "data")
    {
        std::ofstream(Path(relative), std::ios::binary) << bytes;
    }
    void MakeFolder(const std::string& relative)
    {
        std::filesystem::create_directory(Path(relative));
    }
    std::unique_ptr<CDirSpec> Folder(const std::string& relative = "") const
    {
        const NSPlatform::SFileSpec spec =
            NSPlatform::FileSpecFromPath(relative.empty() ? fFolder : Path(relative));
        return std::make_unique<CDirSpec>(&spec);
    }

    // ---- The user
    // Runs `script` on each dialog once it is shown; every script ends with
    // an Escape long after its steps, so that a dialog a broken script left
    // open still ends.
    void WhenShown(std::function<void(CFileDialogWindow&)> script)
    {
        CFileDialogWindow::SetUserStandIn(
            [this, script](CFileDialogWindow& dialog)
            {
                fDialogsShown.push_back(&dialog);
                fNext = fClock.Ticks() + kStep;
                script(dialog);
                Key(kEscapeUsage, 0, fNext + 3000);
            });
    }

    // The tick of the script's next step (and a step on).
    std::uint32_t Next()
    {
        const std::uint32_t tick = fNext;
        fNext += kStep;
        return tick;
    }

    void Input(NSPlatform::SInputEvent in, std::uint32_t tick) { fSystem->Script(in, tick); }

    // A press and release at the window-local point; a double-click is two
    // of them at one tick.
    void ClickLocal(CFileDialogWindow& dialog, int x, int y, int times = 1)
    {
        const NSPlatform::SRect b = dialog.GetNative()->ClientBounds();
        const std::uint32_t tick = Next();
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.button = NSPlatform::kInputLeftButton;
        in.position = NSPlatform::SPoint{static_cast<std::int16_t>(b.top + y),
                                         static_cast<std::int16_t>(b.left + x)};
        for (int i = 0; i < times; ++i)
        {
            in.pressed = true;
            Input(in, tick);
            in.pressed = false;
            Input(in, tick);
        }
    }
    void ClickRect(CFileDialogWindow& dialog, const CLocalRect& r, int times = 1)
    {
        ClickLocal(dialog, (r.fLeft + r.fRight) / 2, (r.fTop + r.fBottom) / 2, times);
    }
    void ClickView(CFileDialogWindow& dialog, CView* view) { ClickRect(dialog, view->GetRect()); }
    // Clicks the row of that name as the list will show it from its first
    // row; the row must exist when the click comes.
    void ClickRow(CFileDialogWindow& dialog, int row, int times = 1)
    {
        const CFileListView* list = dialog.GetListView();
        const CLocalRect first = list->GetRowRect(0);
        CLocalRect r = first;
        r.fTop = static_cast<s16>(first.fTop + row * CFileListView::kRowHeight);
        r.fBottom = static_cast<s16>(r.fTop + CFileListView::kRowHeight);
        ClickRect(dialog, r, times);
    }
    void Key(std::uint16_t usage, std::uint8_t modifiers = 0, std::uint32_t tick = 0)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.key = usage;
        in.modifiers = modifiers;
        in.pressed = true;
        const std::uint32_t when = tick != 0 ? tick : Next();
        Input(in, when);
        in.pressed = false;
        Input(in, when);
    }
    // Text typed without keys (UTF-8), as an input method delivers it.
    void Type(const std::string& utf8)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.key = 0;
        in.pressed = true;
        in.text = utf8;
        Input(in, Next());
    }
    // Runs a check at the script's next step, between the inputs before and
    // after it (from the application's idle, while the dialog runs).
    void At(std::function<void()> check) { fChecks.push_back({Next(), std::move(check)}); }

    static std::vector<std::string> RowNames(const CFileDialogWindow& dialog)
    {
        std::vector<std::string> names;
        for (const CFileListView::SEntry& entry : dialog.GetListView()->GetEntries())
            names.push_back(entry.fName);
        return names;
    }

    std::unique_ptr<CTestApplication> fApp;
    CTempFolder fScratch;
    const std::string fFolder = fScratch.Path();
    std::uint32_t fNext = 0;
    std::vector<CFileDialogWindow*> fDialogsShown;
    struct SCheck
    {
        std::uint32_t tick;
        std::function<void()> check;
    };
    std::vector<SCheck> fChecks;
};

} // namespace NSFileDialogsTest
