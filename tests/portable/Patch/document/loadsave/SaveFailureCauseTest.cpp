// A save that fails says why in true words, keeps the patch marked edited and
// leaves the document on the disk as it was, without a temporary file beside
// it: a table of the causes, each made real (a folder renamed away, a folder
// that refuses writing, a small file system filled up, a limit on the size of
// the files the process may write).

#include "LoadSaveFixture.h"

#include "tests/support/CFileSizeLimit.h"

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace NSLoadSaveTest
{
namespace
{

enum class ECause
{
    kFolderGone,
    kReadOnlyFolder,
    kDiskFull,
    kFileTooLarge
};

struct SCauseCase
{
    const char* fName;
    ECause fCause;
    // Words the alert must hold.
    const char* fWords;
};

void PrintTo(SCauseCase const& c, std::ostream* out)
{
    *out << c.fName;
}

// Takes from this thread, while it lives, the capabilities that let the
// super-user write where the permissions say no; nothing for another user.
class CPermissionsHeld
{
public:
    CPermissionsHeld()
    {
        if (::syscall(SYS_capget, &fHeader, fSaved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {fSaved[0], fSaved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) |
                                  (1u << CAP_FOWNER));
        fHeld = ::syscall(SYS_capset, &fHeader, reduced) == 0;
    }
    ~CPermissionsHeld()
    {
        if (fHeld)
            ::syscall(SYS_capset, &fHeader, fSaved);
    }
    CPermissionsHeld(CPermissionsHeld const&) = delete;
    CPermissionsHeld& operator=(CPermissionsHeld const&) = delete;

private:
    __user_cap_header_struct fHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct fSaved[2]{};
    bool fHeld = false;
};

class SaveFailureCauseTest : public LoadSaveFixture,
                             public ::testing::WithParamInterface<SCauseCase>
{
protected:
    void TearDown() override
    {
        if (fMounted)
            ::umount2(Folder().c_str(), MNT_DETACH);
        ::chmod(Folder().c_str(), 0755);
        LoadSaveFixture::TearDown();
    }

    std::string Folder() const { return fFolder.File("box"); }

    // A file system of 64 KiB on the folder, private to this test's thread
    // (a mount namespace of its own). False, with the reason, where the
    // system allows no mount.
    bool MountSmallFileSystem(std::string& why)
    {
        if (::unshare(CLONE_NEWNS) != 0)
        {
            why = std::string("unshare: ") + std::strerror(errno);
            return false;
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("q5-small", Folder().c_str(), "tmpfs", 0, "size=64k") != 0)
        {
            why = std::string("mount: ") + std::strerror(errno);
            return false;
        }
        fMounted = true;
        return true;
    }

    // Fills the folder's file system to its last byte.
    void FillFolder() const
    {
        std::FILE* filler = std::fopen((Folder() + "/filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::vector<char> block(512, 'f');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0)
        {
        }
        std::fclose(filler);
    }

    bool fMounted = false;
};

TEST_P(SaveFailureCauseTest, TheAlertNamesTheCauseTheMarkStaysAndTheDocumentIsKept)
{
    SCauseCase const& c = GetParam();
    std::filesystem::create_directory(Folder());
    if (c.fCause == ECause::kDiskFull)
    {
        std::string why;
        if (!MountSmallFileSystem(why))
            GTEST_SKIP() << "no small file system can be mounted here: " << why;
    }
    AddModule(*fPatch, NSFile_V7::kVoiceArea, kOscType, 1);
    ASSERT_TRUE(fPatch->SaveToFile(Spec("box/Song.vxp")));
    std::string document = "box/Song.vxp";
    std::string const before = Bytes(document);
    // The edit makes the document larger than the limits below allow.
    fPatch->SetTextpadString(std::string(3000, 'x'));
    ASSERT_TRUE(fPatch->IsEdited());

    AnswerAlerts({kOK});
    bool saved = true;
    switch (c.fCause)
    {
    case ECause::kFolderGone:
        std::filesystem::rename(Folder(), fFolder.File("moved"));
        document = "moved/Song.vxp";
        saved = fPatch->SavePatch();
        break;
    case ECause::kReadOnlyFolder:
    {
        ASSERT_EQ(::chmod(Folder().c_str(), 0555), 0);
        const CPermissionsHeld held;
        saved = fPatch->SavePatch();
        break;
    }
    case ECause::kDiskFull:
        FillFolder();
        saved = fPatch->SavePatch();
        std::filesystem::remove(Folder() + "/filler");
        break;
    case ECause::kFileTooLarge:
    {
        const CFileSizeLimit limit(before.size() + 100);
        saved = fPatch->SavePatch();
        break;
    }
    }

    EXPECT_FALSE(saved);
    ASSERT_EQ(fAlerts.size(), 1u);
    EXPECT_NE(fAlerts[0].find(c.fWords), std::string::npos) << fAlerts[0];
    EXPECT_TRUE(fPatch->IsEdited()) << "the mark stays";
    EXPECT_EQ(Bytes(document), before) << "the document is kept";
    const std::string folder = fFolder.File(document.substr(0, document.find('/')));
    EXPECT_EQ(CFileSizeLimit::CountEntries(folder), 1u) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SaveFailureCauseTest,
    ::testing::Values(SCauseCase{"folder gone", ECause::kFolderGone, "folder no longer exists"},
                      SCauseCase{"read-only folder", ECause::kReadOnlyFolder, "no permission"},
                      SCauseCase{"disk full", ECause::kDiskFull, "the disk is full"},
                      SCauseCase{"file-size limit", ECause::kFileTooLarge,
                                 "larger than the system allows"}),
    [](::testing::TestParamInfo<SCauseCase> const& info)
    {
        std::string name;
        for (char ch : std::string(info.param.fName))
            if (std::isalnum(static_cast<unsigned char>(ch)))
                name += ch;
        return name;
    });

} // namespace
} // namespace NSLoadSaveTest
