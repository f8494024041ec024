/*
 * Drives a running application from the shared fixture through its small services: the recent
 * documents, the preferences that carry them through a byte stream, exit tasks, menu command ids
 * and the count that hides the floaters. The documents are one-byte files in the fixture's
 * temporary folder, and the application's list is turned into plain names so that a whole order
 * can be compared at once. Preferences are packed into memory, rewound and read back, or damaged
 * on the way to see the reader refuse them.
 */
#include "ServiceAppFixture.h"

#include "Vostrane/Core/app/CExitTask.h"
#include "Vostrane/Core/app/CVostraneApplicationPreferences.h"
#include "Vostrane/Core/files/CMemoryMedia.h"

namespace NSServicesTest
{
namespace
{

class ApplicationServicesTest : public ServiceAppFixture
{
protected:
    // The spec is made from the path alone. With create set to false the file is never written,
    // which gives a spec for a document that does not exist.
    CFileSpec Doc(const std::string& name, bool create = true)
    {
        if (create)
            CTempFolder::Write(fFolder.File(name), "x");
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(fFolder.File(name));
        return CFileSpec(&spec);
    }
    // Names come in list order, so index 0 is the entry that was added or repeated longest ago.
    std::vector<std::string> Recent() const
    {
        std::vector<std::string> names;
        for (u16 i = 0; i < fApp->CountRecentlyUsedDocs(); ++i)
            names.push_back(fApp->GetRecentlyUsedDoc(i)->GetSpec().fName);
        return names;
    }
};

TEST_F(ApplicationServicesTest, RecentDocumentsHoldEightAndMoveARepeatToTheEnd)
{
    for (int i = 1; i <= 3; ++i)
    {
        const CFileSpec doc = Doc(std::to_string(i));
        fApp->AddDocumentToRecentlyUsed(&doc);
    }
    // This is a new spec for the same path, so the repeat is recognised by what it names and not
    // by its address. Document 1 leaves the front and the order 1, 2, 3 becomes 2, 3, 1.
    const CFileSpec first = Doc("1");
    fApp->AddDocumentToRecentlyUsed(&first);
    EXPECT_EQ(Recent(), (std::vector<std::string>{"2", "3", "1"}));

    // Five more bring the three entries up to the full eight: 2, 3, 1, 4, 5, 6, 7, 8.
    for (int i = 4; i <= 8; ++i)
    {
        const CFileSpec doc = Doc(std::to_string(i));
        fApp->AddDocumentToRecentlyUsed(&doc);
    }
    ASSERT_EQ(fApp->CountRecentlyUsedDocs(), 8);
    // With eight listed, the last entry makes room for the new one.
    const CFileSpec ninth = Doc("9");
    fApp->AddDocumentToRecentlyUsed(&ninth);
    EXPECT_EQ(Recent(), (std::vector<std::string>{"2", "3", "1", "4", "5", "6", "7", "9"}));

    // With eight entries the valid indexes are 0 to 7. Index 8 gives null or false, not an
    // exception.
    EXPECT_EQ(fApp->GetRecentlyUsedDoc(8), nullptr);
    EXPECT_FALSE(fApp->ValidateRecentlyUsedDoc(8));
    EXPECT_TRUE(fApp->ValidateRecentlyUsedDoc(0));
    // Document 3 stands at index 1. Validation reports the lost file but leaves the entry listed;
    // CheckRecentlyUsedDocs() removes it and returns true, then returns false once there is
    // nothing more to remove.
    std::filesystem::remove(fFolder.File("3"));
    EXPECT_FALSE(fApp->ValidateRecentlyUsedDoc(1));
    EXPECT_TRUE(fApp->CheckRecentlyUsedDocs());
    EXPECT_FALSE(fApp->CheckRecentlyUsedDocs());
    EXPECT_EQ(Recent(), (std::vector<std::string>{"2", "1", "4", "5", "6", "7", "9"}));
    fApp->DeleteAllRecentlyUsedDocuments();
    EXPECT_EQ(fApp->CountRecentlyUsedDocs(), 0);
}

TEST_F(ApplicationServicesTest, PreferencesRoundTripAndRefuseAnotherMajorVersion)
{
    const CFileSpec a = Doc("a.vxp");
    const CFileSpec b = Doc("b.vxp");
    const CFileSpec gone = Doc("gone.vxp", false);
    fApp->AddDocumentToRecentlyUsed(&a);
    fApp->AddDocumentToRecentlyUsed(&gone);
    fApp->AddDocumentToRecentlyUsed(&b);
    const std::unique_ptr<CVostraneApplicationPreferences> prefs = fApp->GetPreferences();
    // Three documents were added, but the one without a file on disk is left out of the
    // preferences.
    EXPECT_EQ(prefs->GetRecentlyUsedDocs().CountObjects(), 2u);

    CMemoryMedia media(4096);
    prefs->Pack(&media);
    const TMediaPos length = media.GetPos();
    EXPECT_EQ(media.GetBufferPtr()[5], 2); // the count after the 5-byte version

    fApp->DeleteAllRecentlyUsedDocuments();
    // Pack() leaves the position at the end of what it wrote, so the media must be rewound before
    // it is read.
    media.SetPos(0);
    fApp->SetPreferences(CVostraneApplicationPreferences(&media));
    EXPECT_EQ(media.GetPos(), length);
    EXPECT_EQ(Recent(), (std::vector<std::string>{"a.vxp", "b.vxp"}));

    struct SCase
    {
        u8 major;
        u8 minor;
        bool readable;
    };
    // The major number decides: 1.3 is read, while 2.0 and 0.9 are refused, so a lower major is no
    // more welcome than a higher one.
    for (const SCase c : {SCase{1, 3, true}, SCase{2, 0, false}, SCase{0, 9, false}})
    {
        CMemoryMedia stream(64);
        // The smallest complete stream is a version followed by a count byte of zero.
        CVersion(c.major, c.minor, 0).Write(&stream);
        const u8 none = 0;
        stream.Write(1, &none);
        stream.SetPos(0);
        if (c.readable)
            EXPECT_EQ(CVostraneApplicationPreferences(&stream).GetRecentlyUsedDocs().CountObjects(),
                      0u);
        else
            EXPECT_THROW(CVostraneApplicationPreferences{&stream}, XBadFormat);
    }
}

TEST_F(ApplicationServicesTest, ATruncatedPreferencesStreamFailsWithNothingKept)
{
    CVostraneApplicationPreferences prefs;
    const CFileSpec a = Doc("a.vxp");
    prefs.GetRecentlyUsedDocs().Adopt(std::make_unique<CFileSpec>(a));
    CMemoryMedia media(4096);
    prefs.Pack(&media);
    const TMediaPos length = media.GetPos();
    // Byte 5 holds the count, so changing it from 1 to 2 sends the reader on past the one packed
    // document.
    media.GetBufferPtr()[5] = 2; // claims a second document that is not there
    // The first media has room beyond the packed bytes. This one ends exactly with them, so the
    // second document runs off the end.
    CMemoryMedia cut(length, media.GetBufferPtr());
    EXPECT_THROW(CVostraneApplicationPreferences{&cut}, XBase);
}

TEST_F(ApplicationServicesTest, ExitTasksAndCommandIds)
{
    struct CTask : CExitTask
    {
        void DoCleanup() override {}
    } task;
    fApp->RegisterExitTask(&task);
    EXPECT_EQ(fApp->CountExitTasks(), 1u);
    fApp->UnregisterExitTask(&task);
    // Unregistering a task that is no longer registered leaves the count at 0.
    fApp->UnregisterExitTask(&task);
    EXPECT_EQ(fApp->CountExitTasks(), 0u);

    EXPECT_EQ(fApp->GetCutMenuCommandID(), 0u);
    // The numbers all differ, so a setter that stored into another command's id would be noticed
    // by the getters.
    fApp->SetCloseMenuCommandID(101);
    fApp->SetUndoRedoMenuCommandID(200);
    fApp->SetCutMenuCommandID(202);
    fApp->SetCopyMenuCommandID(203);
    fApp->SetPasteMenuCommandID(204);
    fApp->SetDeleteMenuCommandID(205);
    fApp->SetSelectAllMenuCommandID(206);
    EXPECT_EQ(fApp->GetCloseMenuCommandID(), 101u);
    EXPECT_EQ(fApp->GetUndoRedoMenuCommandID(), 200u);
    EXPECT_EQ(fApp->GetCutMenuCommandID(), 202u);
    EXPECT_EQ(fApp->GetCopyMenuCommandID(), 203u);
    EXPECT_EQ(fApp->GetPasteMenuCommandID(), 204u);
    EXPECT_EQ(fApp->GetDeleteMenuCommandID(), 205u);
    EXPECT_EQ(fApp->GetSelectAllMenuCommandID(), 206u);
}

TEST_F(ApplicationServicesTest, SuspendAndResumeNestTheFloatersHiding)
{
    fApp->Suspend();
    EXPECT_FALSE(fApp->IsActive());
    EXPECT_EQ(fApp->GetHideFloatersCount(), 1);
    fApp->Suspend();
    // One resume makes the application active again even after two suspends, yet the hide count
    // still stands at 1.
    fApp->Resume();
    EXPECT_TRUE(fApp->IsActive());
    EXPECT_EQ(fApp->GetHideFloatersCount(), 1);
    fApp->Resume();
    fApp->ShowFloaters();
    EXPECT_EQ(fApp->GetHideFloatersCount(), 0);
}

} // namespace
TEST_F(ApplicationServicesTest, TheExitHookLeavesTheApplicationAsItWas)
{
    struct CTask : CExitTask
    {
        // Counts the runs, so a cleanup started by the hook would be seen.
        void DoCleanup() override { ++fRuns; }
        int fRuns = 0;
    } task;
    fApp->RegisterExitTask(&task);
    const CApplication::ERunState state = fApp->GetRunState();
    CApplication::ExitToShellPatch();
    EXPECT_EQ(task.fRuns, 0);
    EXPECT_EQ(fApp->CountExitTasks(), 1u);
    EXPECT_EQ(fApp->GetRunState(), state);
    EXPECT_FALSE(fApp->IsClosing());
    // The task is a local and is gone before the fixture destroys the application, so it has to be
    // unregistered here.
    fApp->UnregisterExitTask(&task);
}

} // namespace NSServicesTest
