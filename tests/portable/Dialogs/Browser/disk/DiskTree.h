#pragma once

// Temporary folder trees for the disk page's tests: documents, other files,
// hidden entries, links and the removable-media folders of the volume list,
// with the document extensions registered as the editor registers them at
// start.

#include "Vostrane/Core/files/CFileType.h"
#include "platform/files/CFileTypeTable.h"
#include "platform/files/CSpecialFolders.h"
#include "portable/File/DocumentTypes.h"
#include "tests/support/CTempFolder.h"

#include <filesystem>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace NSDiskTest
{

// The editor's document types in the platform's extension table, and the
// volume list's media folders under a folder of the test's own; both
// restored afterwards.
class CDiskEnvironment
{
public:
    CDiskEnvironment()
    {
        NSPlatform::CFileTypeTable::Clear();
        kPatchFileTypeQ5.Register(kMacCreator);
        kPerformanceFileTypeQ5.Register(kMacCreator);
        NSPlatform::CSpecialFolders::SetMediaRoot(fMediaRoot.Path());
    }
    ~CDiskEnvironment()
    {
        NSPlatform::CSpecialFolders::SetMediaRoot("");
        NSPlatform::CFileTypeTable::Clear();
    }
    CDiskEnvironment(const CDiskEnvironment&) = delete;
    CDiskEnvironment& operator=(const CDiskEnvironment&) = delete;

    static std::string UserName() { return ::getpwuid(::getuid())->pw_name; }
    // A volume folder "<root>/media/<user>/<name>" (or under run/media).
    std::string AddVolume(const std::string& name, bool underRun = false) const
    {
        const std::string folder =
            fMediaRoot.File((underRun ? "run/media/" : "media/") + UserName() + "/" + name);
        std::filesystem::create_directories(folder);
        return folder;
    }
    const CTempFolder& MediaRoot() const { return fMediaRoot; }

private:
    CTempFolder fMediaRoot;
};

// Makes the folders on the way and an empty file.
inline void Touch(const CTempFolder& root, const std::string& relative)
{
    const std::filesystem::path path = root.File(relative);
    std::filesystem::create_directories(path.parent_path());
    CTempFolder::Write(path.string(), "");
}
inline std::string MakeFolder(const CTempFolder& root, const std::string& relative)
{
    std::filesystem::create_directories(root.File(relative));
    return root.File(relative);
}

} // namespace NSDiskTest
