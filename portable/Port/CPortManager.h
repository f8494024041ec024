#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Port/EFlashFileType.h"
#include "portable/Utility/CRange.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"
#include "usb/CUSBManagerCallbackInterface.h"

#include <array>
#include <deque>
#include <memory>
#include <string>

class CFlashData;
class CFlashDumper;
class CSynth;
class CSynthMap;
class CSynthPort;
class CUSBManager;

// The owner of the four synth ports. It makes the USB device layer, gives
// each instrument that layer reports a port under the same number (0..3) and
// destroys the port when the instrument goes or the port ends in error,
// serves one port per idle pass in turn, reports ended ports and unplugged
// instruments with stop alerts, and keeps the slot focus: the one (port,
// slot) pair the synth-level windows and dialogs work on, with one update
// flag per port that tells that port's user interface the focus moved.
// Main thread only.
//
// Re-entrancy: an alert's modal loop runs the application's idle, hence Idle,
// again. Such a nested pass serves USB and the ports as any pass does but
// leaves its alerts to the outermost pass, which shows them one after the
// other once its own work is done. A port whose Idle is running is neither
// served again nor destroyed: its removal (or a DestroyPort) only marks it,
// and the pass that runs it destroys it when its Idle returns.
class CPortManager final : public CUSBManagerCallbackInterface
{
public:
    using TPortNumber = CRange<unsigned char, (unsigned char)0, 3, TagPortNumber>;
    // 4 is none.
    using TPortNumberOrNone = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagPortNumber>;
    using TPortType = CRange<unsigned char, (unsigned char)0, 3, TagPortType>;
    using TSlotNumber = CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber>;
    // 4 is none.
    using TSlotNumberOrNone = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    static constexpr int kPortCount = 4;

    // One port number's record.
    class CPortData
    {
    public:
        CPortData() = default;
        CPortData(const CPortData&) = delete;
        CPortData& operator=(const CPortData&) = delete;
        ~CPortData();

        // The port's GetInfoString, or kNoInfo without a port.
        std::string GetInfo() const;
        // A port exists and has a synth object.
        bool IsActive() const;

        // For a USB port: the USB port number, and 0.
        NSVostrane::u16 fIndexA = 0;
        NSVostrane::u16 fIndexB = 0;
        std::unique_ptr<CSynthPort> fPort; // none: the number is unused
        // The port must go as soon as its running Idle returns, without an
        // alert of its own.
        bool fDoomed = false;
        // An instrument arrived in this number while the doomed port still
        // held it: the new port is made once the old one is gone.
        bool fArrivalPending = false;
    };

    // The focused (port, slot) and the update flag of each port.
    class CFocusedSlot
    {
    public:
        TSlotNumber GetSlot() const { return fSlot; }
        TPortNumberOrNone GetPort() const { return fPort; }
        bool IsUpdateFlagSet(TPortNumber port) const { return fUpdate[port.fValue] != 0; }
        void ClearUpdateFlag(TPortNumber port) { fUpdate[port.fValue] = 0; }
        void SetUpdateFlag(TPortNumber port) { fUpdate[port.fValue] = 1; }

        // Stores the focus; when it leaves a focused port, that port's update
        // flag is set.
        void SetFocusedSlotNoUpdate(TPortNumber port, TSlotNumber slot);
        // A focus that changes: as SetFocusedSlotNoUpdate, and the new port's
        // update flag is set. The same focus again changes nothing.
        void SetFocusedSlot(TPortNumber port, TSlotNumber slot);
        // No focused port; every update flag set.
        void RemoveFocusedSlot();

    private:
        TSlotNumber fSlot{0};
        TPortNumberOrNone fPort{TPortNumberOrNone::kNone};
        std::array<NSVostrane::u8, kPortCount> fUpdate{1, 1, 1, 1};
    };

    enum EPortSortMode
    {
        kPortSortByName = 0
    };

    // The active ports at the time it is made, ordered by their synths'
    // names byte by byte (ascending); equal names keep the order of the port
    // numbers. The sort mode is kept; the order is always by name.
    class CIterator
    {
    public:
        CIterator(const CPortManager& manager, EPortSortMode mode);

        EPortSortMode GetSortMode() const { return fMode; }
        int GetCount() const { return fCount; }
        bool IsAtEnd() const { return fPosition >= fCount; }
        // The port at the reading position; not at the end.
        TPortNumber operator*() const { return fPorts[fPosition]; }
        CIterator& operator++();

    private:
        EPortSortMode fMode;
        std::array<TPortNumber, kPortCount> fPorts{};
        int fCount = 0;
        int fPosition = 0;
    };

    // The manager the application made; null before and after.
    static CPortManager* gManager;
    // An instrument was unplugged; the outermost idle pass shows the
    // lost-contact alert once, however many instruments went.
    static bool gPendingLostContactDisplay;

    // Makes the USB device layer (CUSBManager::gManager) for the
    // instrument's vendor and product id and four ports, and lets it report
    // every instrument already attached, each of which gets its port before
    // the constructor returns. A failure disposes of what was made and
    // passes on.
    CPortManager();
    // Dispose; gManager is cleared when it is this manager.
    ~CPortManager() override;
    CPortManager(const CPortManager&) = delete;
    CPortManager& operator=(const CPortManager&) = delete;

    // Destroys the ports 0..3, then the USB layer. Idempotent.
    void Dispose();

    // Once per application idle: the USB layer's Idle first (arrivals,
    // removals and receive-thread failures, each reaching the callbacks
    // below), then one port in turn; a port that ends in error is destroyed
    // and its stop alert queued. The outermost pass then shows the queued
    // alerts and the lost-contact alert.
    //
    // The turn: from the port after the last one served, empty numbers are
    // skipped; past 3 the turn restarts at 0 in the same call and serves 0
    // only when it holds a port. So one port on 0 or 3 is served on every
    // call, one on 1 or 2 on every other call.
    void Idle();

