// File → Save as Default Patch writes a copy of the patch in front to the
// default patch's file; the open patch stays what it was: its name, its own
// document and its edited state. The next save still writes its document.
#include "EditorMenuFixture.h"

#include "Vostrane/Core/files/CDirSpec.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/app/CEditorApp.h"
#include "gui/app/EditorMenuCommands.h"
#include "platform/window/CNativeWindow.h"

#include <memory>
#include <string>

namespace NSEditorMenuTest
{
namespace
{

using NSEditorMenuCommands::kSave;
using NSEditorMenuCommands::kSaveDefaultPatch1;
using NSEditorMenuCommands::kSaveDefaultPatch2;

struct SDefaultCase
{
    const char* fName;
    NSVostrane::TMenuCommandID fCommand;
    const char* fDocument; // its patch is named by it, less ".vxp"
    const char* fDefaultFile;
    // Whether the patch holds an edit it was not saved with.
    bool fEdited;
};

class DefaultPatchSaveTest : public EditorMenuFixture
{
protected:
    // The document of that name opened as the Open command opens it.
    CPatch& Open(std::string const& name)
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(WriteDocument(name));
        CPatchFilePort().LoadComplete(NSVostrane::CFileSpec(&spec));
        IdlePass();
        CPatch* patch = CPatchManager::gManager->GetTopPatch();
        EXPECT_NE(patch, nullptr);
        return *patch;
    }
    static std::string DefaultPatchPath(const char* leaf)
    {
        return NSVostrane::CDirSpec::NewFromPreferenceFolder(leaf)->GetSpec().Path();
    }
};

TEST_F(DefaultPatchSaveTest, TheCommandWritesACopyAndTheOpenPatchKeepsItsDocument)
{
    const SDefaultCase cases[] = {
        {"edited, default patch 1", kSaveDefaultPatch1, "Doc", "InitPatch1", true},
        {"as saved, default patch 2", kSaveDefaultPatch2, "Lead", "InitPatch2", false},
    };
    for (SDefaultCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        const std::string leaf = std::string(c.fDocument) + ".vxp";
        CPatch& patch = Open(leaf);
        const std::string document = fDocuments.File(leaf);
        const std::string documentBytes = CTempFolder::Read(document);
        // Content the document does not hold yet.
        patch.SetTextpadString(std::string("notes of ") + c.fName);
        if (!c.fEdited)
            patch.ClearEditedFlag();
        fEditor->ForceSetup();
        ASSERT_NE(patch.GetPatchView(), nullptr);
        NSPlatform::CNativeWindow const& window = *patch.GetPatchView()->GetNative();
        const std::string title = window.ShownTitle();
        ASSERT_EQ(patch.GetFlashName(), c.fDocument);

        Command(c.fCommand);
        fEditor->ForceSetup();

        EXPECT_TRUE(fAnswerer->Shown().empty());
        EXPECT_EQ(patch.GetFlashName(), c.fDocument);
        EXPECT_EQ(patch.GetNameFromDefaultFileSpec(), leaf);
        EXPECT_EQ(patch.IsEdited(), c.fEdited);
        EXPECT_EQ(window.ShownTitle(), title);
        EXPECT_TRUE(CTempFolder::Read(document) == documentBytes) << "the document is not written";
        const std::string copy = CTempFolder::Read(DefaultPatchPath(c.fDefaultFile));
        ASSERT_FALSE(copy.empty());
        EXPECT_TRUE(copy != documentBytes) << "the copy holds the patch as it is now";

        // Ctrl+S writes the patch's own document, the same image.
        Command(kSave);
        EXPECT_EQ(fDialogsShown, 0);
        EXPECT_FALSE(patch.IsEdited());
        EXPECT_TRUE(CTempFolder::Read(document) == copy) << "the document holds the copy's image";
        EXPECT_EQ(patch.GetNameFromDefaultFileSpec(), leaf);
    }
}

} // namespace
} // namespace NSEditorMenuTest
