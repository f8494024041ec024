#pragma once

namespace NSPlatform
{
class CPort;
struct SScreenDevice;
} // namespace NSPlatform

namespace NSVostrane
{

// A port and graphics device pair: what a canvas draws into and what the
// graphic manager caches as current. Observes both; owns neither. Ports are
// compared, devices never.
class CMacSuperPort
{
public:
    CMacSuperPort() = default;
    explicit CMacSuperPort(NSPlatform::CPort* port) : fGrafPort(port) {}
    CMacSuperPort(NSPlatform::CPort* port, const NSPlatform::SScreenDevice* device)
        : fGrafPort(port), fGDevice(device)
    {
    }

    bool IsEqual(const CMacSuperPort* other) const { return fGrafPort == other->fGrafPort; }
    NSPlatform::CPort* GetPort() const { return fGrafPort; }
    const NSPlatform::SScreenDevice* GetDevice() const { return fGDevice; }

private:
    NSPlatform::CPort* fGrafPort = nullptr;
    const NSPlatform::SScreenDevice* fGDevice = nullptr;
};

} // namespace NSVostrane
