#pragma once

#include "Vostrane/Core/ipc/CSharedMemory.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <string>

namespace NSPlatform
{
class CSharedMutex;
}

// Shared memory that a server process creates and one client process
// connects to. The memory begins with a connection header: a marker, a
// process-shared lock (the connection's critical region), the server's and
// the client's process ids and a ready marker; the caller's memory follows
// it. The client holds the lock from Connect to Disconnect, so a lock that
// cannot be taken means a connected client; a client that dies gives the
// lock up. Each object is used by one thread.
namespace NSVostrane
{

struct SConnectionHeader;

class CConnectableSharedMemory
{
public:
    explicit CConnectableSharedMemory(const char* name);
    virtual ~CConnectableSharedMemory();
    CConnectableSharedMemory(const CConnectableSharedMemory&) = delete;
    CConnectableSharedMemory& operator=(const CConnectableSharedMemory&) = delete;

    // Server: creates the memory with `size` bytes for the caller and makes
    // it ready. XBase when it cannot.
    void Create(long size);
    // Client: attaches and holds the lock while connected. XBase when there
    // is no ready server or another client is connected.
    void Connect();
    void Disconnect();
    // Server: withdraws the memory. The markers are cleared first, so that a
    // client still attached sees the connection gone.
    void Destroy();

    // Server: whether a client holds the connection.
    bool IsClientConnected();
    static bool IsServerAvailable(const char* name);
    // While the other side holds the lock: both sides' processes and this
    // one exist and this process is the one recorded on its side.
    bool IsConnectionHealthy();
    static bool DoesExist(const char* name) { return CSharedMemory::DoesExist(name); }

    // Takes the connection's lock without waiting; whether it did.
    bool MacAttemptLock();
    void MacReleaseLock();
    SConnectionHeader* GetHeader() const;
    // The caller's memory, or null without a connection.
    void* GetMemPtr() const;
    bool IsServer() const { return fServer; }

private:
    std::string fName;
    std::unique_ptr<CSharedMemory> fMemory;
    bool fServer = false;
    bool fConnected = false;
};

} // namespace NSVostrane
