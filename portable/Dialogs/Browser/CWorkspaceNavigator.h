#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/widgets/CABCIcon.h"
#include "platform/files/CFileSystem.h"
#include "platform/files/SFileSpec.h"

#include <cstddef>
#include <string>
#include <vector>

namespace NSVostrane
{
class CFileSpec;
}

// Walks the computer's folders one entry at a time for the browser's disk
// list. At the desktop level it lists the volumes: the root folder "/" and
// each folder directly in the user's removable-media folders
// (NSPlatform::CSpecialFolders::UserMediaFolders); below it, the entries of
// one folder in the file system's bytewise name order.
//
// An entry is a folder when it is one or is a symbolic link to one; a
// symbolic link that leads nowhere is skipped, and so is an entry gone by
// the time it is examined (its folder still there); "." and ".." never
// appear.
// A name beginning with "." is hidden (the list skips those). Files take
// their type and creator codes from the platform's extension table.
//
// Failures are XFile: a folder that cannot be listed, an entry that cannot
// be examined, a folder to enter that is none. A failed call leaves the
// navigator where it was, so a list can keep what it read so far. Main
// thread only.
class CWorkspaceNavigator
{
public:
    // An entry: its folder's absolute path and its leaf name. A volume's root
    // and a folder entered are named by their parent folder and their own
    // name; the root folder is ("/", "").
    using CWNSpec = NSPlatform::SFileSpec;

    CWorkspaceNavigator() = default;

    bool IsAtDektopLevel() const { return fDesktopLevel; }
    bool IsFolder() const { return fIsFolder; }
    bool IsHidden() const { return fIsHidden; }
    // The current entry's four-character type code; 0 for folders and for
    // files whose extension is not registered.
    NSVostrane::u32 GetFileType() const { return fType; }
    NSVostrane::u32 GetCreator() const { return fCreator; }
    const CWNSpec& GetCurrentSpec() const { return fCurrent; }

    // The current entry's name as the list shows it: the name as the file
    // system gives it, in any script (CNameText); a volume's or the root
    // folder's path.
    void GetDisplayName(std::string& name) const;
    // A file spec of the entry; XBadFormat for the root folder, which has no
    // leaf name.
    static NSVostrane::CFileSpec GetFileSpec(const CWNSpec& spec);
    // The absolute path of the folder being listed; empty at the desktop
    // level.
    const std::string& GetFolderPosition() const { return fFolder; }
    // The icon kind of the current entry: a volume at the desktop level, a
    // folder, a patch ("VXP5") or performance ("VXF5") document, or another
    // file.
    CABCIcon GetIcon() const;

    // The next pass lists the same place again from its first entry.
    bool ResetFolder();
    // Enters the current entry, which must be a folder: the list then walks
    // its entries, and the current entry stays the folder entered. XFile
    // when it is no folder (or no longer there).
    bool StepDown();
    bool StepDown(const CWNSpec& spec);
    // Goes to the parent of the folder being listed; from the root folder or
    // from a volume's root back to the desktop level. The parent becomes the
    // current entry. Nothing at the desktop level.
    void StepParent();
    // Reads the next entry into the current one (broken links and entries
    // gone since the listing skipped); false at the end of the pass, after
    // which the next call starts it again. XFile when the folder cannot be
    // listed or an entry cannot be examined (refused, or its folder gone);
    // the entry that failed is passed over by the next call.
    bool GetNextSpec();
    // Reads the current entry's flags and codes from the file system;
    // false when it is a symbolic link that leads nowhere or is gone. XFile
    // when it cannot be examined.
    bool MakeWNInfo();

private:
    struct SInfo
    {
        bool fIsFolder = false;
        bool fIsHidden = false;
        NSVostrane::u32 fType = 0;
        NSVostrane::u32 fCreator = 0;
    };

    struct SListed
    {
        CWNSpec fSpec;
        // What the folder's listing told; a link or an unknown kind is
        // examined.
        NSPlatform::SFolderEntry::EKind fKind;
    };

    // What the file system says of the entry; false for a broken link.
    static bool ReadInfo(const CWNSpec& spec, NSPlatform::SFolderEntry::EKind kind, SInfo& info);
    void TakeInfo(const SInfo& info);
    // Reads the entries of this pass (volumes, or the folder's names).
    void ReadPass();
    // True when the folder is the root folder or a volume's root.
    static bool IsVolumeRoot(const std::string& folder);

    bool fDesktopLevel = true;
    bool fIsFolder = false;
    bool fIsHidden = false;
    CWNSpec fCurrent{"/", ""};
    NSVostrane::u32 fCreator = 0;
    NSVostrane::u32 fType = 0;
    // The folder being listed (absolute); empty at the desktop level.
    std::string fFolder;
    // Entries of the pass read so far.
    std::size_t fIndex = 0;
    bool fVolumePass = true;
    // The entries of the pass, read when it starts.
    std::vector<SListed> fEntries;
    bool fPassRead = false;
};
