#pragma once

// Two real patches in their real windows on the headless desktop, with the
// application's clipboard: each window registers its voice and FX canvases
// as the clipboard's drop targets, and the left patch, opened last, is the
// top patch. The left voice
// area holds oscillators 1 and 4 and LFO 2 in column 0, its FX area an
// output module 5; the right voice area an oscillator 1. Column 1 of every
// area is empty. The scripted mouse moves through window-local points
// computed from the canvases' and panels' rectangles.

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchBkgBitmap.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/clipboard/CClipboard.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CNameBar.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/CTestModuleBuilder.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NSTestSupport
{

// A module as the tests compare it.
struct SModuleState
{
    NSVostrane::u8 fId = 0;
    NSVostrane::u8 fType = 0;
    NSVostrane::u8 fColumn = 0;
    NSVostrane::u8 fRow = 0;
    std::string fName;

    friend bool operator==(SModuleState const&, SModuleState const&) = default;
};
using Snapshot = std::vector<SModuleState>;

class ClipboardFixture : public CEditorDesktopTest
{
protected:
    // Catalogue types: an oscillator, an LFO, an output module.
    static constexpr NSVostrane::u8 kOscType = 97;
    static constexpr NSVostrane::u8 kLfoType = 26;
    static constexpr NSVostrane::u8 kOut4Type = 3;
    // A test type no catalogue type uses, each module of which needs nearly
    // half of a patch's dynamic memory.
    static constexpr NSVostrane::u8 kHeavyType = 210;

    void SetUp() override
    {
        StartEditor();
        // The clipboard comes before the windows, which register their
        // canvases with it, and goes after them.
        fClipboard = std::make_unique<CClipboard>();
        CClipboard::gClipboard = fClipboard.get();
        fHost = std::make_unique<CPatchWindowHost>();
        CModuleFactory::gFactory->RegisterModuleBuilder(std::make_unique<CHeavyModuleBuilder>(),
                                                        CModuleFactory::kByTypeOnly);

        fLeftPatch = &fHost->NewPatch();
        fRightPatch = &fHost->NewPatch();
        AddModule(*fLeftPatch, NSFile_V7::kVoiceArea, kOscType, 1, 0, 0);
        AddModule(*fLeftPatch, NSFile_V7::kVoiceArea, kLfoType, 2, 0, 8);
        AddModule(*fLeftPatch, NSFile_V7::kVoiceArea, kOscType, 4, 0, 16);
        AddModule(*fLeftPatch, NSFile_V7::kFXArea, kOut4Type, 5, 0, 0);
        AddModule(*fRightPatch, NSFile_V7::kVoiceArea, kOscType, 1, 0, 0);
        for (CPatch* patch : {fLeftPatch, fRightPatch})
        {
            patch->ClearAllDirtyFlags();
            patch->ClearEditedFlag();
            ASSERT_FALSE(patch->IsLocked());
        }

        fHost->OpenAtClient(*fRightPatch, NSVostrane::CGlobalRect(530, 60, 1010, 660));
        fHost->OpenAtClient(*fLeftPatch, NSVostrane::CGlobalRect(10, 60, 490, 660));
        Passes(3);
        ASSERT_EQ(fHost->Manager().GetTopPatch(), fLeftPatch);
        for (CPatchBackground* canvas : AllCanvases())
            Redraw(*canvas);
    }

    void TearDown() override
    {
        fHost.reset();
        CClipboard::gClipboard = nullptr;
        fClipboard.reset();
        StopEditor();
    }

    // ---- The scene
    CPatch& Left() const { return *fLeftPatch; }
    CPatch& Right() const { return *fRightPatch; }
    CClipboard& Clipboard() const { return *fClipboard; }

    // The canvas of the area in the patch's window; none without a window.
    static CPatchBackground* Canvas(CPatch const& patch, NSFile_V7::EContext area)
    {
        CPatchView* window = patch.GetPatchView();
        return window != nullptr ? window->GetBkg(area) : nullptr;
    }
    std::vector<CPatchBackground*> AllCanvases() const
    {
        std::vector<CPatchBackground*> all;
        for (CPatch const* patch : {fLeftPatch, fRightPatch})
            for (NSFile_V7::EContext area : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
                if (CPatchBackground* canvas = Canvas(*patch, area))
                    all.push_back(canvas);
        return all;
    }

    // A module of the type at the grid place, clean; the patch puts its
    // panel on the area's canvas when the window is open.
    static void AddModule(CPatch& patch, NSFile_V7::EContext area, NSVostrane::u8 type,
                          NSVostrane::u8 id, NSVostrane::u8 column, NSVostrane::u8 row)
    {
        CPatchWindowHost::AddModule(patch, area, type, id, column, row);
    }
    void AddHeavyModule(CPatch& patch, NSVostrane::u8 id, NSVostrane::u8 column, NSVostrane::u8 row)
    {
        AddModule(patch, NSFile_V7::kVoiceArea, kHeavyType, id, column, row);
    }

    // The selection of the patch becomes the panels of the ids, in order,
    // and shows.
    void Select(CPatch& patch, NSFile_V7::EContext area, std::vector<NSVostrane::u8> const& ids)
    {
        patch.ClearSelection();
        for (NSVostrane::u8 id : ids)
        {
            CModule* module = patch.GetPatchData(area).GetModule(id);
            ASSERT_NE(module, nullptr);
            patch.AddToSelection(module->GetPanel());
        }
        Passes(1);
        for (CPatchBackground* canvas : AllCanvases())
            Redraw(*canvas);
    }
    static std::vector<NSVostrane::u8> SelectedIds(CPatch const& patch)
    {
        std::vector<NSVostrane::u8> ids;
        for (CPanel const* panel : patch.GetSelection().GetPanels())
            ids.push_back(panel->GetID());
        return ids;
    }

    static Snapshot Modules(CPatch const& patch, NSFile_V7::EContext area)
    {
        Snapshot modules;
        for (CModule const* m : patch.GetPatchData(area))
            modules.push_back(SModuleState{m->GetModuleID(), m->GetType(), m->GetColumn(),
                                           m->GetRow(), m->GetName()});
        std::sort(modules.begin(), modules.end(),
                  [](SModuleState const& a, SModuleState const& b) { return a.fId < b.fId; });
        return modules;
    }
    static std::vector<NSVostrane::u8> Ids(Snapshot const& modules)
    {
        std::vector<NSVostrane::u8> ids;
        for (SModuleState const& m : modules)
            ids.push_back(m.fId);
        return ids;
    }
    static bool HasId(Snapshot const& modules, NSVostrane::u8 id)
    {
        return std::any_of(modules.begin(), modules.end(),
                           [id](SModuleState const& m) { return m.fId == id; });
    }
    static bool Contains(Snapshot const& modules, SModuleState const& module)
    {
        return std::find(modules.begin(), modules.end(), module) != modules.end();
    }

    // ---- Points, window-local
    static NSVostrane::CLocalPoint Offset(NSVostrane::CLocalPoint p, int dx, int dy)
    {
        return NSVostrane::CLocalPoint(static_cast<NSVostrane::s16>(p.fX + dx),
                                       static_cast<NSVostrane::s16>(p.fY + dy));
    }
    // A point of the canvas's column 1, halfway down its visible part,
    // where no panel lies.
    static NSVostrane::CLocalPoint EmptyPointOf(CPatchBackground const& canvas)
    {
        const NSVostrane::CLocalRect inner = canvas.GetInnerRect();
        const NSVostrane::CLocalRect outer = canvas.GetOuterRect();
        EXPECT_GT(outer.fRight, inner.fLeft + 256 + 100) << "column 1 is visible";
        return NSVostrane::CLocalPoint(
            static_cast<NSVostrane::s16>(inner.fLeft + 256 + 100),
            static_cast<NSVostrane::s16>(outer.fTop + outer.GetHeight() / 2));
    }
    // The middle of the module's name bar: a press there is the panel's.
    NSVostrane::CLocalPoint PanelPoint(CPatch const& patch, NSFile_V7::EContext area,
                                       NSVostrane::u8 id) const
    {
        CModule const* module = patch.GetPatchData(area).GetModule(id);
        EXPECT_NE(module, nullptr);
        CPanel const* panel = module != nullptr ? module->GetPanel() : nullptr;
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr || panel->GetNameBar() == nullptr)
            return {};
        const NSVostrane::CLocalRect r = panel->GetNameBar()->GetRect();
        return NSVostrane::CLocalPoint(static_cast<NSVostrane::s16>(r.fLeft + r.GetWidth() / 2),
                                       static_cast<NSVostrane::s16>(r.fTop + r.GetHeight() / 2));
    }

    // ---- The scripted mouse and keys. Each motion is followed by three
    // loop passes, the clock moving on before each: the drag finds its
    // target in one idle pass and the cursor follows at the next.
    void MoveTo(CPatchBackground const& canvas, NSVostrane::CLocalPoint at, std::uint8_t modifiers)
    {
        fSystem->Script(
            NSTestSupport::MotionEventAt(*canvas.GetMotherWindow(), at.fX, at.fY, modifiers));
        Passes(3);
    }
    void PressAt(CPatchBackground const& canvas, NSVostrane::CLocalPoint at, std::uint8_t modifiers)
    {
        fClock.AdvanceTicks(60);
        MoveTo(canvas, at, modifiers);
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*canvas.GetMotherWindow(), true, at.fX,
                                                         at.fY, modifiers));
        Passes(1);
    }
    void PressOnPanel(CPatch const& patch, NSFile_V7::EContext area, NSVostrane::u8 id,
                      std::uint8_t modifiers)
    {
        PressAt(*Canvas(patch, area), PanelPoint(patch, area, id), modifiers);
    }
    void ReleaseAt(CPatchBackground const& canvas, NSVostrane::CLocalPoint at,
                   std::uint8_t modifiers)
    {
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*canvas.GetMotherWindow(), false, at.fX,
                                                         at.fY, modifiers));
        Passes(2);
    }
    // A modifier key pressed or released alone.
    void ChangeModifiers(std::uint8_t modifiers)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kModifiers;
        in.modifiers = modifiers;
        fSystem->Script(in);
        Passes(3);
    }
    // What Escape does in a patch window.
    void Escape()
    {
        Left().AbortUserActions();
        Passes(1);
    }
    void Passes(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            fClock.AdvanceTicks(4);
            Pump();
        }
    }

    // ---- Pixels
    static std::vector<std::uint32_t> CanvasPixels(CPatchBackground const& canvas)
    {
        std::vector<std::uint32_t> pixels;
        NSPlatform::CSurface const& surface = canvas.GetMotherWindow()->GetNative()->Surface();
        const NSVostrane::CLocalRect r = canvas.GetOuterRect();
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
            {
                const NSPlatform::SColor c = surface.GetPixel(x, y);
                pixels.push_back((std::uint32_t(c.red >> 8) << 16) |
                                 (std::uint32_t(c.green >> 8) << 8) | std::uint32_t(c.blue >> 8));
            }
        return pixels;
    }
    // The canvas drawn anew, whole.
    static void Redraw(CPatchBackground& canvas)
    {
        canvas.Invalidate(false);
        canvas.GetMotherWindow()->ForcePaint();
    }
    void WritePng(std::string const& leaf) const
    {
        NSPlatform::CPngWriter::Write(fLeftPatch->GetPatchView()->GetNative()->Surface(),
                                      std::string(NSTestSupport::BinaryDir()) + "/" + leaf);
    }

    // ---- Windows: closed as the patch closes them, on the next pass.
    void CloseRight() { CloseWindowOf(*fRightPatch); }
    void CloseLeft() { CloseWindowOf(*fLeftPatch); }

private:
    class CHeavyModuleBuilder : public CTestModuleBuilder
    {
    public:
        CHeavyModuleBuilder()
        {
            fSpec.ram = 60000;
            SetType(kHeavyType);
            SetName("Heavy");
            SetResourceSpec(&fSpec);
        }

    private:
        SModuleResourceSpec fSpec{};
    };

    void CloseWindowOf(CPatch& patch)
    {
        ASSERT_NE(patch.GetPatchView(), nullptr);
        patch.GetPatchView()->MarkForClosing();
        Passes(1);
    }

    std::unique_ptr<CClipboard> fClipboard;
    std::unique_ptr<CPatchWindowHost> fHost;
    CPatch* fLeftPatch = nullptr;
    CPatch* fRightPatch = nullptr;
};

} // namespace NSTestSupport
