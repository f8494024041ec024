// After a change, the patch window redraws only the views the change touched,
// and what it then shows is what a full redraw of the same state shows, byte
// for byte. Each case starts with every panel's face picture kept, so a face
// picture that outlives a change shows up as a difference.

#include "Vostrane/Core/app/CApplication.h"
#include "gui/PatchWindow/CCableRenderer.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "messages/NSFile_V7/CConnector.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "platform/draw/CBandRegion.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/CPanelFace.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using NSFile_V7::CConnector;
using NSFile_V7::kVoiceArea;
using NSVostrane::CLocalRect;
using NSVostrane::u8;
using Host = NSTestSupport::CPatchWindowHost;

// The window's client area on the headless desktop.
const NSVostrane::CGlobalRect kClient(40, 60, 640, 710);

enum class EChange
{
    // A knob of the oscillator (voice module 1, parameter 0) steps.
    kKnobStep,
    // A new cable from the amplifier's output (module 3) to the output
    // module's second input (module 4).
    kNewCable,
    // The oscillator's panel joins the selection.
    kSelection
};

struct SCase
{
    const char* fName;
    EChange fChange;
};

void PrintTo(SCase const& c, std::ostream* os)
{
    *os << c.fName;
}

const SCase kCases[] = {
    {"KnobStep", EChange::kKnobStep},
    {"NewCable", EChange::kNewCable},
    {"Selection", EChange::kSelection},
};

class RedrawRegionTest : public NSTestSupport::CEditorDesktopTest,
                         public ::testing::WithParamInterface<SCase>
{
protected:
    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<Host>();
        fPatch = &fHost->LoadFixturePatch();
        fWindow = &fHost->OpenAtClient(*fPatch, kClient);
        Pump(2);
        // Drawn twice unchanged: every panel keeps its face picture.
        for (int i = 0; i < 2; ++i)
        {
            fWindow->Invalidate();
            Pump();
        }
    }

    void TearDown() override
    {
        fHost.reset();
        StopEditor();
    }

    NSPlatform::CNativeWindow& Native() const { return *fWindow->GetNative(); }
    std::vector<std::uint8_t> Snapshot() const
    {
        NSPlatform::CSurface const& s = Native().Surface();
        return std::vector<std::uint8_t>(s.Base(),
                                         s.Base() + std::size_t(s.Height()) * s.RowBytes());
    }
    CPanel& Panel(u8 id) const
    {
        return *fPatch->GetPatchData(kVoiceArea).GetModule(id)->GetPanel();
    }
    CLocalRect HoleRect(u8 id, CConnector const& c) const
    {
        return Panel(id).GetHole(NSFile_V11::CConnectorSpec(c))->GetRect();
    }

    // Makes the change; returns the window-local area its views cover.
    CLocalRect Change(EChange change)
    {
        switch (change)
        {
        case EChange::kKnobStep:
        {
            CPnlControl* knob =
                fPatch->GetControllerFromParamSpec(NSFile_V7::CParamSpec(kVoiceArea, 1, 0));
            EXPECT_NE(knob, nullptr);
            if (knob == nullptr)
                return CLocalRect();
            CModule const& module = *fPatch->GetPatchData(kVoiceArea).GetModule(1);
            const u8 variation = fPatch->GetFocusedParamSetting();
            // Far apart, so that the knob's picture differs.
            const u8 value = u8(module.GetParamValue(0, variation) == 100 ? 20 : 100);
            Panel(1).GetControlContainer().CtrlRequestParamChange(knob, value);
            return knob->GetRect();
        }
        case EChange::kNewCable:
        {
            const CConnector from(3, 0, true);
            const CConnector to(4, 1, false);
            Host::Connect(*fPatch, kVoiceArea, from, to, NSFile_V11::kCableColor1);
            CLocalRect covered = HoleRect(3, from);
            covered.Add(HoleRect(4, to));
            CCableRenderer const& renderer = Host::Voice(*fWindow).GetRenderer();
            int found = 0;
            for (std::size_t i = 0; i < renderer.GetCableCount(); ++i)
                if (renderer.GetCable(i).GetColor() == NSFile_V11::kCableColor1)
                {
                    covered.Add(renderer.GetCable(i).GetBoundingBox());
                    ++found;
                }
            EXPECT_EQ(found, 1) << "the new cable is not drawn";
            return covered;
        }
        case EChange::kSelection:
            fPatch->AddToSelection(&Panel(1));
            return Panel(1).GetRect();
        }
        return CLocalRect();
    }

    std::unique_ptr<Host> fHost;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
};

