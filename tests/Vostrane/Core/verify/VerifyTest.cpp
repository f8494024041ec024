/*
 * Checks what happens when a verification fails: an alert is requested, and depending on its
 * answer the failure is also logged. The alert is a fake that records each request and returns a
 * preset answer, both held in globals. Around the call the current resource file must switch to
 * the application's own and back, so the fixture leaves another file current first. Each test then
 * looks at the recorded request, the captured log or the file that is current afterwards.
 */
#include "tests/fakes/FrameworkAlertFake.h"

#include "Vostrane/Core/CApplication.h"
#include "Vostrane/Core/CLowLevelApplication.h"
#include "Vostrane/Core/Verify.h"
#include "platform/resources/CResourceFileWriter.h"
#include "platform/resources/CResourceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using namespace NSVostrane;
using NSPlatform::CResourceManager;

// The application's resource file, then another one made current, as code
// that reads a document's resources leaves it.
class VerifyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fake's globals outlive a test, so requests and answer from the one before must not
        // leak in.
        NSFrameworkAlertFake::gShown.clear();
        NSFrameworkAlertFake::gAnswer = 1;
        fSaved = CResourceManager::Current();
        fOwn = CResourceManager::OpenFromBytes(NSPlatform::CResourceFileWriter().Bytes());
        // The application is created while fOwn is current, which makes that its resource file.
        // Opening fOther first would spoil the distinction the tests rely on.
        CResourceManager::Use(fOwn);
        fApplication = std::make_unique<CLowLevelApplication>(
            "Verify", CApplication::GetFileSpecForCurrentApplication());
        fOther = CResourceManager::OpenFromBytes(NSPlatform::CResourceFileWriter().Bytes());
        CResourceManager::Use(fOther);
    }
    void TearDown() override
    {
        // The application goes before the resource files it was created with are closed.
        fApplication.reset();
        CResourceManager::Close(fOther);
        CResourceManager::Close(fOwn);
        // There may have been no open file before the test, in which case nothing is restored.
        if (CResourceManager::IsOpen(fSaved))
            CResourceManager::Use(fSaved);
    }

    // Returns what the failure wrote to standard error; an empty string means that it was not
    // logged.
    std::string Verify(const char* file, unsigned line)
    {
        testing::internal::CaptureStderr();
        _Verify(file, line);
        return testing::internal::GetCapturedStderr();
    }

    std::int16_t fSaved = CResourceManager::kNoFile;
    std::int16_t fOwn = CResourceManager::kNoFile;
    std::int16_t fOther = CResourceManager::kNoFile;
    std::unique_ptr<CLowLevelApplication> fApplication;
};

TEST_F(VerifyTest, TheAlertShowsTheFileAndLineFromTheApplicationsResources)
{
    EXPECT_EQ(Verify("CPatch.cpp", 42), "");
    // A fatal check, because the lines below index the first entry.
    ASSERT_EQ(NSFrameworkAlertFake::gShown.size(), 1u);
    EXPECT_EQ(NSFrameworkAlertFake::gShown[0].fRequest.fAlertID, 10004);
    EXPECT_EQ(NSFrameworkAlertFake::gShown[0].fRequest.fParamText,
              "Verify failed: CPatch.cpp, line 42");
    // The fake noted which file was current during the alert. It has to be fOwn there and fOther
    // again after the call.
    EXPECT_EQ(NSFrameworkAlertFake::gShown[0].fCurrentResourceFile, fOwn);
    EXPECT_EQ(CResourceManager::Current(), fOther);
}

TEST_F(VerifyTest, TheDebuggerAnswerLogsAndGoesOn)
{
    NSFrameworkAlertFake::gAnswer = 2;
    EXPECT_EQ(Verify("CModule.cpp", 7), "Verify failed: CModule.cpp, line 7\n");
    EXPECT_EQ(NSFrameworkAlertFake::gShown.size(), 1u);
    EXPECT_EQ(CResourceManager::Current(), fOther);
}

TEST_F(VerifyTest, AnAlertThatCannotBeShownLogsAndNeverThrows)
{
    NSFrameworkAlertFake::gAnswer = 0;
    std::string logged;
    // The assignment sits inside the macro so that the captured text is still there to compare.
    EXPECT_NO_THROW(logged = Verify("CPanel.cpp", 100000));
    EXPECT_EQ(logged, "Verify failed: CPanel.cpp, line 100000\n");
    EXPECT_EQ(CResourceManager::Current(), fOther);
}

} // namespace
