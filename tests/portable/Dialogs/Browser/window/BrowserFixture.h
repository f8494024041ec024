#pragma once

// The browser on the headless desktop of a running editor test application
// that records the keys reaching the application: opened through its window
// toggler, its disk page on a folder of a temporary folder (holding a
// sub-folder, a patch document, a text file) named in the editor's
// preferences, real patches in
// their real windows (CPatchWindowHost), and every alert recorded and closed
// at its first pass.

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "platform/files/CFileTypeTable.h"
#include "platform/files/SFileSpec.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Dialogs/Browser/CABCLVItem.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/Browser/CHardDriveView.h"
#include "portable/Dialogs/Browser/CLVItemView.h"
#include "portable/File/CPrefManager.h"
#include "portable/File/DocumentTypes.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/sim/CAlertAnswerer.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NSBrowserTest
{

using NSVostrane::CGlobalRect;
using NSVostrane::CKeySpec;
using NSVostrane::s16;
using TToggler = NSVostrane::CWindowTogglerEx<CBrowser>;

// The editor's test application, keeping the keys that reach it.
class CKeyRecordingApp : public NSTestSupport::CEditorTestApplication
{
public:
    using CEditorTestApplication::CEditorTestApplication;

    void HandleKeyDownUp(CKeySpec const* key) override { fKeys.push_back(key->fVirtualKey); }

    std::vector<CKeySpec::EVirtualKey> fKeys;
};

// The editor's document types, as its start registers them: the disk list
// knows its documents by them. Forgotten again by ForgetDocumentTypes.
inline void RegisterDocumentTypes()
{
    kPatchFileTypeQ5.Register(kMacCreator);
    kPerformanceFileTypeQ5.Register(kMacCreator);
}
inline void ForgetDocumentTypes()
{
    NSPlatform::CFileTypeTable::Clear();
}

inline CKeySpec Key(CKeySpec::EVirtualKey virtualKey, char ascii = 0,
                    CKeySpec::EState state = CKeySpec::kDown)
{
    CKeySpec key;
    key.fVirtualKey = virtualKey;
    key.fState = state;
    key.fASCII = static_cast<unsigned char>(ascii);
    key.fMacMessage = static_cast<unsigned char>(ascii);
    return key;
}

class BrowserFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(22);
        OpenEditorResources();
        auto app = NSTestSupport::CRunningTestApplication::Start<CKeyRecordingApp>("Editor");
        fKeyApp = app.get();
        fApp = std::move(app);
        KnobGUI::InitBitmaps();
        Graph::InitBitmaps();

        RegisterDocumentTypes();
        fPrefs = std::make_unique<CPrefManager>();
        CPrefManager::gPrefManager = fPrefs.get();
        std::filesystem::create_directories(Shown("Songs"));
        CTempFolder::Write(Shown("notes.txt"), "text");
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
        WritePatchDocument("Bass.vxp");
        fPrefs->fData.fBrowserFolder = Shown();
        fAnswerer.emplace(*fSystem, fClock, 0, CAlertAnswerer::EButtons::kRecorded);
        fApp->fOnIdle = [this] { fAnswerer->Pass(); };
    }

    void TearDown() override
    {
        // The browser only hides when asked to close: it is taken from the
        // window list and deleted before the other windows close.
        CloseBrowser();
        fHost.reset();
        fApp->fOnIdle = nullptr;
        fAnswerer.reset();
        CPrefManager::gPrefManager = nullptr;
        fPrefs.reset();
        StopEditor();
        ForgetDocumentTypes();
    }

    // The folder the disk page shows first, inside the temporary folder, or
    // an entry of it.
    std::string Shown(std::string const& name = "") const
    {
        return name.empty() ? fFolder.File("Shown") : fFolder.File("Shown") + "/" + name;
    }

    // An empty patch document of that name in the folder shown.
    void WritePatchDocument(std::string const& name)
    {
        CPatch patch(false, nullptr);
        patch.ClearAllDirtyFlags();
        const NSPlatform::SFileSpec file = NSPlatform::FileSpecFromPath(Shown(name));
        ASSERT_TRUE(patch.SaveToFile(NSVostrane::CFileSpec(&file)));
    }

    // Opened as the menu command opens it, then drawn.
    CBrowser& OpenBrowser()
    {
        TToggler::Open();
        Pump(2);
        return *TToggler::GetFloater();
    }

    static void CloseBrowser()
    {
        if (CBrowser* browser = TToggler::GetFloater())
            NSVostrane::CABCWindow::Take(browser).reset();
    }

    // A local patch in its own window, on top.
    CPatch& OpenPatch()
    {
        CPatch& patch = fHost->NewPatch();
        fHost->Open(patch);
        Pump(2);
        return patch;
    }

    // The window holding the keyboard focus is that one.
    bool HasKeyboard(NSVostrane::CABCWindow const& window) const
    {
        return fSystem->FocusedWindow() == window.GetNative();
    }

    static std::vector<std::string> Captions(CListView const& list)
    {
        std::vector<std::string> captions;
        for (std::size_t i = 0; i < list.GetNumberOfItems(); ++i)
            captions.push_back(list.GetItem(i)->GetCaption());
        return captions;
    }

    static std::vector<std::string> SelectedCaptions(CListView const& list)
    {
        std::vector<std::string> captions;
        for (CLVItemView const* row : list.GetSelection())
            captions.push_back(list.FindItem(row)->GetCaption());
        return captions;
    }

    static bool SameFolder(std::string const& a, std::string const& b)
    {
        std::error_code ignored;
        return std::filesystem::equivalent(a, b, ignored);
    }

    static std::string FolderShown(CBrowser& browser)
    {
        return browser.GetPages().GetDiskPage().GetList().GetNavigator().GetFolderPosition();
    }

    CTempFolder fFolder;
    CKeyRecordingApp* fKeyApp = nullptr;
    std::unique_ptr<CPrefManager> fPrefs;
    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    std::optional<CAlertAnswerer> fAnswerer;
};

} // namespace NSBrowserTest
