/*
 * Carries up to four synth ports from arrival to removal and decides which slot has the focus. USB
 * callbacks fill or empty the records in fPortData, and Idle drives the rest: USB layer first,
 * then one port, then alerts. Ports leave their records through DestroyNow, at once or, when their
 * own Idle is on the call stack, after it has returned. Alerts run modal loops that can enter Idle
 * again, so fPassDepth, fDoomed, fArrivalPending and the alert queue hold back work that a nested
 * pass must not do.
 */
#include "portable/Port/CPortManager.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "platform/usb/UsbInstrumentIds.h"
#include "portable/File/ResourceText.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthPortUSB.h"
#include "portable/Utility/NamedRanges.h"
#include "portable/Utility/XDrovakBase.h"
#include "usb/CUSBManager.h"
#include "usb/XUSBError.h"

#include <algorithm>
#include <utility>

CPortManager* CPortManager::gManager = nullptr;
bool CPortManager::gPendingLostContactDisplay = false;

namespace
{
// The text of the lost-contact alert, and the status text of a port whose
// instrument stopped answering.
constexpr long kLostContactTextId = 400128025;

// A text from the instrument or an exception becomes part of an alert
// script: it must not add a headline or buttons to it.
std::string Defused(std::string text)
{
    // Each bracket is swapped for one other byte, so the length stays the same: a name such as
    // "A[OK]" is shown as "A(OK)".
    for (char& c : text)
    {
        if (c == '[')
            c = '(';
        else if (c == ']')
            c = ')';
    }
    return text;
}

// Byte-wise, as the instrument's names are Mac Roman bytes.
bool NameBefore(const std::string& a, const std::string& b)
{
    // Plain char may be signed, and bytes from 0x80 up would then sort before the ASCII letters.
    // Compared as unsigned they come after them.
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y)
        { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}
} // namespace

// ---- CPortData

CPortManager::CPortData::~CPortData() = default;

std::string CPortManager::CPortData::GetInfo() const
{
    static const std::string kNoInfo;
    return fPort ? fPort->GetInfoString() : kNoInfo;
}

bool CPortManager::CPortData::IsActive() const
{
    // A port can exist before or without a synth object, so a record in use need not be active.
    return fPort && fPort->HasSynth();
}

// ---- CFocusedSlot

void CPortManager::CFocusedSlot::SetFocusedSlotNoUpdate(TPortNumber port, TSlotNumber slot)
{
    // The test for none must come first: kNone is 4, and fUpdate has only the entries 0 to 3. A
    // change of slot within the same port sets no flag here.
    if (fPort != TPortNumberOrNone(TPortNumberOrNone::kNone) && fPort.fValue != port.fValue)
        fUpdate[fPort.fValue] = 1;
    fPort = TPortNumberOrNone(port.fValue);
    fSlot = slot;
}

void CPortManager::CFocusedSlot::SetFocusedSlot(TPortNumber port, TSlotNumber slot)
{
    if (fPort.fValue == port.fValue && fSlot == slot)
        return;
    // Moving from port 0 to port 1 flags both: the call flags port 0, which loses the focus, and
    // the next line flags port 1.
    SetFocusedSlotNoUpdate(port, slot);
    fUpdate[port.fValue] = 1;
}

void CPortManager::CFocusedSlot::RemoveFocusedSlot()
{
    // fSlot keeps its old value, so a slot read without checking the port says nothing about
    // whether a focus exists.
    fPort = TPortNumberOrNone(TPortNumberOrNone::kNone);
    fUpdate.fill(1);
}

// ---- CIterator

CPortManager::CIterator::CIterator(const CPortManager& manager, EPortSortMode mode) : fMode(mode)
{
    for (unsigned char n = 0; n < kPortCount; ++n)
    {
        const TPortNumber port(n);
        const CSynth* synth = manager.GetSynth(port);
        if (synth == nullptr)
            continue;
        // After every port whose name is not greater: equal names keep the
        // order of the port numbers.
        const std::string name = synth->GetSynthName();
        // Insertion sort: the first fCount entries are already in order, and greater names move up
        // one place to make room. With "B" on port 0, "A" on port 1 and "B" on port 2 the result
        // is 1, 0, 2.
        int at = fCount;
        while (at > 0 && NameBefore(name, manager.GetSynth(fPorts[at - 1])->GetSynthName()))
        {
            fPorts[at] = fPorts[at - 1];
            --at;
        }
        fPorts[at] = port;
        ++fCount;
    }
}

