/*
 * Runs a connection between one server and one client over a shared block, whose header holds a
 * lock that doubles as the sign of a connected client. The server builds the header, marks it
 * ready and releases the lock; the client checks the markers, takes the lock and keeps it until it
 * disconnects. Other calls learn the state by trying the lock and, if they get it, releasing it at
 * once. The header lives inside the block, so the header must be finished with before the block is
 * let go.
 */
#include "Vostrane/Core/ipc/CConnectableSharedMemory.h"

#include "Vostrane/Core/support/Exceptions.h"
#include "platform/process/CProcessInfo.h"
#include "platform/process/CSharedMutex.h"
#include "platform/process/XProcessError.h"

#include <new>

namespace NSVostrane
{

namespace
{
constexpr u32 kConnectionMarker = 0x5135434E; // 'Q5CN'
constexpr u32 kReadyMarker = 0x52454459;      // 'REDY'
} // namespace

// Lives at the start of the shared memory; made by the server in place.
struct SConnectionHeader
{
    u32 fMarker = 0;
    NSPlatform::CSharedMutex fRegion;
    s64 fServer = 0;
    s64 fClient = 0;
    u32 fReady = 0;
};

namespace
{

SConnectionHeader* HeaderOf(const CSharedMemory& memory)
{
    // A block too small for the header counts as having none, so the header's fields are never
    // read past its end.
    if (memory.GetMemPtr() == nullptr ||
        memory.GetSize() < static_cast<long>(sizeof(SConnectionHeader)))
        return nullptr;
    return static_cast<SConnectionHeader*>(memory.GetMemPtr());
}

bool AreMarkersRight(const SConnectionHeader* header)
{
    return header != nullptr && header->fMarker == kConnectionMarker &&
           header->fReady == kReadyMarker;
}

bool Took(NSPlatform::CSharedMutex::ETake take)
{
    // A lock taken over from a dead holder counts as taken, so a crashed client does not keep the
    // next one out.
    return take != NSPlatform::CSharedMutex::ETake::kBusy;
}

} // namespace

CConnectableSharedMemory::CConnectableSharedMemory(const char* name) : fName(name) {}

CConnectableSharedMemory::~CConnectableSharedMemory()
{
    // A client must release the lock before its mapping goes; a server withdraws the block. An
    // object that is neither has nothing to undo.
    if (fConnected)
        Disconnect();
    else if (fServer)
        Destroy();
}

SConnectionHeader* CConnectableSharedMemory::GetHeader() const
{
    return fMemory ? HeaderOf(*fMemory) : nullptr;
}

void* CConnectableSharedMemory::GetMemPtr() const
{
    SConnectionHeader* header = GetHeader();
    // The caller's bytes start right after the header, which is why Create asks for that much more
    // than `size`.
    return header != nullptr ? static_cast<void*>(header + 1) : nullptr;
}

void CConnectableSharedMemory::Create(long size)
{
    if (size < 0)
        throw XBase();
    DoesExist(fName.c_str());
    auto memory = std::make_unique<CSharedMemory>(
        fName.c_str(), size + static_cast<long>(sizeof(SConnectionHeader)));
    SConnectionHeader* header = new (memory->GetMemPtr()) SConnectionHeader;
    header->fMarker = kConnectionMarker;
    try
    {
        header->fRegion.Init();
    }
    catch (const NSPlatform::XProcessError&)
    {
        throw XBase();
    }
    if (!Took(header->fRegion.Lock()))
        throw XBase();
    header->fServer = 0;
    header->fClient = 0;
    header->fServer = NSPlatform::CProcessInfo::CurrentID();
    // Written last, when the lock works and the ids are set, because a client accepts the header
    // only with this marker in place.
    header->fReady = kReadyMarker;
    fServer = true;
    header->fRegion.Unlock();
    fMemory = std::move(memory);
}

void CConnectableSharedMemory::Connect()
{
    auto memory = std::make_unique<CSharedMemory>(fName.c_str());
    SConnectionHeader* header = HeaderOf(*memory);
    // A busy lock means that another client is connected or that the lock is held for a moment by
    // a probe. On a throw the local object detaches from the block again.
    if (!AreMarkersRight(header) || !Took(header->fRegion.TryLock()))
        throw XBase();
    header->fClient = NSPlatform::CProcessInfo::CurrentID();
    fMemory = std::move(memory);
    fConnected = true;
}

void CConnectableSharedMemory::Disconnect()
{
    if (!fConnected)
        return;
    SConnectionHeader* header = GetHeader();
    // Cleared while the lock is still held: once it is released, a new client may write its own id
    // here, and a later clear would wipe that out.
    header->fClient = 0;
    header->fRegion.Unlock();
    fConnected = false;
    fMemory.reset();
}

void CConnectableSharedMemory::Destroy()
{
    if (!fServer)
        return;
    fServer = false;
    SConnectionHeader* header = GetHeader();
    // A connected client holds the lock for as long as it likes: waiting
    // for it could last for ever, so the markers are cleared all the same.
    const bool took = Took(header->fRegion.TryLock());
    header->fMarker = 0;
    header->fReady = 0;
    header->fServer = 0;
    if (took)
        header->fRegion.Unlock();
    fMemory.reset();
}

bool CConnectableSharedMemory::IsClientConnected()
{
    SConnectionHeader* header = GetHeader();
    if (!fServer || header == nullptr)
        return false;
    const NSPlatform::CSharedMutex::ETake take = header->fRegion.TryLock();
    if (take == NSPlatform::CSharedMutex::ETake::kBusy)
        return true;
    // The last client died without disconnecting, so its id is still in the header.
    if (take == NSPlatform::CSharedMutex::ETake::kTakenFromDeadHolder)
        header->fClient = 0;
    // The probe must give the lock back, or Connect would be refused from then on.
    header->fRegion.Unlock();
    return false;
}

bool CConnectableSharedMemory::IsServerAvailable(const char* name)
{
    if (!DoesExist(name))
        return false;
    try
    {
        const CSharedMemory memory(name);
        SConnectionHeader* header = HeaderOf(memory);
        // Available means ready to accept a client: a server that already has one answers false
        // here. The lock is only tried, so the call does not wait.
        if (!AreMarkersRight(header) || !Took(header->fRegion.TryLock()))
            return false;
        header->fRegion.Unlock();
        return true;
    }
    catch (const XBase&)
    {
        return false;
    }
}

bool CConnectableSharedMemory::IsConnectionHealthy()
{
    SConnectionHeader* header = GetHeader();
    if (header == nullptr)
        return false;
    // A connected client skips this test, since it holds the lock itself.
    if (!fConnected)
    {
        // The server: healthy only while the client holds the lock.
        const NSPlatform::CSharedMutex::ETake take = header->fRegion.TryLock();
        if (take != NSPlatform::CSharedMutex::ETake::kBusy)
        {
            header->fRegion.Unlock();
            return false;
        }
    }
    const s64 self = NSPlatform::CProcessInfo::CurrentID();
    // With server 100 and client 200 recorded, the client compares 200 with its own id and the
    // server compares 100.
    const s64 mine = fServer ? header->fServer : header->fClient;
    return NSPlatform::CProcessInfo::IsAlive(self) &&
           NSPlatform::CProcessInfo::IsAlive(header->fServer) &&
           NSPlatform::CProcessInfo::IsAlive(header->fClient) && mine == self;
}

// While the server holds the lock this way, Connect fails and other probes see it as busy, so each
// success needs a MacReleaseLock.
bool CConnectableSharedMemory::MacAttemptLock()
{
    SConnectionHeader* header = GetHeader();
    return header != nullptr && Took(header->fRegion.TryLock());
}

void CConnectableSharedMemory::MacReleaseLock()
{
    // Does not check who holds the lock. A connected client that calls this gives up the lock that
    // marks it as connected.
    if (SConnectionHeader* header = GetHeader())
        header->fRegion.Unlock();
}

} // namespace NSVostrane
