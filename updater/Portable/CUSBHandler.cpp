/*
 * Runs the update as a state machine around gState, driven by Idle, which delivers the manager's
 * notices, sends the next packet and reads replies. An arrival opens the port and asks for status
 * and identity; the identity reply then tells a waiting boot loader (kURSUpdate) from a running
 * system (kURSOS). SendOS sends the image to the first and asks the second to reboot, after which
 * the loader's identity starts the sending without another press. The transfer itself lives in the
 * shared gFileDesc, which points into this handler's image copy. When sending ends the state is
 * kURSWorking, until a reply or a new arrival tells the outcome.
 */
#include "updater/Portable/CUSBHandler.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "platform/usb/UsbInstrumentIds.h"
#include "updater/Portable/DeviceNames.h"
#include "updater/Portable/OSTransfer.h"
#include "updater/Portable/UpdaterCRC.h"
#include "updater/Portable/UpdaterState.h"
#include "usb/XUSBError.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

using NSVostrane::CApplication;
using NSVostrane::CTimer;
using NSVostrane::s32;
using NSVostrane::u16;
using NSVostrane::u32;
using NSVostrane::u8;

namespace
{
constexpr std::string_view kProductTag = "#PRODUCT#";
constexpr s32 kArrivalWaitStepMS = 100;

// Cuts text that is too long without reporting it: with N = 128, a text of 200 characters keeps
// its first 127, and the zero goes into to[127].
template <std::size_t N> void CopyText(std::array<char, N>& to, std::string_view text)
{
    const std::size_t n = std::min(text.size(), N - 1);
    std::copy_n(text.begin(), n, to.begin());
    to[n] = '\0';
}

void ForceSetup()
{
    CApplication::ForceSetupIfRunning();
}

// A read may hold up the main thread while it waits for data, so Idle reads only in the states
// where the instrument has something to answer or report.
bool IsReplyDue(EUpdaterRunState state)
{
    switch (state)
    {
    case kURSConnected:
    case kURSRebooted:
    case kURSSending:
    case kURSWorking:
        return true;
    case kURSUnknown:
    case kURSUpdate:
    case kURSOS:
    case kURSReboot:
    case kURSFinish:
        return false;
    }
    return false;
}

// The image goes out, then the instrument writes it and reports its
// progress until it restarts: the whole OS transfer.
bool IsOSTransfer(EUpdaterRunState state)
{
    switch (state)
    {
    case kURSSending:
    case kURSWorking:
        return true;
    case kURSUnknown:
    case kURSConnected:
    case kURSUpdate:
    case kURSOS:
    case kURSReboot:
    case kURSRebooted:
    case kURSFinish:
        return false;
    }
    return false;
}

// High byte first: 0x01 0x2C gives 300. The caller makes sure that two bytes are there.
u16 Word(const u8* at)
{
    return static_cast<u16>(at[0] << 8 | at[1]);
}
} // namespace

CUSBHandler::CUSBHandler(NSVostrane::CMemoryMedia* /*boot*/, NSVostrane::CMemoryMedia* image)
{
    // These are program-wide and may hold values from an earlier handler. They are reset before
    // the manager exists, because its notices act on them.
    gState = kURSUnknown;
    gRebootDeadline = 0;
    gErrorSuffix[0] = '\0';
    gFileDesc = SFileDesc{};
    // The application builds the table at start-up too; building it here
    // keeps a handler from ever sending frames with a blank table.
    CRCinit();

    CopyText(fProduct, "Zarn Velorix Q5");
    fProgress = 0;
    fManager = std::make_unique<CUSBManager>(*this, NSPlatform::kUsbInstrumentVendorId,
                                             NSPlatform::kUsbInstrumentProductId,
                                             CUSBManager::kHasInterrupt, 1);

    if (image != nullptr)
    {
        fOSsize = static_cast<u32>(image->GetSize());
        fOSdata = std::make_unique<u8[]>(fOSsize);
        if (fOSsize > 0)
            image->ReadRange(0, static_cast<NSVostrane::TMediaPos>(fOSsize), fOSdata.get());
    }

    // The version and build words of the image header.
    if (fOSsize >= 6)
    {
        const int version = Word(fOSdata.get());
        const int build = Word(fOSdata.get() + 4);
        // The version counts hundredths: 205 is shown as 2.05, and %02d keeps its zero. An odd
        // version such as this one also shows its build number.
        if (version % 2 != 0)
            std::snprintf(fVersion.data(), fVersion.size(), "OS version %d.%02d, build %d",
                          version / 100, version % 100, build);
        else
            std::snprintf(fVersion.data(), fVersion.size(), "OS version %d.%02d", version / 100,
                          version % 100);
    }

    // Set before the device list is read: an instrument already attached is reported during the
    // next call, and its status must not be overwritten by this one.
    SetStatus("No #PRODUCT# Connected");
    fManager->UpdateDeviceDriverList();
}

