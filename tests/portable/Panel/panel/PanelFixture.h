#pragma once

// A headless desktop with its test clock, the editor's resource file as
// built (Q5Edit.rsrc), an editor test application with the module catalogue
// published, and one window holding a white backdrop with the test canvas of
// the voice area of a real patch on it: the home of the module panel tests.
// The patch is local, editable (its dirty flags cleared, so not locked) and
// not edited; Connect binds it to slot A of the real synth of a simulated
// instrument, which receives what the patch sends. Panels are
// made from catalogue records by a test-local builder; their modules live in
// the patch's voice area, so that the patch's handlers reach them. A panel
// deletes its items itself.

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CControlGesture.h"
#include "portable/Panel/items/CPnlLed.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CEditorTestApplication.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CSynthSlotRig.h"
#include "tests/support/CTestResourceFile.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace NSPanelTest
{

using namespace NSVostrane;

// A module type from a catalogue record with the given panel height,
// picture and header items; its panels carry no items of their own.
class CPanelBuilder : public CBuildModule
{
public:
    CPanelBuilder(SModuleInfo const& info, u8 height, u32 bitmap = 0, bool header = true)
        : CBuildModule(info)
    {
        SetName("Panel");
        SetHintText("A panel type");
        SetHeight(height);
        SetBitmapID(TBitmapID(bitmap));
        SetResourceSpec(info.resources);
        SetReplaceButton(header);
        SetNameBar(header);
    }
    std::unique_ptr<CModule> BuildModule() const override
    {
        return std::make_unique<CModule>(*this);
    }
    std::unique_ptr<CPanel> BuildPanel() const override
    {
        return std::make_unique<CPanel>(nullptr, *this, 0, 0);
    }
};

// An LED that keeps the colour it was given; it counts the LEDs alive.
class CTestLed : public CPnlLed
{
public:
    static constexpr ELedColor kUntouched = static_cast<ELedColor>(9);

    CTestLed(CPanel* panel, int x, int y, unsigned short group, bool multi = false)
        : CPnlLed(panel, x, y, group)
    {
        fMultiLed = multi ? 1 : 0;
        ++gAlive;
    }
    ~CTestLed() override { --gAlive; }
    void SetColor(ELedColor colour) override { fColour = colour; }

    ELedColor fColour = kUntouched;
    static inline int gAlive = 0;
};

class CPanelWindow : public CDocumentWindow
{
public:
    CPanelWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Panels") {}
};

class PanelFixture : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    static constexpr s16 kWidth = 640;
    static constexpr s16 kHeight = 240;
    static constexpr CPatch::TSlot kSlotA{0};

    void SetUp() override
    {
        InstallDesktop(22);
        ResetPanelStatics();
        fResources.OpenPath(ResourceFilePath());
        ASSERT_NE(fResources.RefNum(), NSPlatform::CResourceManager::kNoFile)
            << "Q5Edit.rsrc is built before the tests";
        fApp = NSTestSupport::CRunningTestApplication::Start<NSTestSupport::CEditorTestApplication>(
            "Panels");
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
        fWindow = NSTestSupport::OpenTestWindow(std::make_unique<CPanelWindow>(), 100, 100, kWidth,
                                                kHeight);
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, kWidth, kHeight);
        const CLocalRect all(0, 0, kWidth, kHeight);
        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->ClearAllDirtyFlags();
        fPatch->ClearEditedFlag();
        fCanvas = std::make_unique<CPatchBackground>(fPatch.get(), NSFile_V7::kVoiceArea, 0, 0,
                                                     fBackdrop.get(), CRGBColor::kWhite);
        fCanvas->Position(&all);
        Pump(3);
    }

    void TearDown() override
    {
        if (CView::GetMouseCaptureOwner() != nullptr)
            CView::GetMouseCaptureOwner()->EndMouseCapture();
        CMouse::EndMouseTracking();
        // The patch's modules take their panels off the canvas first; the
        // patch leaves its slot before the synth goes.
        fPatch.reset();
        fSlotRig.reset();
        fCanvas.reset();
        fBackdrop.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CABCWindow::CloseAll();
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
        ResetPanelStatics();
    }

    // The path of the application's resource file: the editor's as built,
    // unless a fixture gives a variant of it (see CSavedResourceFile).
    virtual std::string ResourceFilePath() const { return NSTestSupport::BuiltResourceFilePath(); }

    static void ResetPanelStatics() { CControlGesture::Running().reset(); }

    // The control whose edit the running gesture files as one undo step,
    // none without a gesture.
    static CPnlControl const* UndoControl()
    {
        std::optional<CControlGesture> const& running = CControlGesture::Running();
        return running ? running->fUndoControl : nullptr;
    }

    // A module of the builder's type in the patch's voice area whose panel
    // lies on the canvas with its top-left corner at (x, y) of the window;
    // its id is `id`. Clean, as a module applied from a molecule is.
    CModule* AddModule(CBuildModule const& builder, u8 id, s16 x, s16 y)
    {
        std::unique_ptr<CModule> made = builder.BuildNewModule();
        made->SetModuleID(id);
        made->SetContext(NSFile_V7::kVoiceArea);
        made->CleanAllDirtyFlags();
        CModule* module = &fPatch->GetPatchData(NSFile_V7::kVoiceArea).push_back(std::move(made));
        fCanvas->PrfAddModule(module->GetPanel());
        // The canvas lays its panels out on the grid; each panel of these
        // tests lies where the test put it.
        fPanelPlaces.push_back({id, x, y});
        for (SPanelPlace const& p : fPanelPlaces)
            if (CPanel* panel = fCanvas->GetPanel(p.fId))
                Place(panel, p.fX, p.fY);
        return module;
    }

    // The patch on slot A of the real synth of the simulated instrument,
    // through fPerformance (the first time: the instrument is plugged in and
    // takes the performance and the patch whole), clean and so unlocked;
    // what the instrument received is forgotten.
    void Connect()
    {
        if (fSlotRig == nullptr)
        {
            fSlotRig = std::make_unique<NSTestSupport::CSynthSlotRig>(fClock);
            fSlotRig->Bind(fPerformance, *fPatch, kSlotA);
            ShowPanelsAgain();
        }
        ASSERT_FALSE(fPatch->IsLocked());
        fSlotRig->Forget();
    }

    // Binding showed the patch in its own window for a moment, whose canvas
    // took the panels: a new canvas in this window shows them again, each
    // where the test put it.
    void ShowPanelsAgain()
    {
        const CLocalRect all(0, 0, kWidth, kHeight);
        fCanvas = std::make_unique<CPatchBackground>(fPatch.get(), NSFile_V7::kVoiceArea, 0, 0,
                                                     fBackdrop.get(), CRGBColor::kWhite);
        fCanvas->Position(&all);
        for (SPanelPlace const& p : fPanelPlaces)
            if (CPanel* panel = fCanvas->GetPanel(p.fId))
                Place(panel, p.fX, p.fY);
        Pump();
    }

    // The command bytes of each frame slot A's patch sent since Connect or
    // the last Forget, once settled: the real-time ones, or the edits (the
    // others but the requests that bring editor and instrument into step).
    std::vector<std::vector<std::uint8_t>> Sent(bool realTime) const
    {
        std::vector<std::vector<std::uint8_t>> sent;
        for (auto const& frame : realTime ? fSlotRig->RealTime(kSlotA) : fSlotRig->Edits(kSlotA))
            sent.push_back(NSTestSupport::CSynthSlotRig::Commands(frame));
        return sent;
    }
    void Forget() { fSlotRig->Forget(); }
    // The instrument's copy of slot A.
    CSimEditorProtocol::SSlot& Instrument() const { return fSlotRig->Instrument().fSlots[0]; }

    static void Place(CPanel* panel, s16 x, s16 y)
    {
        CLocalRect r = panel->GetRect();
        r.Position(x, y);
        panel->Position(&r);
    }

    // An item made on the panel, which deletes it.
    template <class TItem, class... TArgs> static TItem* Item(TArgs&&... args)
    {
        return new TItem(std::forward<TArgs>(args)...);
    }

    void Pump(int passes = 1)
    {
        for (int i = 0; i < passes; ++i)
            fApp->DriveCompleteEventLoop();
    }

    // The modifier keys held from now on (NSPlatform::kInput... bits).
    void HoldModifiers(std::uint8_t modifiers)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kModifiers;
        in.modifiers = modifiers;
        fModifiers = modifiers;
        fSystem->Script(in);
        Pump();
    }

    // The left button pressed and released at the window-local point.
    void ClickAt(short x, short y)
    {
        ScriptButton(true, x, y);
        ScriptButton(false, x, y);
    }

    void ScriptButton(bool pressed, short x, short y)
    {
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, pressed, x, y, fModifiers));
        Pump();
    }

    // The window drawn afresh: every view takes its state in, then all of
    // the window is drawn, also what no change invalidated.
    void Paint()
    {
        fApp->ForceInvalidate();
        const CLocalRect all(0, 0, kWidth, kHeight);
        fWindow->Invalidate(&all);
        fWindow->ForcePaint();
    }

    // What the canvas shows where no panel draws: the framework's tile,
    // tiles counted from the content origin. Read from the bitmap cache
    // after the canvas drew.
    NSPlatform::SColor CanvasBackground(int x, int y) const
    {
        CABCBitmap const* tile =
            fApp->GetBitmap(nullptr, TBitmapID(CPatchBackground::kDefaultTileBitmap));
        const CLocalRect inner = fCanvas->GetInnerRect();
        const int tx = (x - inner.fLeft) % CPatchBackground::kTileSize;
        const int ty = (y - inner.fTop) % CPatchBackground::kTileSize;
        const u8* p = tile->GetPixelPtr() + std::size_t(ty) * tile->GetRowBytes() + 4 * tx;
        return NSPlatform::SColor::FromBytes(p[1], p[2], p[3]);
    }

    NSPlatform::SColor Pixel(int x, int y) const
    {
        return fWindow->GetNative()->Surface().GetPixel(x, y);
    }

    struct SPanelPlace
    {
        u8 fId;
        s16 fX;
        s16 fY;
    };
    std::vector<SPanelPlace> fPanelPlaces;
    std::uint8_t fModifiers = 0;
    NSTestSupport::CTestResourceFile fResources;
    std::unique_ptr<NSTestSupport::CEditorTestApplication> fApp;
    CPanelWindow* fWindow = nullptr;
    std::unique_ptr<CModuleFactory> fFactory;
    // The patch leaves it in the tear-down.
    CPerformance fPerformance;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CPatchBackground> fCanvas;
    std::unique_ptr<CPatch> fPatch;
    std::unique_ptr<NSTestSupport::CSynthSlotRig> fSlotRig;
};

} // namespace NSPanelTest
