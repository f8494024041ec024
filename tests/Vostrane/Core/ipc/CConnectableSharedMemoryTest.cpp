/*
 * Checks the single-client connection of a shared memory server, with the client in a forked child
 * process. The server creates the memory and the client connects by the same name. One-byte
 * messages over two pipes keep the processes in step, so that each check meets a known state.
 * Other cases end a client while it is connected, and connect where no server exists.
 */
#include "IpcFixture.h"

#include "Vostrane/Core/ipc/CConnectableSharedMemory.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <cstring>

namespace
{

using namespace NSVostrane;

class CConnectableSharedMemoryTest : public IpcFixture
{
};

TEST_F(CConnectableSharedMemoryTest, AClientInAnotherProcessConnectsAndDisconnects)
{
    CConnectableSharedMemory server(fName.c_str());
    EXPECT_FALSE(CConnectableSharedMemory::IsServerAvailable(fName.c_str()));
    server.Create(32);
    std::memcpy(server.GetMemPtr(), "data", 5);
    EXPECT_TRUE(CConnectableSharedMemory::IsServerAvailable(fName.c_str()));
    EXPECT_FALSE(server.IsClientConnected());
    EXPECT_FALSE(server.IsConnectionHealthy());

    // Both pipes must exist before the fork, so that the child inherits the same ends. With a
    // single pipe a process could read back its own byte.
    CPipe toParent;
    CPipe toChild;
    const pid_t child = Spawn(
        [&]
        {
            CConnectableSharedMemory client(fName.c_str());
            client.Connect();
            const bool seen =
                std::strcmp(static_cast<const char*>(client.GetMemPtr()), "data") == 0;
            const bool healthy = client.IsConnectionHealthy();
            toParent.Send(seen && healthy ? 'c' : 'x');
            // Holds the connection until the parent has checked it; disconnecting earlier would
            // race with those checks.
            toChild.Receive();
            client.Disconnect();
            toParent.Send('d');
            // Keeps the child alive while the parent checks, so the lost connection is due to
            // Disconnect and not to the process ending.
            toChild.Receive();
            return 0;
        });
    ASSERT_EQ(toParent.Receive(), 'c');
    EXPECT_TRUE(server.IsClientConnected());
    EXPECT_TRUE(server.IsConnectionHealthy());
    EXPECT_FALSE(CConnectableSharedMemory::IsServerAvailable(fName.c_str()));
    // One client at a time.
    CConnectableSharedMemory second(fName.c_str());
    EXPECT_THROW(second.Connect(), XBase);

    toChild.Send('g');
    ASSERT_EQ(toParent.Receive(), 'd');
    EXPECT_FALSE(server.IsClientConnected());
    toChild.Send('e');
    EXPECT_EQ(Wait(child), 0);

    server.Destroy();
    EXPECT_FALSE(CConnectableSharedMemory::IsServerAvailable(fName.c_str()));
    EXPECT_FALSE(CConnectableSharedMemory::DoesExist(fName.c_str()));
}

TEST_F(CConnectableSharedMemoryTest, AClientThatDiesGivesTheConnectionUp)
{
    CConnectableSharedMemory server(fName.c_str());
    server.Create(8);
    const int status = RunInChild(
        [&]
        {
            // Never deleted, and the child leaves through _exit, so no destructor runs to
            // disconnect it.
            auto* client = new CConnectableSharedMemory(fName.c_str());
            client->Connect();
            return 0; // ends holding the connection
        });
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(server.IsClientConnected());
    EXPECT_TRUE(CConnectableSharedMemory::IsServerAvailable(fName.c_str()));

    CConnectableSharedMemory next(fName.c_str());
    next.Connect();
    EXPECT_TRUE(server.IsClientConnected());
    next.Disconnect();
    EXPECT_FALSE(server.IsClientConnected());
}

TEST_F(CConnectableSharedMemoryTest, WithoutAServerThereIsNothingToConnectTo)
{
    CConnectableSharedMemory client(fName.c_str());
    EXPECT_THROW(client.Connect(), XBase);
    EXPECT_EQ(client.GetMemPtr(), nullptr);
    EXPECT_FALSE(client.IsConnectionHealthy());
}

} // namespace