CUSBHandler::~CUSBHandler()
{
    // The transfer reads from the image copy that goes with this handler.
    ClearTransferSource(&gFileDesc);
    gFileDesc.mUSB = false;
    if (fManager && fManager->IsPortOpen(kUpdaterUSBPort))
        fManager->ClosePort(kUpdaterUSBPort);
    // The manager was given this handler for its notices, so it goes while the handler is still
    // whole.
    fManager.reset();
}

void CUSBHandler::SetStatus(const char* text)
{
    const std::string_view given(text);
    const std::size_t at = given.find(kProductTag);
    if (at == std::string_view::npos)
    {
        CopyText(fStatus, given);
    }
    else
    {
        // Only the first tag is replaced. In "Found #PRODUCT#" it starts at 6 and is 9 long, so
        // the rest starts at 15, the end of the text, and is empty. The cut to 127 characters
        // comes after the name is in.
        std::string composed(given.substr(0, at));
        composed += fProduct.data();
        composed += given.substr(at + kProductTag.size());
        CopyText(fStatus, composed);
    }
    ForceSetup();
}

void CUSBHandler::SetRunState(EUpdaterRunState state)
{
    if (gState == state)
        return;
    gState = state;
    // The change from kURSSending to kURSWorking passes true again, so the transfer counts as
    // running through both.
    if (fManager)
        fManager->SetTransferRunning(kUpdaterUSBPort, IsOSTransfer(state));
    ForceSetup();
}

void CUSBHandler::Idle()
{
    // First, so that the steps below see the state and the port as the latest arrival or removal
    // left them.
    fManager->Idle();
    // One packet per pass, which lets the application work between packets.
    if (gState == kURSSending)
        ContinueSend();
    if (fManager->IsPortOpen(kUpdaterUSBPort) && IsReplyDue(gState))
        ReadReplies();
    // Checked on every pass: an instrument that ignores the request stays
    // connected, and its port open.
    if (gState == kURSReboot && CTimer::MSBetween(gRebootDeadline, CTimer::GetSystemMS()) > 0)
    {
        SetRunState(kURSUnknown);
        SetStatus("Reboot failed.");
    }
}

void CUSBHandler::ReadReplies()
{
    // The state is not checked again between reads, so replies already queued behind one that
    // changes it are still decoded. The limit keeps a steady stream of replies from holding up the
    // application.
    for (int i = 0; i < kMaxReadsPerIdle; ++i)
    {
        long count = 0;
        try
        {
            count = fManager->RxData(kUpdaterUSBPort, fReadBuffer.data(), kReadBufferSize);
        }
        catch (const XUSBError&)
        {
            // A failed read is treated as a lost instrument. The port is closed by this call, so
            // reading stops here.
            USBDeviceExceptionHandler(kUpdaterUSBPort);
            return;
        }
        if (count <= 0)
            return;
        USBmessage(fReadBuffer.data(), count);
        ForceSetup();
    }
}

void CUSBHandler::UpdatePressed()
{
    SendOS(fOSdata.get(), fOSsize);
}

void CUSBHandler::SendOS(const u8* data, u32 size)
{
    ClearTransferSource(&gFileDesc);
    switch (gState)
    {
    case kURSUpdate:
        // Set before sending starts: SendData may end the transfer at once and set kURSWorking,
        // which a later kURSSending would undo.
        SetRunState(kURSSending);
        SendDump(data, size);
        return;
    case kURSOS:
        // Added as unsigned because the millisecond clock may pass the top of s32, where signed
        // addition is undefined: 2147480000 + 20000 wraps to -2147467296.
        gRebootDeadline = static_cast<s32>(static_cast<u32>(CTimer::GetSystemMS()) +
                                           static_cast<u32>(kRebootTimeoutMS));
        SetRunState(kURSReboot);
        SendUSBrequest(kCodeReboot);
        SetStatus("Send reboot request, waiting for reconnect...");
        return;
    case kURSUnknown:
    case kURSConnected:
    case kURSReboot:
    case kURSRebooted:
    case kURSSending:
    case kURSWorking:
    case kURSFinish:
        return;
    }
}

