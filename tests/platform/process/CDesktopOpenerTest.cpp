#include "OpenerFixture.h"

#include "platform/process/CDesktopOpener.h"
#include "platform/process/XProcessError.h"

namespace
{

using NSPlatform::CDesktopOpener;
using NSPlatform::XProcessError;

class CDesktopOpenerTest : public OpenerFixture
{
};

TEST_F(CDesktopOpenerTest, AMissingOpenerIsAFailure)
{
    EXPECT_THROW(CDesktopOpener::OpenFile("/tmp/page.htm"), XProcessError);
    EXPECT_THROW(CDesktopOpener::OpenWebAddress("https://example.org/"), XProcessError);
}

TEST_F(CDesktopOpenerTest, TheTargetIsOneArgumentThatNoShellReads)
{
    InstallOpener(0);
    const std::string target = fFolder + "/a b;touch hacked $(touch hacked2)";
    CDesktopOpener::OpenFile(target);
    EXPECT_EQ(Arguments(), target + "\n");
    EXPECT_FALSE(std::filesystem::exists("hacked"));
    EXPECT_FALSE(std::filesystem::exists("hacked2"));

    CDesktopOpener::OpenWebAddress("https://example.org/?a=1&b=2");
    EXPECT_EQ(Arguments(), "https://example.org/?a=1&b=2\n");
}

TEST_F(CDesktopOpenerTest, TheOpenersFailureStatusThrows)
{
    for (int status : {1, 2, 3, 4})
    {
        InstallOpener(status);
        EXPECT_THROW(CDesktopOpener::OpenFile("/tmp/missing.htm"), XProcessError) << status;
    }
}

TEST_F(CDesktopOpenerTest, OnlyAbsolutePathsAndWebAddressesAreOpened)
{
    InstallOpener(0);
    for (const char* bad : {"page.htm", "--help", ""})
        EXPECT_THROW(CDesktopOpener::OpenFile(bad), XProcessError) << bad;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "--help",
                            "https://example.org/\nx", "ftp://example.org/"})
        EXPECT_THROW(CDesktopOpener::OpenWebAddress(bad), XProcessError) << bad;
    EXPECT_EQ(Arguments(), "");
    CDesktopOpener::OpenWebAddress("http://example.org/");
    EXPECT_EQ(Arguments(), "http://example.org/\n");
}

} // namespace
