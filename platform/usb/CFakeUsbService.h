#pragma once

#include "platform/usb/CFakeUsbLine.h"
#include "platform/usb/CFakeUsbPeer.h"
#include "platform/usb/CUsbService.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace NSPlatform
{
// The headless USB service: its devices are fake lines whose far ends are
// in-process instruments. Main thread only, except that a line may be
// unplugged from any thread.
//
// Its devices' time (CUsbDevice::GetClock), on which a receive thread pauses
// between two packets, is the clock the service is made with.
class CFakeUsbService final : public CUsbService
{
public:
    // The devices' time is a headless clock of the service's own, which only
    // their receive threads' pauses move: a pause costs no real time, and the
    // program's clock, which the main thread reads meanwhile, stays where the
    // test puts it, so a run does not depend on how the threads interleave.
    CFakeUsbService();
    // The devices' time is `clock` (observed; it must outlive every line and
    // device of the service): the real clock, for a benchmark that pays the
    // pauses a user's machine pays, or a headless clock that a test reads.
    explicit CFakeUsbService(CClock& clock);
    ~CFakeUsbService() override;

    // A device is plugged in. Announced, it arrives at the next Poll as a
    // hot-plug arrival; otherwise it counts as attached before the service
    // started, and only ScanPresentDevices finds it. The peer must outlive
    // the line's last user.
    std::shared_ptr<CFakeUsbLine> Attach(CFakeUsbPeer& peer, bool announce = true);

    void ScanPresentDevices() override;
    void Poll(CUsbListener& listener) override;
    SUsbOpen Open(TUsbLocation location) override;

private:
    // Shared with the lines' unplug hooks, which may run on any thread and
    // after the service is gone.
    struct SEvents
    {
        std::mutex fLock;
        std::vector<std::pair<bool, TUsbLocation>> fQueue; // arrived?, location
    };

    void Queue(bool arrived, TUsbLocation location);

    std::shared_ptr<SEvents> fEvents;
    std::shared_ptr<CClock> fClock; // shared with the lines, which may outlive the service
    std::map<TUsbLocation, std::shared_ptr<CFakeUsbLine>> fLines; // not yet removed
    std::set<TUsbLocation> fReported;
    std::deque<std::pair<bool, TUsbLocation>> fNotices;
    TUsbLocation fNextLocation = 1;
};
} // namespace NSPlatform