void CUSBHandler::SendDump(const u8* data, u32 size)
{
    gFileDesc = SFileDesc{};
    if (fManager->GetDeviceDriverCount() == 0)
        return;
    // Only the pointer is kept, so the bytes must stay in place until the transfer ends or its
    // source is cleared.
    gFileDesc.mFileData = data;
    gFileDesc.mFileOffs = 0;
    gFileDesc.mFileLen = data != nullptr ? size : 0;
    gFileDesc.mType = 0;
    gFileDesc.mUSB = true;
    fSendFailed = false;
    SendData();
}

void CUSBHandler::SendData()
{
    if (!gFileDesc.mUSB)
        return;
    int length = 0;
    // A positive length means that a packet went out and the next Idle pass goes on; zero is the
    // end of the image, a negative length an error.
    SendNextUSBsect(&gFileDesc, &length);
    if (length > 0)
        return;
    if (length < 0)
    {
        fSendFailed = true;
        SetStatus("Error while sending OS file");
    }
    ClearTransferSource(&gFileDesc);
    // Also after an error: if the boot loader then sends its identity, DecodeIdentity goes back to
    // kURSUpdate and the user can try again.
    SetRunState(kURSWorking);
}

void CUSBHandler::ContinueSend()
{
    if (gFileDesc.mFileData != nullptr)
        SendData();
    else
        ClearTransferSource(&gFileDesc);
}

void CUSBHandler::USBmessage(const u8* bytes, long length)
{
    if (bytes == nullptr || length < 1)
        return;
    switch (bytes[0])
    {
    case kCodeStatus:
        if (length >= kStatusMinLength)
            DecodeStatus(bytes, length);
        return;
    case kCodeProgress:
        if (length >= kProgressMinLength)
            fProgress = Word(bytes + 2);
        return;
    case kCodeIdentity:
        if (length >= kIdentityMinLength)
            DecodeIdentity(bytes);
        return;
    default:
        return;
    }
}

void CUSBHandler::DecodeStatus(const u8* bytes, long length)
{
    // The text ends at its zero or at the last byte received.
    const auto* text = reinterpret_cast<const char*>(bytes + 2);
    // USBmessage has checked for at least 3 bytes, so this length is 1 or more. Without a zero in
    // the text, find returns npos and the whole text is taken.
    const std::string_view received(text, static_cast<std::size_t>(length - 2));
    const std::string status(received.substr(0, received.find('\0')));
    // Byte 1 other than zero marks an error. Its text is kept in brackets for DecodeIdentity to
    // append to its own line.
    if (bytes[1] == 0)
        gErrorSuffix[0] = '\0';
    else
        std::snprintf(gErrorSuffix.data(), gErrorSuffix.size(), "(%s)", status.c_str());
    if (status.starts_with("Load"))
        SetRunState(kURSFinish);
    SetStatus(status.c_str());
}

