#pragma once

// Two real patches in their windows on the headless desktop, with the
// application's clipboard: each window's voice and FX canvases are the
// clipboard's drop targets, the left patch is the top patch. The left voice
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
#include "gui/CClipboard.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchBkgBitmap.h"
#include "gui/PatchWindow/CPatchView.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Panel/CNameBar.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPatchData.h"
#include "portable/Patch/CPatchManager.h"
#include "portable/Patch/CPatchSelection.h"
#include "tests/support/CEditorDesktopTest.h"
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
        CPatchBkgBitmap::gPatchBkgBitmap = std::make_unique<CPatchBkgBitmap>();
        fFactory = std::make_unique<CModuleFactory>();
        fFactory->RegisterModuleBuilder(std::make_unique<CHeavyModuleBuilder>(),
                                        CModuleFactory::kByTypeOnly);
        CModuleFactory::gFactory = fFactory.get();
        fManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fManager.get();
        fClipboard = std::make_unique<CClipboard>();
        CClipboard::gClipboard = fClipboard.get();

        fLeftPatch = fManager->CreateEmptyPatch(false);
        fRightPatch = fManager->CreateEmptyPatch(false);
        ASSERT_NE(fRightPatch, nullptr);
        ASSERT_NE(fLeftPatch, nullptr);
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

        OpenWindow(*fRightPatch, 520);
        OpenWindow(*fLeftPatch, 10);
        Pump(3);
        for (CPatchBackground* canvas : AllCanvases())
            Redraw(*canvas);
        ASSERT_EQ(fManager->GetTopPatch(), fLeftPatch);
    }

    void TearDown() override
    {
        CloseWindowOf(fRightPatch);
        CloseWindowOf(fLeftPatch);
        NSVostrane::CABCWindow::CloseAll();
        CClipboard::gClipboard = nullptr;
        fClipboard.reset();
        CPatchManager::gManager = nullptr;
        fManager.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CPatchBkgBitmap::gPatchBkgBitmap.reset();
        StopEditor();
    }

    // ---- The scene
    CPatch& Left() const { return *fLeftPatch; }
    CPatch& Right() const { return *fRightPatch; }
    CClipboard& Clipboard() const { return *fClipboard; }

    CPatchBackground* Canvas(CPatch const& patch, NSFile_V7::EContext area) const
    {
        for (SWindow const& w : fWindows)
            if (w.fPatch == &patch)
                return area == NSFile_V7::kVoiceArea ? w.fVoice.get() : w.fFx.get();
        return nullptr;
    }
    std::vector<CPatchBackground*> AllCanvases() const
    {
        std::vector<CPatchBackground*> all;
        for (SWindow const& w : fWindows)
            for (CPatchBackground* c : {w.fVoice.get(), w.fFx.get()})
                if (c != nullptr)
                    all.push_back(c);
        return all;
    }

    // A module of the catalogue type at the grid place, clean; its panel
    // joins the area's canvas when the patch's window is open.
    void AddModule(CPatch& patch, NSFile_V7::EContext area, NSVostrane::u8 type, NSVostrane::u8 id,
                   NSVostrane::u8 column, NSVostrane::u8 row)
    {
        CModule& module =
            patch.InternalNewModule(area, type, id, column, row, NSFile_V11::kModuleColor0,
                                    NSFile_V11::kControlRate, {}, false);
        module.CleanAllDirtyFlags();
        if (CPatchBackground* canvas = Canvas(patch, area))
            if (module.GetPanel() != nullptr && module.GetPanel()->GetBkg() == nullptr)
                canvas->PrfAddModule(module.GetPanel());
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
    // A point of the canvas's column 1, near its top, where no panel lies.
    static NSVostrane::CLocalPoint EmptyPointOf(CPatchBackground const& canvas)
    {
        const NSVostrane::CLocalRect inner = canvas.GetInnerRect();
        return NSVostrane::CLocalPoint(static_cast<NSVostrane::s16>(inner.fLeft + 256 + 100),
                                       static_cast<NSVostrane::s16>(inner.fTop + 40));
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
                                      std::string(Q5_BINARY_DIR) + "/" + leaf);
    }

    // ---- Windows
    void CloseRight() { CloseWindowOf(fRightPatch); }
    void CloseLeft() { CloseWindowOf(fLeftPatch); }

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

    struct SWindow
    {
        CPatch* fPatch = nullptr;
        std::unique_ptr<CPatchBackground> fVoice;
        std::unique_ptr<CPatchBackground> fFx;
    };

    // The window of the patch, 480 x 560, its left edge at x; the voice
    // canvas over its upper half, the FX canvas over the lower one, both
    // targets of the clipboard as a patch window registers them.
    void OpenWindow(CPatch& patch, NSVostrane::s16 x)
    {
        const NSVostrane::CGlobalRect frame(x, 60, static_cast<NSVostrane::s16>(x + 480), 620);
        patch.OpenPatchView(&frame);
        CPatchView* window = patch.GetPatchView();
        ASSERT_NE(window, nullptr);
        SWindow w;
        w.fPatch = &patch;
        w.fVoice = std::make_unique<CPatchBackground>(&patch, NSFile_V7::kVoiceArea, 2021, 2022,
                                                      window->GetRootView(),
                                                      NSVostrane::CRGBColor::kDarkGray);
        w.fFx = std::make_unique<CPatchBackground>(&patch, NSFile_V7::kFXArea, 2023, 2024,
                                                   window->GetRootView(),
                                                   NSVostrane::CRGBColor::kDarkGray);
        const NSVostrane::CLocalRect all = window->GetRootView()->GetRect();
        const auto middle = static_cast<NSVostrane::s16>(all.fTop + all.GetHeight() / 2);
        const NSVostrane::CLocalRect upper(all.fLeft, all.fTop, all.fRight, middle);
        const NSVostrane::CLocalRect lower(all.fLeft, middle, all.fRight, all.fBottom);
        w.fVoice->Position(&upper);
        w.fFx->Position(&lower);
        fClipboard->AddTarget(w.fVoice.get());
        fClipboard->AddTarget(w.fFx.get());
        fWindows.push_back(std::move(w));
    }
    // As the window's destruction does: the canvases leave the target list
    // and go, then the window.
    void CloseWindowOf(CPatch* patch)
    {
        for (auto it = fWindows.begin(); it != fWindows.end(); ++it)
        {
            if (it->fPatch != patch)
                continue;
            fClipboard->RemoveTarget(it->fFx.get());
            fClipboard->RemoveTarget(it->fVoice.get());
            it->fFx.reset();
            it->fVoice.reset();
            fWindows.erase(it);
            if (patch->GetPatchView() != nullptr)
                patch->GetPatchView()->MarkForClosing();
            Pump(1);
            return;
        }
    }

    std::unique_ptr<CModuleFactory> fFactory;
    std::unique_ptr<CPatchManager> fManager;
    std::unique_ptr<CClipboard> fClipboard;
    CPatch* fLeftPatch = nullptr;
    CPatch* fRightPatch = nullptr;
    std::vector<SWindow> fWindows;
};

} // namespace NSTestSupport
