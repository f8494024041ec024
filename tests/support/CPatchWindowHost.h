#pragma once

// Real patches in their real patch windows on the headless desktop: what the
// application sets up for them (the module catalogue, the molecule factory,
// the patch manager, the canvases' shared background bitmap), patches made
// empty or loaded from a patch document, and each patch's window opened
// through the patch (CPatch::OpenPatchView), with accessors for the window,
// its canvases and parts. The fixture document holds modules and cables in
// both areas.
//
// Make the host once the editor runs (CEditorDesktopTest::StartEditor, or a
// CHeadlessEditorRig) and let it go before the editor stops: its destructor
// closes every window, then deletes every patch, then undoes the globals.
// The host makes no module clipboard: a test that drags modules makes the
// real one before the host, whose windows then register their canvases.

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchBkgBitmap.h"
#include "gui/PatchWindow/CPatchView.h"
#include "messages/CMoleculeFactory.h"
#include "messages/NSFile_V11/ECableColor.h"
#include "messages/patch/CMCableConnect.h"
#include "messages/stream/CRC.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "tests/support/CTempFolder.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace NSTestSupport
{

class CPatchWindowHost
{
public:
    // Catalogue types used by the fixture document: an oscillator (audio
    // output 0), an LFO, an amplifier (input 0, output 0), an output module
    // with four audio inputs, and one with two.
    static constexpr NSVostrane::u8 kOscType = 97;
    static constexpr NSVostrane::u8 kLfoType = 26;
    static constexpr NSVostrane::u8 kAmpType = 81;
    static constexpr NSVostrane::u8 kOut4Type = 3;
    static constexpr NSVostrane::u8 kOut2Type = 4;

    CPatchWindowHost()
    {
        CRC_Init();
        CPatchBkgBitmap::gPatchBkgBitmap = std::make_unique<CPatchBkgBitmap>();
        fModules = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fModules.get();
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
        fManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fManager.get();
    }

    ~CPatchWindowHost()
    {
        NSVostrane::CABCWindow::CloseAll();
        fManager->DeleteAll();
        CPerformanceManager::DeleteAll();
        CPatchManager::gManager = nullptr;
        fManager.reset();
        CMoleculeFactory::gFactory.reset();
        CModuleFactory::gFactory = nullptr;
        fModules.reset();
        CPatchBkgBitmap::gPatchBkgBitmap.reset();
    }

    CPatchWindowHost(CPatchWindowHost const&) = delete;
    CPatchWindowHost& operator=(CPatchWindowHost const&) = delete;

    // ---- Patches (the manager owns them)
    // An empty local patch, in step and not edited.
    CPatch& NewPatch()
    {
        CPatch* patch = fManager->CreateEmptyPatch(false);
        patch->ClearAllDirtyFlags();
        patch->ClearEditedFlag();
        return *patch;
    }

    // The fixture document written into the host's scratch folder (once),
    // loaded into a new local patch (which opens its window), in step and
    // not edited.
    CPatch& LoadFixturePatch()
    {
        if (fFixtureSpec == nullptr)
            WriteFixtureDocument();
        std::unique_ptr<CFileData> const data = CPatchFilePort().Load(*fFixtureSpec, nullptr);
        CPatch* patch = fManager->CreateLocalPatchFromFile(CPatchFileCurrent(*data), *fFixtureSpec);
        if (patch == nullptr)
            throw std::runtime_error("the fixture document does not load");
        patch->ClearAllDirtyFlags();
        patch->ClearEditedFlag();
        return *patch;
    }

    static CModule& AddModule(CPatch& patch, NSFile_V7::EContext context, NSVostrane::u8 type,
                              NSVostrane::u8 id, NSVostrane::u8 column, NSVostrane::u8 row)
    {
        CModule& module =
            patch.InternalNewModule(context, type, id, column, row, NSFile_V11::kModuleColor0,
                                    NSFile_V11::kControlRate, {}, false);
        module.CleanAllDirtyFlags();
        return module;
    }

    static void Connect(CPatch& patch, NSFile_V7::EContext context, NSFile_V7::CConnector from,
                        NSFile_V7::CConnector to, NSFile_V11::ECableColor colour)
    {
        CMCableConnect(context, from, to, colour, CMCableABC::kSingleEdit).UseOnPatch(patch);
    }

    // The fixture's content: in the voice area an oscillator feeding an
    // output module, an LFO and an amplifier; in the FX area an amplifier
    // feeding an output module.
    static void FillFixture(CPatch& patch)
    {
        using NSFile_V7::CConnector;
        AddModule(patch, NSFile_V7::kVoiceArea, kOscType, 1, 0, 0);
        AddModule(patch, NSFile_V7::kVoiceArea, kLfoType, 2, 0, 8);
        AddModule(patch, NSFile_V7::kVoiceArea, kAmpType, 3, 1, 0);
        AddModule(patch, NSFile_V7::kVoiceArea, kOut4Type, 4, 1, 3);
        Connect(patch, NSFile_V7::kVoiceArea, CConnector(1, 0, true), CConnector(4, 0, false),
                NSFile_V11::kCableColor0);
        AddModule(patch, NSFile_V7::kFXArea, kAmpType, 1, 0, 0);
        AddModule(patch, NSFile_V7::kFXArea, kOut2Type, 2, 1, 0);
        Connect(patch, NSFile_V7::kFXArea, CConnector(1, 0, true), CConnector(2, 0, false),
                NSFile_V11::kCableColor0);
    }

    // ---- Windows
    // The patch's window, opened through the patch at the frame (none: its
    // own stacked place), or the one it has (a patch loaded from a document
    // opened it), moved to the frame when one is given.
    CPatchView& Open(CPatch& patch, NSVostrane::CGlobalRect const* frame = nullptr)
    {
        const bool hadWindow = patch.HasPatchView();
        patch.OpenPatchView(frame);
        if (patch.GetPatchView() == nullptr)
            throw std::runtime_error("the patch has no window");
        if (hadWindow && frame != nullptr)
            patch.GetPatchView()->Position(frame);
        return *patch.GetPatchView();
    }

    // The window with its client area at the global rectangle.
    CPatchView& OpenAtClient(CPatch& patch, NSVostrane::CGlobalRect const& client)
    {
        CPatchView& window = Open(patch);
        NSVostrane::CGlobalRect frame;
        window.ClientToFrame(&client, &frame);
        window.Position(&frame);
        return window;
    }

    static CPatchBackground& Voice(CPatchView& window)
    {
        return *window.GetBkg(NSFile_V7::kVoiceArea);
    }
    static CPatchBackground& Fx(CPatchView& window) { return *window.GetBkg(NSFile_V7::kFXArea); }

    CPatchManager& Manager() { return *fManager; }

private:
    void WriteFixtureDocument()
    {
        auto patch = std::make_unique<CPatch>(false, nullptr);
        patch->ClearAllDirtyFlags();
        FillFixture(*patch);
        patch->ClearAllDirtyFlags();
        NSPlatform::SFileSpec const file =
            NSPlatform::FileSpecFromPath(fFolder.File("Fixture.vxp"));
        fFixtureSpec = std::make_unique<NSVostrane::CFileSpec>(&file);
        if (!patch->SaveToFile(*fFixtureSpec))
            throw std::runtime_error("the fixture document is not written");
    }

    CTempFolder fFolder;
    std::unique_ptr<NSVostrane::CFileSpec> fFixtureSpec;
    std::unique_ptr<CModuleFactory> fModules;
    std::unique_ptr<CPatchManager> fManager;
};

} // namespace NSTestSupport