void CUSBHandler::DecodeIdentity(const u8* bytes)
{
    const u8 family = bytes[1];
    const u8 variant = bytes[2];
    const u8 mode = bytes[3];
    const u16 version = Word(bytes + 6);
    // The build word takes bytes 32 and 33, the last ones read here, hence the minimum length of
    // 34.
    const u16 build = Word(bytes + 32);
    const bool bootLoader = mode == 1;

    const char* name = GetDeviceName(family, variant);
    const char* modeWord = mode == 2 ? "test" : "OS";
    // An instrument that is out of its boot loader has no use for an older error text.
    if (!bootLoader)
        gErrorSuffix[0] = '\0';
    // 0xFFFF stands for no system and is tested first: as an odd number it would otherwise be
    // shown as version 655.35.
    std::array<char, 2 * kTextSize> text{};
    if (version == 0xFFFF)
        std::snprintf(text.data(), text.size(), "%s, no OS %s", name, gErrorSuffix.data());
    else if (version % 2 != 0)
        std::snprintf(text.data(), text.size(), "%s, %s version %1.02f build %d %s", name, modeWord,
                      version / 100.0, build, gErrorSuffix.data());
    else
        std::snprintf(text.data(), text.size(), "%s, %s version %1.02f %s", name, modeWord,
                      version / 100.0, gErrorSuffix.data());
    SetStatus(text.data());

    switch (gState)
    {
    case kURSWorking:
        // The loader answering after a transfer means that the new system is not running, so the
        // update is offered again.
        SetRunState(bootLoader ? kURSUpdate : kURSFinish);
        return;
    case kURSRebooted:
        if (!bootLoader)
        {
            // The instrument came back in its system instead of the loader. The user has to press
            // Update again, which avoids an endless round of reboots.
            SetRunState(kURSOS);
            return;
        }
        // Update was already pressed before the reboot, so the image goes out without a second
        // press.
        SetRunState(kURSSending);
        SendDump(fOSdata.get(), fOSsize);
        return;
    case kURSFinish:
        return;
    case kURSUnknown:
    case kURSConnected:
    case kURSUpdate:
    case kURSOS:
    case kURSReboot:
    case kURSSending:
        SetRunState(bootLoader ? kURSUpdate : kURSOS);
        return;
    }
}

void CUSBHandler::WaitAfterArrival()
{
    const NSVostrane::TMilliSecond start = CTimer::GetSystemMS();
    for (;;)
    {
        // Measured from the start each time, so time spent in other programs counts towards the
        // wait.
        const s32 waited = CTimer::MSBetween(start, CTimer::GetSystemMS());
        if (waited >= kArrivalWaitMS)
            return;
        // Other programs run meanwhile; this one's idle does not.
        if (CApplication* application = CApplication::Get())
            application->IdleOtherApps();
        // The last step is shortened to fit: after 950 ms it waits 50, not 100.
        CTimer::WaitForMS(std::min(kArrivalWaitStepMS, kArrivalWaitMS - waited));
    }
}

void CUSBHandler::USBDeviceAddedCallback(signed char port)
{
    // The instrument restarted after the update (not after a failed one).
    if ((gState == kURSWorking && !fSendFailed) || gState == kURSFinish)
    {
        SetStatus("Done!");
        return;
    }
    if (fManager->IsPortOpen(kUpdaterUSBPort))
        fManager->ClosePort(kUpdaterUSBPort);
    try
    {
        // No receiver: the replies are read from the bulk-in pipe in Idle.
        fManager->OpenPort(port, nullptr);
    }
    catch (const XUSBError&)
    {
        SetStatus("Error: Synth already connected to another application.");
        return;
    }
    WaitAfterArrival();
    // Remembered here because the next line overwrites the state. kURSRebooted is what makes
    // DecodeIdentity start sending by itself.
    const bool rebooting = gState == kURSReboot;
    SetRunState(kURSConnected);
    SetStatus("Found #PRODUCT#");
    if (rebooting)
        SetRunState(kURSRebooted);
    // Status is asked for before identity: DecodeStatus sets the error text that DecodeIdentity
    // appends. Both replies are read later, in Idle.
    SendUSBrequest(kCodeStatus);
    SendUSBrequest(kCodeIdentity);
}

// kURSReboot has to survive the removal, since the next arrival uses it to tell a requested
// restart from a new connection. Idle still ends the wait at the deadline.
void CUSBHandler::USBDeviceRemovedCallback(signed char /*port*/)
{
    switch (gState)
    {
    case kURSReboot:
    case kURSWorking:
    case kURSFinish:
        // The instrument is expected to go away.
        return;
    case kURSUnknown:
    case kURSConnected:
    case kURSUpdate:
    case kURSOS:
    case kURSRebooted:
    case kURSSending:
        break;
    }
    SetRunState(kURSUnknown);
    SetStatus("No #PRODUCT# Connected");
}

// Unlike a removal, a failure ends whatever state the update was in, so the next arrival is
// handled as a new connection. ReadReplies calls this too.
void CUSBHandler::USBDeviceExceptionHandler(signed char /*port*/)
{
    if (fManager->IsPortOpen(kUpdaterUSBPort))
        fManager->ClosePort(kUpdaterUSBPort);
    SetRunState(kURSUnknown);
    SetStatus("No #PRODUCT# Connected");
}
