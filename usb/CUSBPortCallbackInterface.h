#pragma once

// The receiver of one open port's interrupt packets.
class CUSBPortCallbackInterface
{
public:
    // Receive thread of the port, after each completed interrupt read: the
    // 16-byte packet, length 0 (the packet is always 16 bytes) and deliver =
    // true. The buffer is valid during the call only. An exception stops the
    // port's reads and is reported to the manager's owner on the main thread.
    virtual void USBDataReceivedCallback(unsigned char* buffer, unsigned int length,
                                         bool deliver) = 0;

protected:
    ~CUSBPortCallbackInterface() = default;
};
