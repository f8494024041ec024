#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "portable/Panel/graphs/Graph.h"
#include "portable/Panel/parts/KnobGUI.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CEditorTestApplication.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CSavedResourceFile.h"
#include "tests/support/CTestResourceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace NSTestSupport
{

// One resource a test adds to or removes from the editor's resource file.
struct SResource
{
    std::string fType; // four characters
    std::int16_t fId;
    std::string fData;
};

// A headless desktop running an editor test application on the editor's
// resource file as built (Q5Edit.rsrc), with the knob and graph bitmaps the
// editor makes at start-up: the home of tests that build module panels. A
// fixture calls StartEditor() in its SetUp (given the resources it wants
// changed, when it wants some) and StopEditor() in its TearDown, once its
// panels and windows are gone.
class CEditorDesktopTest : public CHeadlessDesktopTest
{
protected:
    // Q5Edit.rsrc as built, less the resources of `removed` (type and id
    // compared), plus `added`: a file of the test's own, built from the
    // image parsed once per process.
    static std::vector<std::uint8_t> EditorResources(std::vector<SResource> const& added = {},
                                                     std::vector<SResource> const& removed = {})
    {
        std::string error;
        NSPlatform::CResourceFileImage const* image = BuiltResourceImage(&error);
        EXPECT_TRUE(image) << "Q5Edit.rsrc is built before the tests: " << error;
        NSPlatform::CResourceFileWriter writer;
        if (!image)
            return writer.Bytes();
        if (added.empty() && removed.empty())
            return ReadBuiltResourceFile();
        for (auto const& entry : image->Entries())
        {
            bool drop = false;
            for (SResource const& r : removed)
                drop = drop || (NSPlatform::ResourceTypeFromText(r.fType) == entry.fType &&
                                r.fId == entry.fId);
            if (drop)
                continue;
            auto data = image->Data(entry);
            writer.Add(entry.fType, entry.fId, entry.fName,
                       std::vector<std::uint8_t>(data.begin(), data.end()));
        }
        for (SResource const& r : added)
            EXPECT_TRUE(writer.Add(NSPlatform::ResourceTypeFromText(r.fType), r.fId, "",
                                   std::vector<std::uint8_t>(r.fData.begin(), r.fData.end())));
        return writer.Bytes();
    }

    // Opens Q5Edit.rsrc as built by path, as the program opens its own
    // resource file, and makes it current.
    void OpenEditorResources()
    {
        fResources.OpenPath(BuiltResourceFilePath());
        EXPECT_NE(fResources.RefNum(), NSPlatform::CResourceManager::kNoFile)
            << "Q5Edit.rsrc is built before the tests";
    }

    // The editor on Q5Edit.rsrc as built.
    void StartEditor()
    {
        InstallDesktop(22);
        OpenEditorResources();
        LaunchApplication();
    }
    // The editor on a resource file of the test's own (see EditorResources).
    void StartEditor(std::vector<std::uint8_t> resources)
    {
        InstallDesktop(22);
        fResources.Open(std::move(resources));
        LaunchApplication();
    }
    // The editor on a resource file on disk (see CSavedResourceFile).
    void StartEditorOnFile(std::string const& path)
    {
        InstallDesktop(22);
        fResources.OpenPath(path);
        EXPECT_NE(fResources.RefNum(), NSPlatform::CResourceManager::kNoFile) << path;
        LaunchApplication();
    }

    void StopEditor()
    {
        NSVostrane::CABCWindow::CloseAll();
        Graph::DisposeBitmaps();
        KnobGUI::DisposeBitmaps();
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
    }

    // Loop passes: events, drawing and idle.
    void Pump(int passes = 1)
    {
        for (int i = 0; i < passes; ++i)
            fApp->DriveCompleteEventLoop();
    }

    CTestResourceFile fResources;
    std::unique_ptr<CEditorTestApplication> fApp;

private:
    void LaunchApplication()
    {
        fApp = CRunningTestApplication::Start<CEditorTestApplication>("Editor");
        KnobGUI::InitBitmaps();
        Graph::InitBitmaps();
    }
};

} // namespace NSTestSupport
