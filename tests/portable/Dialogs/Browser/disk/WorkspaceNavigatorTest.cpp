/*
 * Drives the folder walker directly, without a page or list, against a temporary tree and made-up
 * volumes. A new walker stands at the volume level; StepDown enters a folder, StepParent climbs,
 * and GetNextSpec moves to the next entry until it returns false. The name, flags, icon and type
 * describe the entry reached last, so they are read after a successful GetNextSpec. Unlike the
 * list, the walker filters nothing by type or hidden state, and it reports an unreadable folder by
 * throwing XFile.
 */
#include "portable/Dialogs/Browser/CWorkspaceNavigator.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "tests/portable/Dialogs/Browser/disk/DiskTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace NSDiskTest
{
namespace
{

using EKind = CABCIcon::EKind;

// A copy of what the walker says about one entry, taken because the walker's answers change with
// the next step; whole passes can then be compared as vectors.
struct SEntry
{
    std::string fName; // the display name
    bool fFolder;
    bool fHidden;
    EKind fIcon;
    bool operator==(const SEntry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SEntry& e)
{
    return out << e.fName << (e.fFolder ? " folder" : "") << (e.fHidden ? " hidden" : "")
               << " icon " << static_cast<int>(e.fIcon);
}

// The rest of the pass, as the list reads it.
std::vector<SEntry> Pass(CWorkspaceNavigator& walker)
{
    std::vector<SEntry> entries;
    // Starts from wherever the walker stands, so an entry already taken is not in the result. The
    // false that ends the loop also ends the pass, and a further call begins a new one.
    while (walker.GetNextSpec())
    {
        std::string name;
        walker.GetDisplayName(name);
        entries.push_back({name, walker.IsFolder(), walker.IsHidden(), walker.GetIcon().GetIcon()});
    }
    return entries;
}

CWorkspaceNavigator::CWNSpec SpecOf(const std::string& path)
{
    return NSPlatform::FileSpecFromPath(path);
}

class WorkspaceNavigatorTest : public ::testing::Test
{
protected:
    // Declared before the tree, so it is set up first and torn down last.
    CDiskEnvironment fEnvironment;
    CTempFolder fTree;
};

TEST_F(WorkspaceNavigatorTest, TheVolumePassListsTheRootThenEachMediaFolderAndStartsAgain)
{
    fEnvironment.AddVolume("STICK");
    fEnvironment.AddVolume("CARD", true);
    // A plain file lying among the volume folders must not be taken for a volume.
    Touch(fEnvironment.MediaRoot(), "media/" + CDiskEnvironment::UserName() + "/not-a-volume");

    CWorkspaceNavigator walker;
    ASSERT_TRUE(walker.IsAtDektopLevel());
    // STICK comes before CARD, so the volumes must not be expected in one order by name.
    const std::vector<SEntry> volumes{{"/", true, false, EKind::kVolume},
                                      {"STICK", true, false, EKind::kVolume},
                                      {"CARD", true, false, EKind::kVolume}};
    EXPECT_EQ(Pass(walker), volumes);
    EXPECT_EQ(Pass(walker), volumes); // the pass after the end starts again
    EXPECT_TRUE(walker.GetNextSpec());
    // One entry has been taken by now; without the reset the next pass would begin at STICK
    // instead of the root.
    EXPECT_TRUE(walker.ResetFolder());
    EXPECT_EQ(Pass(walker), volumes);
}

TEST_F(WorkspaceNavigatorTest, AFolderListsItsEntriesWithFlagsIconsAndLinksFollowed)
{
    for (const char* file :
         {"Bass.vxp", "Lead.VXP", "Perf.vxf", "notes.txt", ".hidden.vxp", "Sub/inner.vxp"})
        Touch(fTree, file);
    MakeFolder(fTree, ".config");
    // A link takes its folder flag and icon from its target but keeps its own name, so this one is
    // listed as a folder called link-to-Sub.
    std::filesystem::create_directory_symlink(fTree.File("Sub"), fTree.File("link-to-Sub"));
    std::filesystem::create_symlink(fTree.File("Bass.vxp"), fTree.File("link-to-Bass.vxp"));
    std::filesystem::create_symlink(fTree.File("missing"), fTree.File("broken.vxp"));

    CWorkspaceNavigator walker;
    ASSERT_TRUE(walker.StepDown(SpecOf(fTree.Path())));
    EXPECT_FALSE(walker.IsAtDektopLevel());
    EXPECT_EQ(walker.GetFolderPosition(), fTree.Path());
    // Bytewise order; the broken link is skipped.
    const std::vector<SEntry> expected{
        {".config", true, true, EKind::kFolder},
        {".hidden.vxp", false, true, EKind::kPatchDocument},
        {"Bass.vxp", false, false, EKind::kPatchDocument},
        {"Lead.VXP", false, false, EKind::kPatchDocument},
        {"Perf.vxf", false, false, EKind::kPerformanceDocument},
        {"Sub", true, false, EKind::kFolder},
        {"link-to-Bass.vxp", false, false, EKind::kPatchDocument},
        {"link-to-Sub", true, false, EKind::kFolder},
        {"notes.txt", false, false, EKind::kOtherFile},
    };
    // Hidden entries and other files are reported too, with their flag or icon, and folders are
    // not moved to the front; choosing and ordering the rows is left to the list.
    EXPECT_EQ(Pass(walker), expected);
}

TEST_F(WorkspaceNavigatorTest, TypeCodesComeFromTheExtensionTable)
{
    Touch(fTree, "a.vxp");
    Touch(fTree, "b.VXF");
    Touch(fTree, "c.txt");
    CWorkspaceNavigator walker;
    walker.StepDown(SpecOf(fTree.Path()));
    std::vector<NSVostrane::u32> types;
    while (walker.GetNextSpec())
        types.push_back(walker.GetFileType());
    // The table finds .VXF as well as .vxf, and an extension without an entry gives type 0 rather
    // than an error.
    EXPECT_EQ(types, (std::vector<NSVostrane::u32>{kPatchFileTypeQ5.MacGetFileType(),
                                                   kPerformanceFileTypeQ5.MacGetFileType(), 0}));
}

TEST_F(WorkspaceNavigatorTest, NamesAreShownAsTheFileSystemGivesThem)
{
    Touch(fTree, "Caf\xC3\xA9.vxp"); // é
    Touch(fTree, "\xD0\x96uk.vxp");  // a Cyrillic letter Mac Roman lacks
    CWorkspaceNavigator walker;
    walker.StepDown(SpecOf(fTree.Path()));
    std::vector<std::string> shown;
    std::vector<std::string> native;
    while (walker.GetNextSpec())
    {
        std::string name;
        walker.GetDisplayName(name);
        shown.push_back(name);
        native.push_back(walker.GetCurrentSpec().fName);
        // The name has to survive the way back as well: the spec made from the entry must find the
        // very file on disk.
        EXPECT_TRUE(CWorkspaceNavigator::GetFileSpec(walker.GetCurrentSpec()).DoesFileExist());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Caf\xC3\xA9.vxp", "\xD0\x96uk.vxp"}));
    EXPECT_EQ(native, (std::vector<std::string>{"Caf\xC3\xA9.vxp", "\xD0\x96uk.vxp"}));
}

TEST_F(WorkspaceNavigatorTest, StepParentClimbsToTheRootAndThenToTheVolumes)
{
    const std::string deep = MakeFolder(fTree, "a/b");
    CWorkspaceNavigator walker;
    walker.StepDown(SpecOf(deep));
    std::vector<std::string> expected;
    // Collects the expected stops from the parent of the deepest folder up to the root: for /t/a/b
    // these are /t/a, /t and /. The break is needed because the parent of the root is the root
    // itself.
    for (std::filesystem::path p = std::filesystem::path(deep).parent_path();; p = p.parent_path())
    {
        expected.push_back(p.string());
        if (p == p.root_path())
            break;
    }
    std::vector<std::string> visited;
    while (true)
    {
        walker.StepParent();
        // Checked before the position is recorded, since the volume level has an empty position
        // and is not one of the expected folders.
        if (walker.IsAtDektopLevel())
            break;
        visited.push_back(walker.GetFolderPosition());
        // The parent is the current entry, itself a folder.
        EXPECT_EQ(walker.GetCurrentSpec().Path(), walker.GetFolderPosition());
        // Stops a climb that never reaches the volume level from looping forever.
        ASSERT_LT(visited.size(), 64u);
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(walker.GetFolderPosition(), "");
    // Arriving from below starts a fresh pass, so the first entry is the root again.
    ASSERT_TRUE(walker.GetNextSpec());
    std::string name;
    walker.GetDisplayName(name);
    EXPECT_EQ(name, "/");
    walker.StepParent(); // nothing at the volume level
    EXPECT_TRUE(walker.IsAtDektopLevel());
}

TEST_F(WorkspaceNavigatorTest, UpFromAVolumeOrAnEmptyFolderGoesToWhatHoldsIt)
{
    const std::string stick = fEnvironment.AddVolume("STICK");
    MakeFolder(fTree, "empty");
    CWorkspaceNavigator walker;

    walker.StepDown(SpecOf(stick));
    // A volume's parent on disk is the folder that holds the mounts, but the walker goes to the
    // volume level instead of showing that folder.
    walker.StepParent();
    EXPECT_TRUE(walker.IsAtDektopLevel());

    walker.StepDown(SpecOf(fTree.File("empty")));
    // An empty folder never yields a current entry, so the step up has to work from the folder
    // itself.
    EXPECT_FALSE(walker.GetNextSpec());
    walker.StepParent();
    EXPECT_EQ(walker.GetFolderPosition(), fTree.Path());
}

TEST_F(WorkspaceNavigatorTest, AFolderThatCannotBeReadFailsAndLeavesTheWalkerWhereItWas)
{
    const std::string gone = MakeFolder(fTree, "gone");
    Touch(fTree, "now-a-file");
    CWorkspaceNavigator walker;
    walker.StepDown(SpecOf(gone));
    std::filesystem::remove(gone);
    // StepDown succeeded while the folder existed; the listing is read only at the first
    // GetNextSpec, which is why the failure appears here.
    EXPECT_THROW(walker.GetNextSpec(), NSVostrane::XFile);
    EXPECT_EQ(walker.GetFolderPosition(), gone);

    walker.StepDown(SpecOf(fTree.Path()));
    // Both kinds of bad target are refused at the step itself: a path that is a file and a path
    // that no longer exists.
    EXPECT_THROW(walker.StepDown(SpecOf(fTree.File("now-a-file"))), NSVostrane::XFile);
    EXPECT_THROW(walker.StepDown(SpecOf(gone)), NSVostrane::XFile);
    EXPECT_EQ(walker.GetFolderPosition(), fTree.Path());
    // A refused step leaves the current entry alone as well as the position, so a caller can carry
    // on from the same folder.
    EXPECT_EQ(walker.GetCurrentSpec().Path(), fTree.Path());
    // Only now-a-file is left in the tree, and the walker can still list it after the failures.
    EXPECT_EQ(Pass(walker).size(), 1u);
}

// The folder is listed at the pass's first entry and each entry examined when
// it is reached: an entry that goes in between is skipped, the rest listed.
// Only a gone entry is skipped: with its folder gone too the folder cannot
// be read, and the walk fails.
TEST_F(WorkspaceNavigatorTest, AnEntryGoneSinceTheListingIsSkippedAndTheRestListed)
{
    struct SCase
    {
        const char* fWhat;
        // Made before the listing, beside a.vxp, m.vxp and z.vxf.
        std::function<void(const CTempFolder&)> fMake;
        // Done once the listing is read and a.vxp, the first entry, taken.
        std::function<void(const CTempFolder&)> fVanish;
        // The rest of the pass; empty when the walk fails.
        std::vector<std::string> fRest;
        // Needed beside fRest because an empty rest alone would not tell a failed walk from a pass
        // that simply ended.
        bool fFails;
    };
    // The names are chosen so that the link sorts after a.vxp: it is still ahead when it vanishes.
    // In the second case inner comes between them, as "inner" sorts before "link".
    const SCase cases[] = {
        {"a link to a document, removed",
         [](const CTempFolder& tree)
         { std::filesystem::create_symlink(tree.File("m.vxp"), tree.File("link.vxp")); },
         [](const CTempFolder& tree) { std::filesystem::remove(tree.File("link.vxp")); },
         {"m.vxp", "z.vxf"},
         false},
        {"a link to a folder, removed",
         [](const CTempFolder& tree)
         {
             MakeFolder(tree, "inner");
             std::filesystem::create_directory_symlink(tree.File("inner"), tree.File("link"));
         },
         [](const CTempFolder& tree) { std::filesystem::remove(tree.File("link")); },
         {"inner", "m.vxp", "z.vxf"},
         false},
        {"a link whose document is removed, so that it leads nowhere",
         [](const CTempFolder& tree)
         {
             // The target lies in a folder of its own, so removing it leaves sub in place, and sub
             // must still be listed.
             Touch(tree, "sub/target.vxp");
             std::filesystem::create_symlink(tree.File("sub/target.vxp"), tree.File("link.vxp"));
         },
         [](const CTempFolder& tree) { std::filesystem::remove(tree.File("sub/target.vxp")); },
         {"m.vxp", "sub", "z.vxf"},
         false},
        {"a dangling link from the start",
         [](const CTempFolder& tree)
         { std::filesystem::create_symlink(tree.File("missing.vxp"), tree.File("link.vxp")); },
         [](const CTempFolder&) {},
         {"m.vxp", "z.vxf"},
         false},
        {"the folder removed with its entries",
         [](const CTempFolder& tree)
         { std::filesystem::create_symlink(tree.File("m.vxp"), tree.File("link.vxp")); },
         [](const CTempFolder& tree) { std::filesystem::remove_all(tree.Path()); },
         {},
         true},
        {"the folder replaced by a file",
         [](const CTempFolder& tree)
         { std::filesystem::create_symlink(tree.File("m.vxp"), tree.File("link.vxp")); },
         [](const CTempFolder& tree)
         {
             std::filesystem::remove_all(tree.Path());
             // The path exists again but is no folder, so a check for mere existence would not
             // notice the loss.
             CTempFolder::Write(tree.Path(), "");
         },
         {},
         true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        // Some cases delete the whole tree, so each gets a new one instead of sharing the
        // fixture's.
        CTempFolder tree;
        for (const char* file : {"a.vxp", "m.vxp", "z.vxf"})
            Touch(tree, file);
        c.fMake(tree);
        CWorkspaceNavigator walker;
        ASSERT_TRUE(walker.StepDown(SpecOf(tree.Path())));
        // This first step reads the listing and takes a.vxp; it has to come before fVanish, or the
        // removed entry would never have been listed.
        ASSERT_TRUE(walker.GetNextSpec());
        ASSERT_EQ(walker.GetCurrentSpec().fName, "a.vxp");
        c.fVanish(tree);
        if (c.fFails)
        {
            // The walk must throw here; returning false would make a lost folder look like a pass
            // that ended normally.
            EXPECT_THROW(walker.GetNextSpec(), NSVostrane::XFile);
            continue;
        }
        std::vector<std::string> rest;
        for (const SEntry& entry : Pass(walker))
            rest.push_back(entry.fName);
        EXPECT_EQ(rest, c.fRest);
    }
}

} // namespace
} // namespace NSDiskTest