CPortManager::CIterator& CPortManager::CIterator::operator++()
{
    // The position stops at fCount, so stepping on at the end changes nothing.
    if (fPosition < fCount)
        ++fPosition;
    return *this;
}

// ---- Life

CPortManager::CPortManager()
{
    try
    {
        // The manager passes itself as the callback interface, so the device scan below can
        // already call USBDeviceAddedCallback while this constructor runs. The members that
        // callback uses have their initial values by then.
        fUSBManager = std::make_unique<CUSBManager>(*this, NSPlatform::kUsbInstrumentVendorId,
                                                    NSPlatform::kUsbInstrumentProductId,
                                                    CUSBManager::kHasInterrupt, kPortCount);
        fUSBManager->UpdateDeviceDriverList();
    }
    catch (...)
    {
        // The destructor does not run for an object whose constructor throws, so ports made before
        // the failure are put away here.
        Dispose();
        throw;
    }
}

CPortManager::~CPortManager()
{
    // gManager is cleared only after Dispose, so code that runs while the ports go can still reach
    // this manager through it.
    Dispose();
    if (gManager == this)
        gManager = nullptr;
}

void CPortManager::Dispose()
{
    for (unsigned char n = 0; n < kPortCount; ++n)
    {
        CPortData& record = Record(TPortNumber(n));
        // Must be cleared first, or DestroyNow would make a new port in the number it has just
        // emptied.
        record.fArrivalPending = false;
        DestroyNow(TPortNumber(n));
    }
    fUSBManager.reset();
}

// ---- Idle

void CPortManager::Idle()
{
    ++fPassDepth;
    // Lowers the depth on an exception as well. If it stayed raised, no later pass would count as
    // the outermost and queued alerts would never be shown.
    const NSVostrane::CScopeExit leave([this] { --fPassDepth; });
    if (fUSBManager)
        fUSBManager->Idle();
    ServeNextPort();
    // A nested pass leaves its alerts waiting. While the lost-contact alert is on screen it also
    // drops a newly set flag; otherwise ShowAlerts would show the same text again as soon as the
    // alert is closed.
    if (fPassDepth == 1)
        ShowAlerts();
    else if (fLostContactOnScreen)
        gPendingLostContactDisplay = false;
}

void CPortManager::ServeNextPort()
{
    // Looks for the next used number from the turn on. With ports on 0 and 2 the calls serve 0, 2,
    // 0, 2: after 2 the turn is 3, which is empty, so the search falls back to 0.
    unsigned char turn = fTurn.fValue;
    while (turn < kPortCount && !fPortData[turn].fPort)
        ++turn;
    if (turn >= kPortCount)
        turn = 0;
    // A nested pass that runs while this port is served goes on from here.
    fTurn = TPortNumberOrNone(static_cast<unsigned char>((turn + 1) % kPortCount));

    const TPortNumber port(turn);
    CPortData& record = Record(port);
    // A port whose Idle runs further up the stack is left to that pass.
    if (!record.fPort || record.fPort->IsInIdle())
        return;
    // A doomed port is not run again but goes straight to its destruction. This matters when an
    // earlier Idle ended in an exception and so skipped the call below.
    if (!record.fDoomed)
        record.fPort->Idle();
    AfterPortIdle(port);
}

void CPortManager::AfterPortIdle(TPortNumber port)
{
    CPortData& record = Record(port);
    if (!record.fPort)
        return;
    // Tested before the error state, so a port that was removed and also failed goes without an
    // error alert.
    if (record.fDoomed)
    {
        DestroyNow(port);
        ForceSetup();
        return;
    }
    if (!record.fPort->IsInErrorMode())
        return;
    // Both texts are copied before DestroyNow, because the port that supplies them is gone
    // afterwards.
    const std::string info = record.fPort->GetInfoString();
    const std::string detail = record.fPort->GetErrorDetail();
    DestroyNow(port);
    ForceSetup();
    QueueErrorAlert(info, detail);
}

