// Documents handed over by the desktop, as the command line names them.
#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "Vostrane/Core/app/AppleEventHandlers.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "platform/files/SFileSpec.h"
#include "platform/process/CAppleEventQueue.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NSEditorAppTest
{
namespace
{

class EditorAppDocumentsTest : public EditorAppFixture
{
protected:
    // A patch document written into the documents folder: empty, or with
    // a voice cable between two modules it lacks, which loads with a
    // warning (a modal alert inside the load). Answers its path.
    std::string WriteDocument(std::string const& name, bool withWarning)
    {
        // Without a window: the next idle pass deletes it.
        CPatch* patch = CPatchManager::gManager->CreateEmptyPatch(false);
        CPatchParamSetting variations;
        for (unsigned char v = 0; v < 9; ++v)
            variations.AddParamSetting(v);
        CPatchFileCurrent document;
        patch->PatchToFile(&document, variations);
        if (withWarning)
            document.fCableData[0].PushBack(NSFile_V11::CCableSegmentSpec(
                NSFile_V7::CConnector(5, 0, true), NSFile_V7::CConnector(6, 0, false),
                NSFile_V11::kCableColor0));
        const NSPlatform::SFileSpec file{fDocuments.Path(), name};
        CPatchFilePort().SaveFromEditor(NSVostrane::CFileSpec(&file), document);
        return file.Path();
    }

    static std::vector<std::string> RecentFiles()
    {
        std::vector<std::string> names;
        for (NSVostrane::u16 i = 0; i < CPrefManager::gPrefManager->GetNumberOfRecentFiles(); ++i)
            names.push_back(CPrefManager::gPrefManager->GetRecentFileName(i, nullptr, nullptr));
        return names;
    }
};

TEST_F(EditorAppDocumentsTest, TwoDocumentsOfTheCommandLineBothOpenThoughTheFirstAsks)
{
    CTestEditorApp& app = MakeApp();
    std::string asking;
    std::string plain;
    std::vector<std::string> recent;
    int windows = 0;
    fOnPass = [&]
    {
        if (app.fIdleCount == 1)
        {
            asking = WriteDocument("Asking.vxp", true);
            plain = WriteDocument("Plain.vxp", false);
            NSPlatform::CAppleEventQueue::Post(NSVostrane::MakeLaunchAppleEvent({asking, plain}));
            return;
        }
        // Both recorded, or long past the time they needed.
        recent = RecentFiles();
        windows = CPatchManager::gManager->GetNumberOfPatchesWithView();
        if (recent.size() == 2 || app.fIdleCount > 200)
            app.RequestQuit();
    };

    app.Run();

    // The most recent first: the second document opened after the first.
    EXPECT_EQ(recent, (std::vector<std::string>{plain, asking}));
    // Each in its own window.
    EXPECT_EQ(windows, 2);
    EXPECT_EQ(fAnswerer->Shown(), (std::vector<std::string>{"[?]Load Warning"}));
    EXPECT_EQ(app.CountWaitingDocuments(), 0u);
}

} // namespace
} // namespace NSEditorAppTest
