/*
 * Checks shared memory and system-wide names between real processes. A parent creates an object, a
 * forked child attaches to it or looks it up, and the child's exit status carries its verdict
 * back. Objects left by dead processes are covered too: a later access by name finds them stale
 * and removes them, after which the name can be used again.
 */
#include "IpcFixture.h"

#include "Vostrane/Core/ipc/CSystemGlobalName.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <cstring>

namespace
{

using namespace NSVostrane;

class CSharedMemoryTest : public IpcFixture
{
};

TEST_F(CSharedMemoryTest, AnotherProcessAttachesToTheCreatorsMemory)
{
    CSharedMemory server(fName.c_str(), 64);
    ASSERT_NE(server.GetMemPtr(), nullptr);
    EXPECT_EQ(ModeOf(CSharedMemory::GetSystemName(fName.c_str())), 0600);
    std::memcpy(server.GetMemPtr(), "hello", 6);

    const int status = RunInChild(
        [&]
        {
            CSharedMemory client(fName.c_str());
            // Each failed check has its own exit status, 1 for size or role and 2 for the
            // contents, so a failure in the parent shows which one it was.
            if (client.GetSize() != 64 || client.IsCreator())
                return 1;
            if (std::strcmp(static_cast<const char*>(client.GetMemPtr()), "hello") != 0)
                return 2;
            // "hello" and its terminator fill bytes 0 to 5, so offset 10 leaves them alone;
            // "world" ends at byte 15, well inside the 64.
            std::memcpy(static_cast<char*>(client.GetMemPtr()) + 10, "world", 6);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_STREQ(static_cast<const char*>(server.GetMemPtr()) + 10, "world");
    EXPECT_TRUE(CSharedMemory::DoesExist(fName.c_str()));
    // A second creator of a live name is refused.
    EXPECT_THROW(CSharedMemory(fName.c_str(), 8), XBase);

    server.Dispose();
    EXPECT_EQ(server.GetMemPtr(), nullptr);
    EXPECT_FALSE(CSharedMemory::DoesExist(fName.c_str()));
    EXPECT_THROW(CSharedMemory{fName.c_str()}, XBase);
}

TEST_F(CSharedMemoryTest, TheMemoryOfADeadCreatorIsStaleAndRemoved)
{
    const std::string system = CSharedMemory::GetSystemName(fName.c_str());
    const int status = RunInChild(
        [&]
        {
            // Ends without disposing of it, as a crashed program would.
            new CSharedMemory(fName.c_str(), 16);
            return 0;
        });
    ASSERT_EQ(status, 0);
    // ModeOf only looks at the file and must come first: once the calls below have met the stale
    // object, it is gone and the mode reads -1.
    EXPECT_EQ(ModeOf(system), 0600); // still there, but its creator is dead
    EXPECT_THROW(CSharedMemory{fName.c_str()}, XBase);
    EXPECT_FALSE(CSharedMemory::DoesExist(fName.c_str()));
    EXPECT_EQ(ModeOf(system), -1);
    CSharedMemory again(fName.c_str(), 16);
    EXPECT_TRUE(CSharedMemory::DoesExist(fName.c_str()));
}

TEST_F(CSharedMemoryTest, AGlobalNameLivesWithItsRegistration)
{
    EXPECT_FALSE(CSystemGlobalName::IsRegistered(fName.c_str()));
    {
        CSystemGlobalName name(fName.c_str());
        EXPECT_EQ(ModeOf(CSystemGlobalName::GetSystemName(fName.c_str())), 0600);
        EXPECT_TRUE(CSystemGlobalName::IsRegistered(fName.c_str()));
        // The child turns true into exit status 0, because 0 is what RunInChild gives for success.
        EXPECT_EQ(
            RunInChild([&] { return CSystemGlobalName::IsRegistered(fName.c_str()) ? 0 : 1; }), 0);
        EXPECT_THROW(CSystemGlobalName{fName.c_str()}, XBase);
        // A name and shared memory of the same selector do not meet.
        EXPECT_FALSE(CSharedMemory::DoesExist(fName.c_str()));
    }
    EXPECT_FALSE(CSystemGlobalName::IsRegistered(fName.c_str()));

    ASSERT_EQ(RunInChild(
                  [&]
                  {
                      // Left undeleted so that the registration outlives its process.
                      new CSystemGlobalName(fName.c_str());
                      return 0;
                  }),
              0);
    EXPECT_FALSE(CSystemGlobalName::IsRegistered(fName.c_str()));
    EXPECT_EQ(ModeOf(CSystemGlobalName::GetSystemName(fName.c_str())), -1);
}

TEST(CSharedMemorySignatureTest, FourCharactersWithACapital)
{
    struct SCase
    {
        const char* name;
        bool valid;
    };
    // "abcd" fails for want of a capital, "ABCDE" and "ABC" for their length, "AB-1" and "A b1"
    // for a character that is neither letter, digit nor underscore.
    for (const SCase c :
         {SCase{"Ab_1", true}, SCase{"ABCD", true}, SCase{"abcd", false}, SCase{"ABCDE", false},
          SCase{"ABC", false}, SCase{"AB-1", false}, SCase{"A b1", false}, SCase{"", false}})
        EXPECT_EQ(CSharedMemory::ValidateSignature(c.name), c.valid) << c.name;
    EXPECT_FALSE(CSharedMemory::ValidateSignature(nullptr));
}

} // namespace