    // CUSBManagerCallbackInterface
    // An instrument took USB port record usbPort (0..3): it gets its port
    // unless the number holds one. The port's failure to open passes on.
    void USBDeviceAddedCallback(signed char usbPort) override;
    // Its port is destroyed (only marked while its Idle runs) and the
    // lost-contact alert is due.
    void USBDeviceRemovedCallback(signed char usbPort) override;
    // PortFatalExceptionHandler of that port.
    void USBDeviceExceptionHandler(signed char usbPort) override;

    // Only Port::kUSB makes a port (CreateUSBPort with index a); the record
    // then holds the port and both indices. Other types make nothing. The
    // port's failures pass on.
    void CreatePort(TPortNumber port, TPortType type, NSVostrane::u16 indexA,
                    NSVostrane::u16 indexB);
    static std::unique_ptr<CSynthPort> CreateUSBPort(TPortNumber port, signed char usbPort);
    // Destroys the port of that number, if any (a port whose Idle runs is
    // marked and destroyed when that Idle returns).
    void DestroyPort(TPortNumber port);
    // An active port is told to end with its fatal-error status at its next
    // Idle; otherwise nothing.
    void PortFatalExceptionHandler(TPortNumber port);

    // Queries. Those marked † answer false, 0 or empty when the port has no
    // synth object.
    CSynth* GetSynth(TPortNumber port) const;              // none without port or synth
    bool IsSynthInPerformanceMode(TPortNumber port) const; // †
    bool TrySendingSynthDataSystemInfo(TPortNumber port, const CSynthMap& info); // †
    // The synth's settings as last received; XDrovakBase without a synth.
    const CSynthMap& GetSynthDataSystemInfo(TPortNumber port) const;
    // When they arrived (ms of CTimer::GetSystemMS, 0 before the first time).
    NSVostrane::u32 GetSynthDataSystemInfoTimeStamp(TPortNumber port) const; // †
    NSVostrane::u8 GetNumberOfSlots(TPortNumber port) const;                 // †
    bool IsSlotConnected(TPortNumber port, TSlotNumber slot) const;          // †
    std::string GetSlotPatchName(TPortNumber port, TSlotNumber slot) const;  // †
    // The synth's flash directory of patches (type 0) or performances, and
    // its bank transfer worker; none without a port or a synth object.
    CFlashData* GetFlashData(TPortNumber port, EFlashFileType type) const;
    CFlashDumper* GetFlashDumper(TPortNumber port) const;
    // Port::kDisabled without a port.
    TPortType GetPortType(TPortNumber port) const;
    // A port exists and has a synth object.
    bool IsPortActive(TPortNumber port) const;
    int GetActivePortCount() const;
    // The port's status text or synth name; empty without a port.
    std::string GetSynthInfo(TPortNumber port) const;

    // Slot focus.
    TPortNumberOrNone GetFocusedPort() const { return fFocusedSlot.GetPort(); }
    // The focused slot, whether or not a focus exists.
    TSlotNumber GetFocusedSlot() const { return fFocusedSlot.GetSlot(); }
    // The focused slot when the focus lies on that port, else none.
    TSlotNumberOrNone GetFocusedSlot(TPortNumber port) const;
    bool IsPortFocused(TPortNumber port) const;
    // A focused port that is active.
    bool DoesSlotFocusExist() const;
    // A focus exists and its synth has received its settings.
    bool IsSynthSettingsEditable() const;
    // The user chose the slot.
    void SetFocusedSlot(TPortNumber port, TSlotNumber slot);
    // The instrument reported its focused slot (none: slot 0 is focused and
    // the port's update flag set; otherwise only stored).
    void FocusedSlotChangedFromSynth(TPortNumber port, TSlotNumberOrNone slot);
    // The port lost its synth object. Its update flag is set. When it held
    // the focus, the focus moves to the first enabled slot (else slot 0) of
    // the lowest other active port, or is removed when there is none; when
    // it did not, the focus is removed.
    void DefocusPort(TPortNumber port);
    // 1: the user interface as a whole must handle a focus change and no
    // port below this one is active; else 2 when this port's update flag is
    // set; else 0.
    int GetSlotFocusUpdateAction(TPortNumber port) const;
    void SlotFocusUpdateActionDone(TPortNumber port);

private:
    CPortData& Record(TPortNumber port) { return fPortData[port.fValue]; }
    const CPortData& Record(TPortNumber port) const { return fPortData[port.fValue]; }
    // Runs the port at the turn, if any, and moves the turn on.
    void ServeNextPort();
    // The port's Idle has returned.
    void AfterPortIdle(TPortNumber port);
    void DestroyNow(TPortNumber port);
    void QueueErrorAlert(const std::string& info, const std::string& detail);
    // Outermost pass: the queued alerts, then the lost-contact alert.
    void ShowAlerts();
    static void ForceSetup();

    // Goes after the ports, which close their devices through it.
    std::unique_ptr<CUSBManager> fUSBManager;
    std::array<CPortData, kPortCount> fPortData;
    TPortNumberOrNone fTurn{0};
    CFocusedSlot fFocusedSlot;
    // 1 when a focus change must be handled by the user interface as a whole.
    NSVostrane::u8 fGlobalFocusFlag = 1;
    // Idle passes running, the outermost one counting 1.
    int fPassDepth = 0;
    // Stop alert scripts waiting for the outermost pass, in order.
    std::deque<std::string> fQueuedAlerts;
    // The lost-contact alert is on screen: unplugs meanwhile are told by it.
    bool fLostContactOnScreen = false;
};
