#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "updater/Portable/EUSBSendResult.h"
#include "updater/Portable/SFileDesc.h"

#include <cstddef>
#include <optional>

// Framing of the updater's messages and the transfer of an operating-system
// image: a begin packet, data packets of up to 16 KiB, an end packet with the
// running byte sum and the closing packet that tells the loader to save the
// image, one packet per step. Main thread only; the framing buffer and the
// data packet are static, so nothing is allocated while sending.

// The updater's one USB port.
inline constexpr signed char kUpdaterUSBPort = 0;

// Payload sizes, each including the two trailing CRC bytes.
inline constexpr int kBeginPacketSize = 32;
inline constexpr int kDataPacketSize = 16408;
inline constexpr int kEndPacketSize = 24;
inline constexpr int kClosingPacketSize = 20;
inline constexpr int kRequestSize = 3;
// Image bytes in one data packet, and where they start in it.
inline constexpr NSVostrane::u32 kDataChunkSize = 16384;
inline constexpr std::size_t kDataOffset = 22;

// Payload codes.
inline constexpr NSVostrane::u8 kCodeBegin = 0x0A;
inline constexpr NSVostrane::u8 kCodeData = 0x0B;
inline constexpr NSVostrane::u8 kCodeEnd = 0x0C;
inline constexpr NSVostrane::u8 kCodeClosing = 0x0E;
inline constexpr NSVostrane::u8 kCodeIdentity = 0x80;
inline constexpr NSVostrane::u8 kCodeStatus = 0x81;
inline constexpr NSVostrane::u8 kCodeProgress = 0x82;
inline constexpr NSVostrane::u8 kCodeReboot = 0x83;

// The program's one transfer.
extern SFileDesc gFileDesc;

// Frames and sends one message on the updater's port of the USB manager
// singleton: the CRC of the first len - 2 payload bytes goes into the last
// two (big-endian), and one write carries the total length len + 2
// (big-endian) and the payload. False, with nothing sent, when len < 2, the
// frame would pass 65535 bytes, there is no manager or open port; false too
// when the write fails (the device gone, a stall, a time-out).
bool SendUSBdata(NSVostrane::u8* payload, int len);

// One request of a single code byte (0x80, 0x81, 0x83): 5 bytes on the wire.
bool SendUSBrequest(NSVostrane::u8 code);

// Reads the next `length` bytes of the image into buffer and advances the
// read position. False, reading nothing, when they would pass the image's
// end or there is no image.
bool dread(NSVostrane::u8* buffer, NSVostrane::u32 length, SFileDesc* desc);

// Decodes the header bytes read into the descriptor (mHeaderBytes) into
// mOSData and checks header and sections: the section count is 1 to 16, the
// header checksum matches, a "CODE" section exists, every section's stored
// bytes lie inside the image and match their checksum. Moves the read
// position. The "CODE" section's start address, or none when the image is bad.
std::optional<NSVostrane::u32> SwapAndCheckOSdata(SFileDesc* desc);

// Produces and sends the next packet. *length is the packet's payload length,
// 0 once everything has been sent (kSendDone), -1 on an error: a refused
// image (not type 0, type byte not 1, shorter than its header, bad header or
// section) or a packet that could not be sent (kSendError).
EUSBSendResult SendNextUSBsect(SFileDesc* desc, int* length);

// Forgets the descriptor's source: data pointer, read position and length.
void ClearTransferSource(SFileDesc* desc);
