/*
 * Brings up the editor, the preferences and a window with a white backdrop, and leaves the page
 * itself to the test. A test calls MakePage first, because the helpers that read or click rows go
 * through fPage, which is null until then. Input is scripted into the system and takes effect when
 * the event loop is pumped. TearDown undoes the set-up from the page back to the editor.
 */
#pragma once

// The disk page on a headless window of an editor test application, with
// the preferences made, a home folder and the media folders of the test's
// own, and the document types registered. Rows are read as captions and
// icon kinds.

#include "Vostrane/Core/app/DeferredAlert.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "portable/Dialogs/Browser/CHDViewItem.h"
#include "portable/Dialogs/Browser/CLVItemView.h"
#include "portable/Dialogs/Browser/CScrollHardDriveView.h"
#include "portable/File/CPrefManager.h"
#include "tests/portable/Dialogs/Browser/disk/DiskTree.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace NSDiskTest
{

using namespace NSVostrane;

class CDiskWindow : public CDocumentWindow
{
public:
    CDiskWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Disk") {}
};

class DiskPageFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 260;

    void SetUp() override
    {
        StartEditor();
        fPrefs = std::make_unique<CPrefManager>();
        // The global only points at the preferences; the fixture owns them and has to keep them
        // alive as long as the page may use them.
        CPrefManager::gPrefManager = fPrefs.get();
        fWindow = NSTestSupport::OpenTestWindow(std::make_unique<CDiskWindow>(), 100, 100, kWidth,
                                                kHeight);
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, kWidth, kHeight);
        NSVostrane::TakeDeferredAlert();
        Pump(2);
    }

    void TearDown() override
    {
        // The page was built on the backdrop, so it goes first. A derived fixture may already have
        // reset either one, since resetting an empty pointer does nothing.
        fPage.reset();
        fBackdrop.reset();
        // Cleared before the object is destroyed, so that the global never points at freed
        // preferences.
        CPrefManager::gPrefManager = nullptr;
        fPrefs.reset();
        StopEditor();
    }

    // The page, starting in the folder the preferences name.
    CScrollHardDriveView& MakePage(const std::string& startFolder)
    {
        // Set before the page is constructed, so that the page finds the folder when it starts.
        fPrefs->fData.fBrowserFolder = startFolder;
        fPage = std::make_unique<CScrollHardDriveView>(fBackdrop.get());
        const CLocalRect r(0, 0, kWidth, kHeight);
        fPage->Position(&r);
        Pump();
        return *fPage;
    }
    CHardDriveView& List() { return fPage->GetList(); }
    // Destroys the page, as closing the browser at quit does.
    void DestroyPage() { fPage.reset(); }

    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        CHardDriveView& list = fPage->GetList();
        for (std::size_t i = 0; i < list.GetNumberOfItems(); ++i)
            captions.push_back(list.GetItem(i)->GetCaption());
        return captions;
    }
    std::vector<CABCIcon::EKind> Icons() const
    {
        std::vector<CABCIcon::EKind> icons;
        CHardDriveView& list = fPage->GetList();
        for (std::size_t i = 0; i < list.GetNumberOfItems(); ++i)
            icons.push_back(list.GetItem(i)->GetView()->GetSystemIcon().GetIcon());
        return icons;
    }
    std::vector<std::string> Selection() const
    {
        std::vector<std::string> captions;
        for (CLVItemView const* view : fPage->GetList().GetSelection())
            captions.push_back(view->GetCaption());
        return captions;
    }
    // A double click on the row with the scripted mouse.
    void DoubleClickRow(std::size_t index)
    {
        // The row must lie in the visible part of the list, or the click misses it: a row from 34
        // to 51 is clicked at y 42.
        const CLocalRect r = fPage->GetList().GetItem(index)->GetView()->GetRect();
        const s16 x = static_cast<s16>(r.fLeft + 40);
        const s16 y = static_cast<s16>((r.fTop + r.fBottom) / 2);
        // The clock moves on once before the pair and not between its clicks, which sets the pair
        // apart from an earlier click.
        fClock.AdvanceTicks(60);
        for (int click = 0; click < 2; ++click)
        {
            fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, true, x, y, 0));
            Pump();
            fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, false, x, y, 0));
            Pump();
        }
    }
    std::string Folder() const { return fPage->GetList().GetNavigator().GetFolderPosition(); }

    CDiskEnvironment fEnvironment;
    CTempFolder fHome;
    // Declared after fHome because it takes that folder's path; it is also destroyed before the
    // folder is.
    NSTestSupport::CScopedEnv fHomeVariable{"HOME", fHome.Path()};
    CTempFolder fTree;
    std::unique_ptr<CPrefManager> fPrefs;
    CDiskWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CScrollHardDriveView> fPage;
};

} // namespace NSDiskTest