TEST_P(RedrawRegionTest, RedrawsOnlyTheChangedViewsAndShowsWhatAFullRedrawShows)
{
    ASSERT_GT(CPanelFace::KeptBytes(), 0u) << "no panel keeps its face";
    const CLocalRect covered = Change(GetParam().fChange);
    fWindow->UpdateGraphics();
    const NSPlatform::SPixelRect pending = Native().UpdateRegion().Bounds();
    ASSERT_FALSE(pending.IsEmpty()) << "the change invalidated nothing";
    EXPECT_GE(pending.left, covered.fLeft);
    EXPECT_GE(pending.top, covered.fTop);
    EXPECT_LE(pending.right, covered.fRight);
    EXPECT_LE(pending.bottom, covered.fBottom);

    Pump();
    EXPECT_TRUE(Native().UpdateRegion().IsEmpty());
    const std::vector<std::uint8_t> redrawn = Snapshot();

    CPanelFace::DropAll();
    fWindow->Invalidate();
    Pump();
    const std::vector<std::uint8_t> full = Snapshot();
    ASSERT_EQ(redrawn.size(), full.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < full.size(); ++i)
        differing += redrawn[i] != full[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "bytes differ from a full redraw";
}

// A new selection is read once: a selected panel that has drawn its face
// twice keeps the picture through set-up passes that change nothing, as an
// unselected one does, instead of reading itself again at every pass.
TEST_F(RedrawRegionTest, ASelectedPanelKeepsItsFaceThroughPassesThatChangeNothing)
{
    fPatch->AddToSelection(&Panel(1));
    NSVostrane::CApplication::TrackedSetupIfRunning();
    for (int i = 0; i < 2; ++i)
    {
        fWindow->Invalidate();
        Pump();
    }
    const std::size_t kept = CPanelFace::KeptBytes();
    ASSERT_GT(kept, 0u);
    for (int pass = 0; pass < 3; ++pass)
    {
        NSVostrane::CApplication::TrackedSetupIfRunning();
        EXPECT_EQ(CPanelFace::KeptBytes(), kept) << "pass " << pass;
    }
    // A deselection is a change: the panel reads itself and lets its face go.
    fPatch->ClearSelection();
    NSVostrane::CApplication::TrackedSetupIfRunning();
    EXPECT_LT(CPanelFace::KeptBytes(), kept);
}

// An invalidation for a change no panel shows (the user lock's) passes over
// every window, yet a panel keeps its face, unless a full pass is owed.
TEST_F(RedrawRegionTest, AnInvalidationNoPanelShowsKeepsTheirFacesUnlessAFullPassIsOwed)
{
    for (int i = 0; i < 2; ++i)
    {
        fWindow->Invalidate();
        Pump();
    }
    const std::size_t kept = CPanelFace::KeptBytes();
    ASSERT_GT(kept, 0u);
    NSVostrane::CApplication* application = NSVostrane::CApplication::Get();
    ASSERT_NE(application, nullptr);
    application->TrackedInvalidate();
    EXPECT_EQ(CPanelFace::KeptBytes(), kept);
    NSVostrane::CApplication::OweFullSetup();
    application->TrackedInvalidate();
    EXPECT_LT(CPanelFace::KeptBytes(), kept);
    // The plain invalidation did not pay the debt: the next tracked set-up
    // is still a full one.
    for (int i = 0; i < 2; ++i)
    {
        fWindow->Invalidate();
        Pump();
    }
    ASSERT_EQ(CPanelFace::KeptBytes(), kept);
    NSVostrane::CApplication::TrackedSetupIfRunning();
    EXPECT_LT(CPanelFace::KeptBytes(), kept);
}

INSTANTIATE_TEST_SUITE_P(Changes, RedrawRegionTest, ::testing::ValuesIn(kCases),
                         [](::testing::TestParamInfo<SCase> const& info)
                         { return std::string(info.param.fName); });

} // namespace
