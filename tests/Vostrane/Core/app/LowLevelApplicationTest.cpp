/*
 * Checks how an application finds its start directory and how version numbers are read from what
 * the system reports. The directory tests use temporary folders and the running executable. The
 * version queries are static and get their raw words through the installed CSystemFeatures, so a
 * scripted one can replace the platform's answers for the length of a scope. Without a scripted
 * one, the platform's own answers are checked.
 */
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CVersion.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/SFileSpec.h"
#include "platform/process/CSystemFeatures.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace
{

using namespace NSVostrane;
using EFeature = NSPlatform::CSystemFeatures::EFeature;

// Scripted answers, installed for the life of the object.
class CScriptedFeatures : public NSPlatform::CSystemFeatures
{
public:
    explicit CScriptedFeatures(std::map<EFeature, std::uint32_t> answers)
        : fAnswers(std::move(answers))
    {
        // Installed only after fAnswers is filled by the initializer, so a query cannot find a
        // half-built object.
        Install(this);
    }
    // Uninstalls the object before its answers are destroyed. It puts back null rather than
    // whatever was installed before, so two of these must not be nested.
    ~CScriptedFeatures() override { Install(nullptr); }

    // A feature missing from the map gives no value, which is different from a reported value of
    // 0.
    std::optional<std::uint32_t> Query(EFeature feature) const override
    {
        const auto found = fAnswers.find(feature);
        if (found == fAnswers.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::map<EFeature, std::uint32_t> fAnswers;
};

std::string Text(const CVersion& version)
{
    char text[32] = {};
    version.GetString(text, CVersion::kMajorDotMinorDotRevision);
    return text;
}

TEST(LowLevelApplication, TheStartDirectoryIsTheFolderThatHoldsTheApplication)
{
    // Declared before the application so that it is destroyed after it; the folder must still
    // exist when the paths are compared.
    const CTempFolder folder;
    const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(folder.File("Q5Edit"));
    const CFileSpec file(&spec);
    {
        const CLowLevelApplication application("Q5Edit", file);
        const std::unique_ptr<CDirSpec> start = application.GetStartDirectory();
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(std::filesystem::equivalent(start->GetPath(), folder.Path()));
    }

    // The running program: the folder of its own executable.
    const CFileSpec running = CApplication::GetFileSpecForCurrentApplication();
    // On Linux /proc/self/exe is a link to the running executable. It is resolved first, because
    // the parent of the link itself would be a folder in /proc.
    const CLowLevelApplication application("Test", running);
    EXPECT_TRUE(
        std::filesystem::equivalent(application.GetStartDirectory()->GetPath(),
                                    std::filesystem::canonical("/proc/self/exe").parent_path()));
}

TEST(LowLevelApplication, AStartDirectoryThatIsGoneFails)
{
    // Only the path string leaves the inner scope; the temporary folder ends with it. Constructing
    // the application on such a path still works, and the failure comes only when the start
    // directory is asked for.
    std::string path;
    {
        const CTempFolder folder;
        path = folder.File("Q5Edit");
    }
    const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path);
    const CLowLevelApplication application("Q5Edit", CFileSpec(&spec));
    EXPECT_THROW(application.GetStartDirectory(), XFile);
}

TEST(LowLevelApplication, ThisPlatformsSystemAnswers)
{
    // The system level stood in for, 10.4.4, read as the version word reads.
    EXPECT_EQ(Text(CLowLevelApplication::GetSystemVersion()), "0.4.4");
    // In 0x1044 the major digit is the low half of the top byte, which is 0, and the leading 1
    // does not show: hence 0.4.4.
    EXPECT_EQ(CLowLevelApplication::GetSystemVersion().GetLongVersion(),
              CVersion(u16{0x1044}).GetLongVersion());

    // 9.9.9 is a marker: a query that returns false must leave the caller's version untouched.
    CVersion version(9, 9, 9);
    EXPECT_FALSE(CLowLevelApplication::MacGetOpenTransportVersion(&version));
    EXPECT_EQ(Text(version), "9.9.9");
    EXPECT_TRUE(CLowLevelApplication::MacGetAppearanceSDKVersion(&version));
    EXPECT_EQ(Text(version), "1.1.0");
}

TEST(LowLevelApplication, VersionQueriesFollowWhatTheSystemReports)
{
    // Digits come straight from the words: 0x0923 reads 9.2.3, 0x02158000 reads 2.1.5 from its
    // upper half, and 0xABCD0101 reads 1.0.1 from its lower half. Transport needs the lowest
    // attribute bit, so 0x0002 fails even with a version present, and it also needs that version.
    // Appearance only needs its attributes to be reported, even as 0, and falls back to 1.0.0
    // without a version.
    const struct
    {
        const char* name;
        std::map<EFeature, std::uint32_t> answers;
        const char* system;     // null: XInternalError
        const char* transport;  // null: false
        const char* appearance; // null: false
    } cases[] = {
        {"nothing reported", {}, nullptr, nullptr, nullptr},
        {"all reported",
         {{EFeature::kSystemVersion, 0x0923},
          {EFeature::kOpenTransportAttributes, 0x0003},
          {EFeature::kOpenTransportVersion, 0x02158000},
          {EFeature::kAppearanceAttributes, 0x0000},
          {EFeature::kAppearanceVersion, 0xABCD0101}},
         "9.2.3",
         "2.1.5",
         "1.0.1"},
        {"the network stack without its flag",
         {{EFeature::kOpenTransportAttributes, 0x0002},
          {EFeature::kOpenTransportVersion, 0x02158000}},
         nullptr,
         nullptr,
         nullptr},
        {"the network stack without a version",
         {{EFeature::kOpenTransportAttributes, 0x0001}},
         nullptr,
         nullptr,
         nullptr},
        {"appearance without a version",
         {{EFeature::kAppearanceAttributes, 0x0001}},
         nullptr,
         nullptr,
         "1.0.0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so no answer from one case is left for the next.
        const CScriptedFeatures features(c.answers);
        if (c.system == nullptr)
            EXPECT_THROW(CLowLevelApplication::GetSystemVersion(), XInternalError);
        else
            EXPECT_EQ(Text(CLowLevelApplication::GetSystemVersion()), c.system);

        // Where a case expects false, the text must still read 7.7.7 afterwards.
        CVersion transport(7, 7, 7);
        EXPECT_EQ(CLowLevelApplication::MacGetOpenTransportVersion(&transport),
                  c.transport != nullptr);
        EXPECT_EQ(Text(transport), c.transport != nullptr ? c.transport : "7.7.7");

        CVersion appearance(7, 7, 7);
        EXPECT_EQ(CLowLevelApplication::MacGetAppearanceSDKVersion(&appearance),
                  c.appearance != nullptr);
        EXPECT_EQ(Text(appearance), c.appearance != nullptr ? c.appearance : "7.7.7");
    }
}

} // namespace
