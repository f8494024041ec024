#pragma once

// The drag view on the headless desktop of the editor's resource file as
// built, with a patch manager whose top patch has its patch window, and a
// second document window behind it that it partly covers. Global layout (client areas):
//
//   other window  (400, 150)-(800, 450), behind
//   patch window  (100, 100)-(500, 400), in front
//
// Target views, window-local rectangles (left, top, right, bottom):
//   P1 (10, 10)-(110, 110)    P2 (60, 60)-(160, 160), overlapping P1
//   P3 (120, 10)-(220, 110)   PO (320, 100)-(390, 200), where the other
//                             window lies behind
//   O1 (0, 0)-(150, 200) in the other window: partly under the patch window
//   owner (10, 200)-(200, 290) in the patch window
// Registered in that order (P1 first), so O1 stands at the front of the list
// and P2 before P1. The mouse is moved by scripted motions; a few loop
// passes then run the idle passes that follow it.

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/PatchWindow/CPatchView.h"
#include "platform/window/SInputEvent.h"
#include "portable/EditorDragDrop/CDragDrop.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace NSDragDropTest
{

using namespace NSVostrane;

// What the drag and the source report, in order.
using TLog = std::vector<std::string>;

// A drop target with a name for the log.
class CTargetView : public CView
{
public:
    CTargetView(CGroupView* parent, std::string name, CLocalRect const& rect)
        : CView(parent), fName(std::move(name))
    {
        Position(&rect);
    }
    std::string const fName;
};

// Where a drag starts: it logs the mouse-up it is told of.
class CSourceView : public CView
{
public:
    CSourceView(CGroupView* parent, TLog& log) : CView(parent), fLog(log) {}
    void Release() override { fLog.push_back("source release"); }

private:
    TLog& fLog;
};

using TDrag = CDragDrop<CTargetView*, CSourceView*, CGroupView*>;

// The drag's hooks, logged (the log outlives the drag). Moving and
// SetDragMouseCursor run on every idle pass and are counted instead.
class CRecordingDrag : public TDrag
{
public:
    CRecordingDrag(short cursor, CGroupView* owner, TLog& log) : TDrag(cursor, owner), fLog(log) {}

    void Abort() override
    {
        fLog.push_back("abort");
        TDrag::Abort();
    }
    void EnterTarget(CTargetView* target, short h, short v) override
    {
        fLog.push_back("enter " + target->fName + " " + std::to_string(h) + "," +
                       std::to_string(v));
    }
    void LeaveTarget(CTargetView* target) override { fLog.push_back("leave " + target->fName); }
    void MovingOverTarget(CTargetView* target, short h, short v) override
    {
        fLog.push_back("move " + target->fName + " " + std::to_string(h) + "," + std::to_string(v));
    }
    void Moving() override { ++fMovingCalls; }
    void Drop(CTargetView* target) override
    {
        fLog.push_back(target != nullptr ? "drop " + target->fName : "drop none");
    }
    void SetDragMouseCursor() override { ++fCursorCalls; }

    bool IsActive() const { return fActive; }
    bool IsDelayed() const { return fDelay == kDelay; }
    CTargetView* CurrentTarget() const { return fTarget; }

    int fMovingCalls = 0;
    int fCursorCalls = 0;

private:
    TLog& fLog;
};

class COtherWindow : public CDocumentWindow
{
public:
    COtherWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Other") {}
};

class DragDropFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    static constexpr short kCursor = 136;

    void SetUp() override
    {
        StartEditor();
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
        fManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fManager.get();

        fOther = CABCWindow::Adopt(std::make_unique<COtherWindow>());
        fOther->PrimeAtPos(FrameOf(CGlobalRect(400, 150, 800, 450)).get());
        // A patch with nothing to fetch: a locked patch's window runs no idle
        // pass of its views, the drag's among them.
        fPatch = fManager->CreateEmptyPatch(false);
        fPatch->ClearAllDirtyFlags();
        fPatch->SetAllSyncronizationFlags();
        fPatch->OpenPatchView(FrameOf(CGlobalRect(100, 100, 500, 400)).get());
        fWindow = fPatch->GetPatchView();
        Pump(3);

        CGroupView* patchRoot = fWindow->GetRootView();
        fSource = std::make_unique<CSourceView>(patchRoot, fLog);
        fOwner = std::make_unique<CGroupView>(patchRoot);
        const CLocalRect ownerRect(10, 200, 200, 290);
        fOwner->Position(&ownerRect);
        AddTargetView(patchRoot, "P1", CLocalRect(10, 10, 110, 110));
        AddTargetView(patchRoot, "P2", CLocalRect(60, 60, 160, 160));
        AddTargetView(patchRoot, "P3", CLocalRect(120, 10, 220, 110));
        AddTargetView(patchRoot, "PO", CLocalRect(320, 100, 390, 200));
        AddTargetView(fOther->GetRootView(), "O1", CLocalRect(0, 0, 150, 200));
    }

    void TearDown() override
    {
        fDrag.reset();
        fTargets.clear();
        fOwner.reset();
        fSource.reset();
        CABCWindow::CloseAll();
        fManager.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        StopEditor();
    }

    // A frame whose client area is the rectangle (document windows all have
    // the borders of the other window).
    std::unique_ptr<CGlobalRect> FrameOf(CGlobalRect const& client) const
    {
        auto frame = std::make_unique<CGlobalRect>();
        fOther->ClientToFrame(&client, frame.get());
        return frame;
    }

    void AddTargetView(CGroupView* parent, std::string const& name, CLocalRect const& rect)
    {
        fTargets.push_back(std::make_unique<CTargetView>(parent, name, rect));
    }
    CTargetView* Target(std::string const& name) const
    {
        for (auto const& target : fTargets)
            if (target->fName == name)
                return target.get();
        return nullptr;
    }

    // The drag under test, every target registered (P1 first).
    CRecordingDrag& MakeDrag(CGroupView* owner)
    {
        fDrag = std::make_unique<CRecordingDrag>(kCursor, owner, fLog);
        for (auto const& target : fTargets)
            fDrag->AddTarget(target.get());
        return *fDrag;
    }

    // The mouse moved to the window-local point, then loop passes with their
    // idle passes.
    void MoveTo(CABCWindow const& window, int x, int y)
    {
        s16 h = 0, v = 0;
        window.MacLocalToGlobal(static_cast<s16>(x), static_cast<s16>(y), &h, &v);
        MoveToGlobal(h, v);
    }
    void MoveToGlobal(int h, int v)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        in.position = NSPlatform::SPoint{static_cast<s16>(v), static_cast<s16>(h)};
        fSystem->Script(in);
        Pump(3);
    }
    // The left button goes up where the mouse is; one loop pass.
    void ReleaseButton()
    {
        fSystem->Script(NSTestSupport::LeftButtonEvent(false, fSystem->MousePosition()));
        Pump();
    }

    // The drag view hangs in no window and holds nothing.
    void ExpectIdle(CRecordingDrag const& drag) const
    {
        EXPECT_FALSE(drag.IsActive());
        EXPECT_EQ(drag.GetSuperView(), nullptr);
        EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
        EXPECT_EQ(CView::GetKeyboardCaptureOwner(), nullptr);
        EXPECT_FALSE(fApp->IsIdleBoosted()) << "every capture gave its idle boost back";
    }
    // The drag view hangs last in the patch window's root view and holds
    // both captures.
    void ExpectRunning(CRecordingDrag const& drag) const
    {
        EXPECT_TRUE(drag.IsActive());
        CGroupView const* root = fWindow->GetRootView();
        EXPECT_EQ(drag.GetSuperView(), root);
        EXPECT_EQ(root->GetSubView(root->CountSubViews() - 1), &drag);
        EXPECT_EQ(CView::GetMouseCaptureOwner(), &drag);
        EXPECT_EQ(CView::GetKeyboardCaptureOwner(), &drag);
    }

    TLog fLog;
    std::unique_ptr<CModuleFactory> fFactory;
    std::unique_ptr<CPatchManager> fManager;
    COtherWindow* fOther = nullptr;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
    std::unique_ptr<CSourceView> fSource;
    std::unique_ptr<CGroupView> fOwner;
    std::vector<std::unique_ptr<CTargetView>> fTargets;
    std::unique_ptr<CRecordingDrag> fDrag;
};

} // namespace NSDragDropTest
