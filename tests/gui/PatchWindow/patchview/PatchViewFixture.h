#pragma once

// The fixture patch document loaded into a patch whose real window lies with
// its client area at a known place of the headless desktop, and a scripted
// mouse in window-local points.

#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/PatchWindow/CPatchViewSplitterView.h"
#include "gui/widgets/CScrollViewContainer.h"
#include "platform/window/SInputEvent.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace NSPatchViewTest
{

using NSVostrane::CLocalPoint;
using NSVostrane::CLocalRect;
using NSVostrane::s16;

// The scroll bar height, the toolbar band and the splitter band.
constexpr s16 kBar = NSVostrane::CScrollBarView2::GetSystemScrollBarHeight();
constexpr s16 kBand = CPatchView::kToolbarBand;
constexpr s16 kSplit = CPatchView::kSplitterHeight;
// The window's client area on the 1024 x 768 desktop: 600 x 650.
const NSVostrane::CGlobalRect kClient(40, 60, 640, 710);

// A rectangle as "left,top,right,bottom", for comparisons that print.
inline std::string Text(CLocalRect const& r)
{
    return std::to_string(r.fLeft) + "," + std::to_string(r.fTop) + "," + std::to_string(r.fRight) +
           "," + std::to_string(r.fBottom);
}

class PatchViewFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
    }

    void TearDown() override
    {
        fHost.reset();
        StopEditor();
    }

    // The fixture patch in its window at kClient, drawn once.
    CPatchView& OpenFixture()
    {
        fPatch = &fHost->LoadFixturePatch();
        fWindow = &fHost->OpenAtClient(*fPatch, kClient);
        Pump(2);
        return *fWindow;
    }

    // The splitter position stored in the patch's requested header.
    s16 StoredPosition() const { return fPatch->GetRequestedPatchHeader().GetSplitterPos(); }
    // Requests a splitter position through the header, as the instrument or
    // a document would, and lets the window follow.
    void RequestPosition(s16 position)
    {
        CPatchHeader header = fPatch->GetRequestedPatchHeader();
        header.SetSplitterPos(position);
        fPatch->RequestPatchHeaderChange(header);
        Pump();
    }
    CLocalRect SplitterRect() const { return fWindow->GetSplitter()->GetRect(); }
    CLocalRect Inner() const { return fWindow->GetInnerRect(); }

    // ---- The scripted mouse, in window-local points: each step is followed
    // by loop passes with the clock moved on past the idle rate.
    void MoveTo(CLocalPoint at)
    {
        fSystem->Script(NSTestSupport::MotionEventAt(*fWindow, at.fX, at.fY));
        Settle();
    }
    void Button(bool pressed, CLocalPoint at)
    {
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, pressed, at.fX, at.fY));
        Settle();
    }
    void ClickAt(CLocalPoint at)
    {
        fClock.AdvanceTicks(60);
        MoveTo(at);
        Button(true, at);
        Button(false, at);
    }
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            fClock.AdvanceTicks(4);
            Pump();
        }
    }

    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
};

} // namespace NSPatchViewTest