void CPortManager::QueueErrorAlert(const std::string& info, const std::string& detail)
{
    // With info "A" and detail "B" the script becomes "[STOP]A.\rB.\r[OK]". An empty part is left
    // out together with its full stop and line end.
    std::string script = "[STOP]";
    if (!info.empty())
        script += Defused(info) + ".\r";
    if (!detail.empty())
        script += Defused(detail) + ".\r";
    script += "[OK]";
    fQueuedAlerts.push_back(std::move(script));
}

void CPortManager::ShowAlerts()
{
    // Nested passes can queue further alerts or set the flag while one is on screen, so both are
    // looked at again after each alert. The queue is emptied before the lost-contact alert gets
    // its turn.
    for (;;)
    {
        if (!fQueuedAlerts.empty())
        {
            // Taken off the queue before the modal loop starts, since nested passes may append to
            // the queue meanwhile. An alert that throws is not shown a second time.
            const std::string script = std::move(fQueuedAlerts.front());
            fQueuedAlerts.pop_front();
            NSVostrane::CAlertBox::DoDefaultAlert(script.c_str());
            continue;
        }
        if (!gPendingLostContactDisplay)
            return;
        // Cleared before the alert opens, so that removals reported during it can be told apart
        // and dropped by the nested pass.
        gPendingLostContactDisplay = false;
        const std::string script = "[STOP]" + Utils::GetResourceString(kLostContactTextId) + "[OK]";
        fLostContactOnScreen = true;
        const NSVostrane::CScopeExit shown([this] { fLostContactOnScreen = false; });
        NSVostrane::CAlertBox::DoDefaultAlert(script.c_str());
    }
}

void CPortManager::ForceSetup()
{
    NSVostrane::CApplication::ForceSetupIfRunning();
}

// ---- USB layer

void CPortManager::USBDeviceAddedCallback(signed char usbPort)
{
    // The number is signed, so both ends are checked before it is cast to unsigned and used as an
    // index.
    if (usbPort < 0 || usbPort >= kPortCount)
        throw XUSBError("no such port");
    const TPortNumber port(static_cast<unsigned char>(usbPort));
    CPortData& record = Record(port);
    if (record.fPort)
    {
        // The number is still held by a port waiting to be destroyed, so the arrival is only noted
        // and DestroyNow makes the new port later. An arrival for a port that is staying is
        // ignored.
        if (record.fDoomed)
            record.fArrivalPending = true;
        return;
    }
    CreatePort(port, Port::kUSB, static_cast<NSVostrane::u16>(usbPort), 0);
}

void CPortManager::USBDeviceRemovedCallback(signed char usbPort)
{
    // Set ahead of the range check, so a removal with a number outside 0..3 still brings the
    // alert.
    gPendingLostContactDisplay = true;
    if (usbPort < 0 || usbPort >= kPortCount)
        return;
    const TPortNumber port(static_cast<unsigned char>(usbPort));
    // A waiting arrival belongs to the instrument that has now gone. Left set, it would make
    // DestroyNow open a port for it.
    Record(port).fArrivalPending = false;
    DestroyPort(port);
    ForceSetup();
}

void CPortManager::USBDeviceExceptionHandler(signed char usbPort)
{
    if (usbPort >= 0 && usbPort < kPortCount)
        PortFatalExceptionHandler(TPortNumber(static_cast<unsigned char>(usbPort)));
}

// ---- Ports

void CPortManager::CreatePort(TPortNumber port, TPortType type, NSVostrane::u16 indexA,
                              NSVostrane::u16 indexB)
{
    if (type != Port::kUSB)
        return;
    CPortData& record = Record(port);
    if (record.fPort)
        return;
    // If the port's constructor throws, nothing has been assigned yet: the record stays empty and
    // can be used for a later arrival.
    record.fPort = CreateUSBPort(port, static_cast<signed char>(indexA));
    record.fIndexA = indexA;
    record.fIndexB = indexB;
}

std::unique_ptr<CSynthPort> CPortManager::CreateUSBPort(TPortNumber port, signed char usbPort)
{
    return std::make_unique<CSynthPortUSB>(port, usbPort);
}

void CPortManager::DestroyPort(TPortNumber port)
{
    CPortData& record = Record(port);
    // Deleting the port now would let its running Idle return into a destroyed object.
    // AfterPortIdle finishes the job instead.
    if (record.fPort && record.fPort->IsInIdle())
    {
        record.fDoomed = true;
        return;
    }
    DestroyNow(port);
}

