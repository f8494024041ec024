#pragma once

#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "updater/Portable/EUpdaterRunState.h"
#include "usb/CUSBManager.h"
#include "usb/CUSBManagerCallbackInterface.h"

#include <array>
#include <memory>

namespace NSVostrane
{
class CMemoryMedia;
}

// The updater's whole conversation with the instrument. It owns the USB
// device manager (one port, interrupt pipe present, no port receiver: the
// instrument's replies are read from the bulk-in pipe in Idle), follows the
// instrument's arrival, removal and failures, decodes its identity, status
// and progress replies, drives the run state (gState), asks an instrument
// that runs an operating system to reboot into its boot loader, and sends the
// image it holds once the loader answers.
//
// Idle sleep: the whole OS transfer (the image sent, then written by the
// instrument until it restarts) is a transfer of the USB layer, which holds
// idle sleep off while the port is open.
//
// Main thread only: every call comes from the application's idle, the
// window's buttons, or the manager's notices, which Idle delivers.
// One handler at a time: it resets the program-wide state when it is made.
class CUSBHandler final : public CUSBManagerCallbackInterface
{
public:
    // Replies read per idle pass, and the size of one read.
    static constexpr int kMaxReadsPerIdle = 16;
    static constexpr long kReadBufferSize = 4096;
    // How long a rebooting instrument may stay away, and the wait after an
    // arrival before the instrument is spoken to, in ms.
    static constexpr NSVostrane::s32 kRebootTimeoutMS = 20000;
    static constexpr NSVostrane::s32 kArrivalWaitMS = 1000;
    // Texts: a status and the version text hold at most kTextSize - 1
    // characters.
    static constexpr std::size_t kTextSize = 128;
    // Shortest replies that carry their whole layout.
    static constexpr long kIdentityMinLength = 34;
    static constexpr long kStatusMinLength = 3;
    static constexpr long kProgressMinLength = 4;

    // The image is copied (either media may be null: no image); the boot data
    // is not used. Makes the USB manager (the manager singleton) and reports
    // instruments already attached, before it returns.
    CUSBHandler(NSVostrane::CMemoryMedia* boot, NSVostrane::CMemoryMedia* image);
    // Closes the port and lets the USB manager go.
    ~CUSBHandler() override;
    CUSBHandler(const CUSBHandler&) = delete;
    CUSBHandler& operator=(const CUSBHandler&) = delete;

    const char* GetProduct() const { return fProduct.data(); }
    // "OS version 1.24", or with an odd version "OS version 1.25, build 7";
    // empty for an image shorter than the version and build words.
    const char* GetVersion() const { return fVersion.data(); }
    const char* GetStatus() const { return fStatus.data(); }
    int GetProgress() const { return fProgress; }

    // "#PRODUCT#" in the text stands for the product name; at most 127
    // characters are kept. Then the windows are set up again.
    void SetStatus(const char* text);

    // From the application's idle: the manager's notices, the next packet
    // while sending, up to 16 replies while a reply is due, and the reboot
    // deadline. Each read waits at most 1000 ms for data.
    void Idle();

    // The window's Update button.
    void UpdatePressed();
    // In kURSUpdate sends the image; in kURSOS asks for a reboot first.
    void SendOS(const NSVostrane::u8* data, NSVostrane::u32 size);
    // Starts a transfer of the image (kept alive by the caller) and sends its
    // first packet; nothing when no instrument was ever found.
    void SendDump(const NSVostrane::u8* data, NSVostrane::u32 size);
    // One step of the transfer; its end (done or failed) sets kURSWorking.
    void SendData();
    void ContinueSend();

    // Decodes one reply from the instrument, code first; a reply shorter than
    // its layout is ignored.
    void USBmessage(const NSVostrane::u8* bytes, long length);

    // CUSBManagerCallbackInterface
    void USBDeviceAddedCallback(signed char port) override;
    void USBDeviceRemovedCallback(signed char port) override;
    void USBDeviceExceptionHandler(signed char port) override;

private:
    void SetRunState(EUpdaterRunState state);
    void ReadReplies();
    void DecodeStatus(const NSVostrane::u8* bytes, long length);
    void DecodeIdentity(const NSVostrane::u8* bytes);
    void WaitAfterArrival();

    std::array<char, kTextSize> fProduct{};
    NSVostrane::u32 fOSsize = 0;
    std::unique_ptr<NSVostrane::u8[]> fOSdata;
    std::array<char, kTextSize> fVersion{};
    std::array<char, kTextSize> fStatus{};
    int fProgress = 0;
    // The last transfer ended in an error: the instrument's return is not
    // taken for the end of an update.
    bool fSendFailed = false;
    std::array<NSVostrane::u8, kReadBufferSize> fReadBuffer{};
    std::unique_ptr<CUSBManager> fManager;
};
