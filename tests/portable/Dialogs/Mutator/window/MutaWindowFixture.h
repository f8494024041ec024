#pragma once

// The patch mutator's window on the headless desktop of a running editor
// test application: the fixture document's patch in its real window
// (CPatchWindowHost), the editor's preferences, the window opened through its
// toggler, and the user's scripted mouse on it. The mutator's random source
// is fixed (every fraction 0.375).

#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "platform/window/SInputEvent.h"
#include "portable/Dialogs/Mutator/CDialogMuta.h"
#include "portable/Dialogs/Mutator/CDialogMutaBackground.h"
#include "portable/Dialogs/Mutator/CDialogMutaBox.h"
#include "portable/File/CPrefManager.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "portable/Patch/mutator/MutaRandom.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace NSMutaWindowTest
{

using NSVostrane::s16;
using NSVostrane::u8;

constexpr CMutaBoxSpec Population(std::int32_t slot)
{
    return {kMutaBoxPopulation, slot};
}
constexpr CMutaBoxSpec Storage(std::int32_t slot)
{
    return {kMutaBoxStorage, slot};
}
constexpr CMutaBoxSpec Variation(std::int32_t slot)
{
    return {kMutaBoxVariations, slot};
}

class MutaWindowFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    using TToggler = NSVostrane::CWindowToggler<CDialogMuta>;

    void SetUp() override
    {
        fOldSource = MutaRandom::SetSource([] { return 805306368; });
        StartEditor();
        fPrefs = std::make_unique<CPrefManager>();
        CPrefManager::gPrefManager = fPrefs.get();
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
    }

    void TearDown() override
    {
        fHost.reset();
        CPrefManager::gPrefManager = nullptr;
        fPrefs.reset();
        StopEditor();
        MutaRandom::SetSource(fOldSource);
    }

    // The fixture document's patch in its window, on top, in step.
    CPatch& OpenPatch()
    {
        CPatch& patch = fHost->LoadFixturePatch();
        Pump(2);
        return patch;
    }

    // The mutator window, opened as the menu command opens it and drawn.
    CDialogMuta& OpenMutator()
    {
        TToggler::Open();
        CDialogMuta* window = TToggler::GetFloater();
        window->Select();
        Pump(3);
        return *window;
    }

    static CDialogMuta& Window() { return *TToggler::GetFloater(); }
    static CDialogMutaBackground& Back() { return Window().Background(); }
    static CDialogMutaBox& Box(CMutaBoxSpec const& box)
    {
        return *Back().GetMutaBoxViewFromSpec(box);
    }

    // The patch's individual in variation v copied into the box, as one edit.
    static void Fill(CPatch& patch, CMutaBoxSpec const& box, std::int32_t variation = 0)
    {
        patch.GetMutaSynthData().GetCopyIndividMolecules(Variation(variation), box, false);
    }

    // The panels of both areas of the patch.
    static std::vector<CPanel*> Panels(CPatch& patch)
    {
        std::vector<CPanel*> panels;
        for (NSFile_V7::EContext context : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
            for (auto const& module : patch.GetPatchData(context))
                panels.push_back(module->GetPanel());
        return panels;
    }

    static NSVostrane::CLocalPoint Centre(NSVostrane::CView const& view)
    {
        const NSVostrane::CLocalRect r = view.GetRect();
        return NSVostrane::CLocalPoint(static_cast<s16>((r.fLeft + r.fRight) / 2),
                                       static_cast<s16>((r.fTop + r.fBottom) / 2));
    }

    // One input event taken in by the loop; the clock then moves on past
    // the double-click time.
    void Send(NSPlatform::SInputEvent const& in, int passes = 2)
    {
        fSystem->Script(in, fClock.Ticks());
        Pump(passes);
        fClock.AdvanceTicks(1);
    }

    // The user's drag from one box onto another with the modifier keys
    // (kInput... bits) held, the loop following it on its idle passes.
    void Drag(CMutaBoxSpec const& from, CMutaBoxSpec const& to, std::uint8_t keys = 0)
    {
        CDialogMuta& w = Window();
        const NSVostrane::CLocalPoint a = Centre(Box(from));
        const NSVostrane::CLocalPoint b = Centre(Box(to));
        Send(NSTestSupport::MotionEventAt(w, a.fX, a.fY, keys));
        Send(NSTestSupport::LeftButtonEventAt(w, true, a.fX, a.fY, keys));
        // The motion is taken in, then the idle passes follow it.
        Send(NSTestSupport::MotionEventAt(w, b.fX, b.fY, keys), 6);
        fDropTargetSeen = Back().GetDropTarget();
        fCursorSeen = NSVostrane::CMouse::GetCurrentCursorID();
        Send(NSTestSupport::LeftButtonEventAt(w, false, b.fX, b.fY, keys));
        fClock.AdvanceTicks(120);
        Pump(2);
    }

    // A click of the framework at the centre of the box, straight to the
    // window's content.
    static NSVostrane::CClickSpec ClickOn(CMutaBoxSpec const& box, bool twice = false)
    {
        const NSVostrane::CLocalPoint p = Centre(Box(box));
        return NSVostrane::CClickSpec(twice ? NSVostrane::CClickSpec::kDoubleClick
                                            : NSVostrane::CClickSpec::kClick,
                                      p.fX, p.fY, 0, NSVostrane::CModifierKeyStatus());
    }

    // The patch's newest edit; none before the first.
    static CUndoRedoPair const* Newest(CPatch& patch) { return patch.GetUndoRedo().PeekUndo(); }

    std::unique_ptr<CPrefManager> fPrefs;
    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    MutaRandom::TSource fOldSource;
    CMutaBoxSpec fDropTargetSeen;
    s16 fCursorSeen = 0;
};

} // namespace NSMutaWindowTest