void CPortManager::DestroyNow(TPortNumber port)
{
    CPortData& record = Record(port);
    // The record is empty before the port goes: its synth's disposal asks
    // for the other active ports (DefocusPort).
    std::unique_ptr<CSynthPort> doomed = std::move(record.fPort);
    record.fIndexA = 0;
    record.fIndexB = 0;
    record.fDoomed = false;
    // Reset here rather than at the end of the scope, so the old port is completely gone before a
    // new one is made in the same number.
    doomed.reset();
    if (!record.fArrivalPending)
        return;
    // Cleared before the attempt, so a failed opening is not tried again on the next destruction.
    record.fArrivalPending = false;
    try
    {
        CreatePort(port, Port::kUSB, port.fValue, 0);
    }
    catch (...)
    {
        // As when the USB layer reports it: a device that cannot be opened
        // is ignored until it arrives again (OpenPort freed its record).
    }
}

void CPortManager::PortFatalExceptionHandler(TPortNumber port)
{
    CPortData& record = Record(port);
    if (record.IsActive())
        record.fPort->FatalExceptionHandler();
}

// ---- Queries

CSynth* CPortManager::GetSynth(TPortNumber port) const
{
    const CPortData& record = Record(port);
    // Null covers both an unused number and a port without a synth, so the synth queries below
    // need only one test.
    return record.fPort ? record.fPort->GetSynth() : nullptr;
}

CFlashData* CPortManager::GetFlashData(TPortNumber port, EFlashFileType type) const
{
    const CSynth* synth = GetSynth(port);
    return synth != nullptr ? synth->GetFlashData(type) : nullptr;
}

CFlashDumper* CPortManager::GetFlashDumper(TPortNumber port) const
{
    const CSynth* synth = GetSynth(port);
    return synth != nullptr ? synth->GetFlashDumper() : nullptr;
}

bool CPortManager::IsSynthInPerformanceMode(TPortNumber port) const
{
    const CSynth* synth = GetSynth(port);
    return synth != nullptr && synth->IsInPerformanceMode();
}

bool CPortManager::TrySendingSynthDataSystemInfo(TPortNumber port, const CSynthMap& info)
{
    CSynth* synth = GetSynth(port);
    return synth != nullptr && synth->TrySendingSynthDataSystemInfo(info);
}

const CSynthMap& CPortManager::GetSynthDataSystemInfo(TPortNumber port) const
{
    const CSynth* synth = GetSynth(port);
    // The result is a reference and cannot express "none", so this query throws where its
    // neighbours return a default.
    if (synth == nullptr)
        throw XDrovakBase("no synth on the port");
    return synth->GetSynthDataSystemInfo();
}

NSVostrane::u32 CPortManager::GetSynthDataSystemInfoTimeStamp(TPortNumber port) const
{
    const CSynth* synth = GetSynth(port);
    return synth != nullptr ? synth->GetSynthDataSystemInfoTimeStamp() : 0;
}

NSVostrane::u8 CPortManager::GetNumberOfSlots(TPortNumber port) const
{
    const CSynth* synth = GetSynth(port);
    return synth != nullptr ? synth->GetNumberOfSlots() : 0;
}

bool CPortManager::IsSlotConnected(TPortNumber port, TSlotNumber slot) const
{
    const CSynth* synth = GetSynth(port);
    return synth != nullptr && synth->IsPatchConnected(slot);
}

std::string CPortManager::GetSlotPatchName(TPortNumber port, TSlotNumber slot) const
{
    const CSynth* synth = GetSynth(port);
    return synth != nullptr ? synth->GetSlotPatchName(slot) : std::string();
}

CPortManager::TPortType CPortManager::GetPortType(TPortNumber port) const
{
    const CPortData& record = Record(port);
    return record.fPort ? record.fPort->GetPortType() : Port::kDisabled;
}

bool CPortManager::IsPortActive(TPortNumber port) const
{
    return Record(port).IsActive();
}

int CPortManager::GetActivePortCount() const
{
    return static_cast<int>(std::count_if(fPortData.begin(), fPortData.end(),
                                          [](const CPortData& r) { return r.IsActive(); }));
}

std::string CPortManager::GetSynthInfo(TPortNumber port) const
{
    return Record(port).GetInfo();
}

// ---- Slot focus

