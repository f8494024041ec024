// A document's life in the editor, as the user lives it: handed over by the
// desktop, edited by mouse (a knob turned, a module inserted from the
// canvas's context menu), undone and redone by keys, saved under a new name
// through the save dialog, closed, reopened from the recent files and saved
// again unchanged.
#include "tests/gui/app/editorendtoend/EditorEndToEndFixture.h"

#include "Vostrane/Core/app/AppleEventHandlers.h"
#include "gui/app/EditorMenuCommands.h"
#include "platform/process/CAppleEventQueue.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <sys/stat.h>

#include <filesystem>

namespace NSEditorEndToEndTest
{
namespace
{

namespace Cmd = NSEditorMenuCommands;
constexpr u8 kOscType = NSTestSupport::CPatchWindowHost::kOscType;

class EditorEndToEndTest : public EditorEndToEndFixture
{
protected:
    static CPatchManager& Patches() { return *CPatchManager::gManager; }

    static ino_t Inode(std::string const& path)
    {
        struct stat status = {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    }
};

TEST_F(EditorEndToEndTest, ADocumentIsOpenedEditedUndoneRedoneSavedClosedReopenedAndSavedAlike)
{
    // ---- Opened by the desktop's request
    const std::string fixture = WriteFixture(fFixtures, "B\xC3\xA4sse.vxp");
    const std::string fixtureBytes = CTempFolder::Read(fixture);
    NSPlatform::CAppleEventQueue::Post(NSVostrane::MakeLaunchAppleEvent({fixture}));
    ASSERT_TRUE(PassUntil([] { return Patches().GetNumberOfPatches() == 1; }));
    CPatch* patch = Patches().GetTopPatch();
    ASSERT_NE(patch, nullptr);
    ASSERT_NE(patch->GetPatchView(), nullptr);
    // The title is the patch's name, made from the file's: in the
    // instrument's character set, which has no "ä".
    EXPECT_EQ(patch->GetWindowName(), "B sse");
    EXPECT_FALSE(patch->IsEdited());

    // ---- A knob turned by dragging it on its panel
    CPnlControl* knob = Knob(*patch, 1);
    ASSERT_NE(knob, nullptr);
    const u8 start = KnobValue(*patch, 1);
    DragKnobUp(*patch->GetPatchView(), *knob, start < 64 ? 30 : -30);
    const u8 turned = KnobValue(*patch, 1);
    EXPECT_NE(turned, start);
    EXPECT_TRUE(patch->IsEdited());
    ASSERT_TRUE(patch->AnyUndo());

    // ---- An oscillator inserted from the canvas's context menu
    ASSERT_EQ(CountModules(*patch, kOscType), 1);
    InsertFromCanvasMenu(*patch->GetPatchView(), kOscType, FreePlace(*patch->GetPatchView()));
    ASSERT_EQ(CountModules(*patch, kOscType), 2);

    // ---- Undone and redone by Ctrl+Z and Ctrl+Y, edit by edit
    CtrlKey(kZUsage);
    EXPECT_EQ(CountModules(*patch, kOscType), 1);
    EXPECT_EQ(KnobValue(*patch, 1), turned);
    CtrlKey(kZUsage);
    EXPECT_EQ(KnobValue(*patch, 1), start);
    CtrlKey(kYUsage);
    EXPECT_EQ(KnobValue(*patch, 1), turned);
    EXPECT_EQ(CountModules(*patch, kOscType), 1);
    CtrlKey(kYUsage);
    EXPECT_EQ(CountModules(*patch, kOscType), 2);

    // ---- Saved as a new document through the save dialog, which opens in
    // the home folder (no dialog was shown before)
    NameInSaveDialogs("B\xC3\xA4sse 2.vxp");
    Command(Cmd::kSaveAs);
    EXPECT_EQ(fDialogsShown, 1);
    const std::string saved = fDocuments.File("B\xC3\xA4sse 2.vxp");
    ASSERT_TRUE(std::filesystem::is_regular_file(saved));
    const std::string savedBytes = CTempFolder::Read(saved);
    EXPECT_FALSE(savedBytes.empty());
    EXPECT_FALSE(patch->IsEdited());

    // ---- Closed by Ctrl+W: nothing is asked of an unedited patch
    CtrlKey(kWUsage);
    ASSERT_TRUE(PassUntil([] { return Patches().GetNumberOfPatches() == 0; }));
    EXPECT_TRUE(fSaveAnswerer->fAsked.empty());

    // ---- Reopened from the recent files: the document the desktop handed
    // over is the newest (a save as records nothing), untouched by the edit
    // saved elsewhere
    Prepare();
    const auto recent = RecentItems();
    ASSERT_EQ(recent.size(), 1u);
    const std::string shown = "/B\x8Asse.vxp";
    ASSERT_GE(recent.front().first.size(), shown.size());
    EXPECT_EQ(recent.front().first.substr(recent.front().first.size() - shown.size()), shown);
    EXPECT_EQ(recent.front().second, Cmd::kRecentFile);
    Command(Cmd::kRecentFile);
    ASSERT_TRUE(PassUntil([] { return Patches().GetNumberOfPatches() == 1; }));
    patch = Patches().GetTopPatch();
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->GetWindowName(), "B sse");
    EXPECT_EQ(KnobValue(*patch, 1), start);
    EXPECT_EQ(CountModules(*patch, kOscType), 1);

    // ---- Saved again by Ctrl+S, over itself: written anew (a new file
    // renamed over the old one), byte for byte the same
    ino_t before = Inode(fixture);
    CtrlKey(kSUsage);
    EXPECT_NE(Inode(fixture), before) << "the document was not written again";
    EXPECT_TRUE(CTempFolder::Read(fixture) == fixtureBytes) << "the document changed";

    // ---- The copy saved before, opened by Ctrl+O through the open dialog
    // (in the folder the dialogs showed last), holds the edits and is saved
    // alike too
    ChooseInOpenDialogs("B\xC3\xA4sse 2.vxp");
    CtrlKey(kOUsage);
    EXPECT_EQ(fDialogsShown, 2);
    ASSERT_TRUE(PassUntil([] { return Patches().GetNumberOfPatches() == 2; }));
    patch = Patches().GetTopPatch();
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->GetWindowName(), "B sse 2");
    EXPECT_EQ(KnobValue(*patch, 1), turned);
    EXPECT_EQ(CountModules(*patch, kOscType), 2);
    before = Inode(saved);
    CtrlKey(kSUsage);
    EXPECT_EQ(fDialogsShown, 2); // the document's own name: no dialog
    EXPECT_NE(Inode(saved), before) << "the document was not written again";
    EXPECT_TRUE(CTempFolder::Read(saved) == savedBytes) << "the saved copy changed";

    EXPECT_TRUE(fAnswerer->Shown().empty()) << fAlertTexts.size() << " alert(s)";
}

} // namespace
} // namespace NSEditorEndToEndTest
