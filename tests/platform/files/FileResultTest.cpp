/*
 * Runs FileResultFromErrno over a table in which several errno values share one result, such as
 * EACCES, EPERM and EROFS for kLocked.
 */
#include "platform/files/EFileResult.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace NSPlatform;

TEST(FileResultFromErrno, MapsTheKindsTheFrameworkTellsApart)
{
    const struct
    {
        int error;
        EFileResult result;
    } cases[] = {
        {0, EFileResult::kOk},
        {ENOENT, EFileResult::kNotFound},
        {EACCES, EFileResult::kLocked},
        {EPERM, EFileResult::kLocked},
        {EROFS, EFileResult::kLocked},
        {ENOSPC, EFileResult::kDiskFull},
        {EDQUOT, EFileResult::kDiskFull},
        {EEXIST, EFileResult::kExists},
        {EIO, EFileResult::kOther},
    };
    // The errno is printed because every row fails on the same source line.
    for (const auto& c : cases)
        EXPECT_EQ(FileResultFromErrno(c.error), c.result) << c.error;
}
