#pragma once

// The knob floaters on the headless desktop of a running editor test
// application: a real patch with the fixture's modules in its real window
// (CPatchWindowHost) on top, optionally in a local performance, the
// scripted mouse, and the knob maps read back.

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "platform/window/SInputEvent.h"
#include "portable/File/CPrefManager.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace NSKnobFloaterTest
{

using NSFile_V11::CBarbTargetSpec;
using NSFile_V7::CParamSpec;
using NSVostrane::s16;
using NSVostrane::u16;
using NSVostrane::u8;

inline constexpr u16 kNoKnob = 120;

class KnobFloaterFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    static constexpr CPatch::TSlot kSlotA{0};
    static constexpr CPatch::TSlot kSlotB{1};
    // The fixture's oscillator in the voice area.
    static constexpr u8 kOsc = 1;
    // Longer than the application's idle rate.
    static constexpr std::uint64_t kIdleDue = 1000;

    void SetUp() override
    {
        StartEditor();
        fPrefs = std::make_unique<CPrefManager>();
        CPrefManager::gPrefManager = fPrefs.get();
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
    }

    void TearDown() override
    {
        fHost.reset();
        fPerformance.reset();
        CPrefManager::gPrefManager = nullptr;
        fPrefs.reset();
        StopEditor();
    }

    // A local patch with the fixture's modules in its window, its content
    // at the top-left of the screen, on top.
    CPatch& OpenFixturePatch()
    {
        CPatch& patch = fHost->NewPatch();
        NSTestSupport::CPatchWindowHost::FillFixture(patch);
        fHost->OpenAtClient(patch, NSVostrane::CGlobalRect(0, 40, 700, 420));
        patch.ClearEditedFlag();
        Pump(2);
        return patch;
    }

    // The patch in the slot of a new local performance.
    CPerformance& LocalPerformance(CPatch& patch, CPatch::TSlot slot = kSlotA)
    {
        if (fPerformance == nullptr)
        {
            fPerformance = std::make_unique<CPerformance>();
            fPerformance->ClearAllDirtyFlags();
        }
        patch.ConnectPerformance(fPerformance.get(), slot);
        Settle();
        return *fPerformance;
    }

    // After a change made to the model directly: the application's set-up
    // pass, as every edit ends with, then the loop.
    void Settle()
    {
        fApp->ForceSetup();
        Pump(2);
    }

    static void Assign(CPatch& patch, CParamSpec const& spec, u16 knob)
    {
        ASSERT_TRUE(patch.GetKnobMap().AddKnob(CBarbTargetSpec(spec), CKnobMap::TKnob(knob)));
    }

    // The parameter of the patch's knob; a spec of module 0 when unused.
    static CParamSpec ParamOf(CPatch const& patch, u16 knob)
    {
        CParamSpec spec(NSFile_V7::kVoiceArea, 0, 0);
        patch.GetKnobMap().FindParamFromKnob(CKnobMap::TKnob(knob), spec);
        return spec;
    }

    static u16 KnobOf(CPatch const& patch, CParamSpec const& spec)
    {
        CKnobMap::TKnob knob(kNoKnob);
        patch.GetKnobMap().FindKnobFromParam(spec, knob);
        return knob.fValue;
    }

    static u16 GlobalKnobOf(CPerformance const& performance, CPatch::TSlot slot,
                            CParamSpec const& spec)
    {
        CPerfKnobMap::TKnob knob(kNoKnob);
        performance.GetKnobMap().FindKnobFromTarget(CBarbTargetSpec(slot, spec), knob);
        return knob.fValue;
    }

    // The centre of the view, window-local.
    static NSVostrane::CLocalPoint Centre(NSVostrane::CView const& view)
    {
        const NSVostrane::CLocalRect r = view.GetRect();
        return {static_cast<s16>((r.fLeft + r.fRight) / 2),
                static_cast<s16>((r.fTop + r.fBottom) / 2)};
    }

    // Loop passes, then one whose idle pass is due (the loop's idle passes
    // come at the application's idle rate on the program's clock).
    void PumpWithIdle(int passes = 2)
    {
        Pump(passes);
        fClock.AdvanceMilliseconds(kIdleDue);
        Pump();
    }

    void MoveTo(NSVostrane::CView const& view)
    {
        const NSVostrane::CLocalPoint at = Centre(view);
        fSystem->Script(NSTestSupport::MotionEventAt(*view.GetMotherWindow(), at.fX, at.fY));
        PumpWithIdle();
    }

    void Button(NSVostrane::CView const& view, bool down, std::uint8_t modifiers = 0)
    {
        const NSVostrane::CLocalPoint at = Centre(view);
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*view.GetMotherWindow(), down, at.fX,
                                                         at.fY, modifiers));
        Pump(2);
    }

    // The keyboard's modifier keys held from now on.
    void HoldModifiers(std::uint8_t modifiers)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kModifiers;
        in.modifiers = modifiers;
        fSystem->Script(in);
        Pump();
    }

    // The mouse goes down on `from`, passes over each view of `over` and
    // goes up over `to`.
    void Drag(NSVostrane::CView const& from, std::initializer_list<NSVostrane::CView const*> over,
              NSVostrane::CView const& to, std::uint8_t modifiers = 0)
    {
        MoveTo(from);
        Button(from, true, modifiers);
        for (NSVostrane::CView const* view : over)
            MoveTo(*view);
        MoveTo(to);
        Button(to, false);
    }

    CPnlControl& Control(CPatch& patch, CParamSpec const& spec)
    {
        CPnlControl* control = patch.GetControllerFromParamSpec(spec);
        if (control == nullptr)
            throw std::runtime_error("the fixture has no such control");
        return *control;
    }

    std::unique_ptr<CPrefManager> fPrefs;
    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    std::unique_ptr<CPerformance> fPerformance;
};

} // namespace NSKnobFloaterTest
