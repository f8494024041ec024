#pragma once

// The owner of the USB device manager: told of instruments that come and go
// and of failures on a receive thread. Every call comes on the main thread,
// from the manager's UpdateDeviceDriverList or Idle, with the number of the
// port record concerned (0 .. port count - 1).
class CUSBManagerCallbackInterface
{
public:
    // A matching device arrived and took this port record. The owner opens the
    // port from inside the call (CUSBManager::OpenPort); an exception leaves
    // the record free and the device ignored until it arrives again.
    virtual void USBDeviceAddedCallback(signed char port) = 0;
    // The device of this open port is gone; the port is closed already.
    virtual void USBDeviceRemovedCallback(signed char port) = 0;
    // The receiver of this port threw on its receive thread; the thread has
    // ended and no further interrupt packet is read for the port.
    virtual void USBDeviceExceptionHandler(signed char port) = 0;

    virtual ~CUSBManagerCallbackInterface() = default;
};