CPortManager::TSlotNumberOrNone CPortManager::GetFocusedSlot(TPortNumber port) const
{
    if (!IsPortFocused(port))
        return TSlotNumberOrNone(TSlotNumberOrNone::kNone);
    return TSlotNumberOrNone(fFocusedSlot.GetSlot().fValue);
}

bool CPortManager::IsPortFocused(TPortNumber port) const
{
    // Without a focus the stored port is 4, which no TPortNumber equals, so the answer is false
    // for every port.
    return fFocusedSlot.GetPort().fValue == port.fValue;
}

bool CPortManager::DoesSlotFocusExist() const
{
    const TPortNumberOrNone focused = fFocusedSlot.GetPort();
    // None has to be ruled out before the conversion, as TPortNumber ends at 3.
    return focused.fValue != TPortNumberOrNone::kNone && IsPortActive(TPortNumber(focused.fValue));
}

bool CPortManager::IsSynthSettingsEditable() const
{
    if (!DoesSlotFocusExist())
        return false;
    // The synth pointer is used without a test, relying on the check above that the focused port
    // is active.
    return GetSynth(TPortNumber(fFocusedSlot.GetPort().fValue))->IsSynthNameAvailable();
}

void CPortManager::SetFocusedSlot(TPortNumber port, TSlotNumber slot)
{
    fFocusedSlot.SetFocusedSlot(port, slot);
    // With a definite focus, GetSlotFocusUpdateAction goes back to answering from the flags of the
    // single ports.
    fGlobalFocusFlag = 0;
}

void CPortManager::FocusedSlotChangedFromSynth(TPortNumber port, TSlotNumberOrNone slot)
{
    // In both branches a different port that held the focus before gets its update flag set,
    // through SetFocusedSlotNoUpdate.
    fGlobalFocusFlag = 0;
    if (slot.fValue == TSlotNumberOrNone::kNone)
        fFocusedSlot.SetFocusedSlot(port, TSlotNumber(0));
    else
        fFocusedSlot.SetFocusedSlotNoUpdate(port, TSlotNumber(slot.fValue));
}

void CPortManager::DefocusPort(TPortNumber port)
{
    fFocusedSlot.SetUpdateFlag(port);
    if (IsPortFocused(port))
    {
        // The lowest other port with a synth takes the focus: if port 2 loses it while 1 and 3 are
        // active, it goes to port 1. The port itself is passed over whatever its record holds.
        for (unsigned char n = 0; n < kPortCount; ++n)
        {
            const TPortNumber other(n);
            const CSynth* synth = n != port.fValue ? GetSynth(other) : nullptr;
            if (synth == nullptr)
                continue;
            unsigned char slot = 0;
            // Capped at four because TSlotNumber covers only 0..3. The first enabled slot wins, so
            // with 1 and 3 enabled slot 1 is chosen, and with none enabled slot 0 remains.
            const int slots = std::min<int>(synth->GetNumberOfSlots(), kPortCount);
            for (unsigned char s = 0; s < slots; ++s)
            {
                if (synth->IsSlotEnabled(TSlotNumber(s)))
                {
                    slot = s;
                    break;
                }
            }
            fFocusedSlot.SetFocusedSlot(other, TSlotNumber(slot));
            fGlobalFocusFlag = 0;
            return;
        }
    }
    // Losing any port's synth removes the focus, also when another port held
    // it: the user interface then chooses again as a whole.
    fFocusedSlot.RemoveFocusedSlot();
    fGlobalFocusFlag = 1;
}

int CPortManager::GetSlotFocusUpdateAction(TPortNumber port) const
{
    // Only ports with no active port below them answer 1. With ports 1 and 3 active, 0 and 1
    // answer 1, while 2 and 3 fall through to their own flags.
    if (fGlobalFocusFlag != 0)
    {
        bool lowerActive = false;
        for (unsigned char n = 0; n < port.fValue; ++n)
            lowerActive = lowerActive || IsPortActive(TPortNumber(n));
        if (!lowerActive)
            return 1;
    }
    return fFocusedSlot.IsUpdateFlagSet(port) ? 2 : 0;
}

void CPortManager::SlotFocusUpdateActionDone(TPortNumber port)
{
    // fGlobalFocusFlag is left alone, so an answer of 1 is repeated until a focus is set.
    fFocusedSlot.ClearUpdateFlag(port);
}
