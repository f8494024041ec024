/*
 * Checks that a shared library is loaded from a file spec and its functions are found by name. The
 * good case uses a library already present in the test process, so none has to be built; the bad
 * cases tell a missing file from a file that cannot be loaded.
 */
#include "CPathScope.h"
#include "tests/support/CTempFolder.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/services/CDLLClient.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <dlfcn.h>

namespace
{

using namespace NSVostrane;

CFileSpec SpecOf(const std::string& path)
{
    const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path);
    return CFileSpec(&spec);
}

// The math library the test program itself runs with.
std::string MathLibraryPath()
{
    Dl_info info = {};
    // std::cos is overloaded, and the pointer's type selects the version for double.
    double (*cosine)(double) = &std::cos;
    // dladdr() returns 0 when no loaded object holds the address; the caller then stops on the
    // empty path.
    if (::dladdr(reinterpret_cast<void*>(cosine), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return info.dli_fname;
}

TEST(CDLLClientTest, ALibraryIsLoadedByItsPathAndItsSymbolsFound)
{
    const std::string path = MathLibraryPath();
    ASSERT_FALSE(path.empty());
    const CFileSpec file = SpecOf(path);
    const CDLLClient client(&file);
    EXPECT_TRUE(client.DoesFunctionExist("cos"));
    EXPECT_FALSE(client.DoesFunctionExist("no_such_function_here"));
    auto cosine = reinterpret_cast<double (*)(double)>(client.FindFunction("cos"));
    // Calling through the address shows that it really leads to the cosine.
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_THROW(client.FindFunction("no_such_function_here"), XNotFound);
}

TEST(CDLLClientTest, AMissingFileOrOneThatIsNoLibraryFails)
{
    CTempFolder folder;
    const CFileSpec missing = SpecOf(folder.File("missing.so"));
    EXPECT_THROW(CDLLClient{&missing}, XFileNotFound);
    CTempFolder::Write(folder.File("text.so"), "not a library");
    const CFileSpec text = SpecOf(folder.File("text.so"));
    EXPECT_THROW(CDLLClient{&text}, XFailedLoadingDLL);
}

} // namespace
