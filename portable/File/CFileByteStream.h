#pragma once

#include "messages/stream/CBitStream.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace NSVostrane
{
class CFileSpec;
class CFileType;
class COpenFile;
} // namespace NSVostrane

// Holds the document bytes of a CFileByteStream. A base of its own so that
// the buffer exists before the bit stream is pointed at it.
class CFileByteBuffer
{
protected:
    std::array<unsigned char, 65536> fBytes{};
};

// The in-memory image of one document file, at most 65,535 bytes (the end of
// the bit stream; the buffer has one byte more): the bit stream of the
// records plus CR LF text lines, a checksum range summed or run through
// CRC-16, and the whole file read or written in one piece. Also a scratch
// buffer for protocol work. Running past the end throws XMStreamOverflow,
// untranslated; every failure of its own is an XFileBase of kind 1.
//
// Owns the file it opened or created; a file still attached when the stream
// is disposed is closed without being committed, so a save that failed
// never replaces the old document. Main thread only; the object is large,
// callers make one per load or save.
class CFileByteStream : private CFileByteBuffer, public CBitStream
{
public:
    static constexpr std::uint32_t kMaxFileSize = 65535;
    // The longest text line read, CR included.
    static constexpr int kMaxLineBytes = 1002;

    CFileByteStream();
    CFileByteStream(const CFileByteStream&) = delete;
    CFileByteStream& operator=(const CFileByteStream&) = delete;
    ~CFileByteStream() override;

    // Drops the attached file without committing it.
    void Dispose();

    // Opens an existing file for reading and keeps it attached.
    void Open(const NSVostrane::CFileSpec& file);
    // Starts a new version of the file, of the editor's creator and the type,
    // and keeps it attached; the old file stays until Close.
    void Create(const NSVostrane::CFileSpec& file, const NSVostrane::CFileType& type);
    // Closes the attached file; a created one now replaces the old file.
    void Close();
    // Fills the stream with the whole file (1..65,535 bytes); the end
    // becomes the file's size and the position stays.
    void ReadFromFile(const NSVostrane::CFileSpec& file);
    // Fills the stream with the bytes of a whole file held in memory, by the
    // rules of ReadFromFile.
    void ReadFromBytes(std::span<const unsigned char> bytes);
    // Writes the bytes used so far as the file's new content, in one write.
    // On any failure the old file stays as it was.
    void WriteToFile(const NSVostrane::CFileSpec& file, const NSVostrane::CFileType& type);

    // Opens the checksum range at the current byte (a started byte is not
    // counted).
    void StartChecksumCalculation();
    // Sum of the range's bytes modulo 65,536; ends the range. XFileBase
    // (kind 0) when no range is open or it starts behind the current byte.
    std::uint16_t GetChecksum();
    // CRC-16 (polynomial 0x1021, start 0) of the range's bytes; ends the
    // range. The same failure as GetChecksum.
    std::uint16_t GetCRC();

    bool IsAtEnd() const;
    // The bytes written or read so far (GetUsedBytes of them); valid until
    // the stream changes.
    std::span<const unsigned char> GetUsedData() const;

    // The text's bytes, then CR LF.
    void PutLine(const std::string& text);
    // Appends the next line's characters to the text; the CR LF is consumed.
    // A CR without LF, or 1,002 bytes without a CR, is refused.
    void GetLine(std::string* text);

private:
    static constexpr std::uint32_t kNoMark = 0xFFFFFFFF;

    // The first `size` bytes of the buffer become the data; the position
    // stays.
    void SetDataSize(std::uint32_t size);
    // The bytes of the checksum range; ends the range.
    std::pair<const unsigned char*, std::uint32_t> TakeChecksumRange();

    std::unique_ptr<NSVostrane::COpenFile> fOpenFile;
    std::uint32_t fChecksumMark = kNoMark;
};
