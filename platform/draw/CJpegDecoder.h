#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace NSPlatform
{

// One libjpeg-turbo decompressor over a JPEG held in memory, driven in the
// library's order: ReadHeader, one of the Start calls, ReadRow for each row
// top first, Finish. The data is the caller's and must outlive the decoder;
// the whole of it is offered once, and past its end the decoder supplies an
// end-of-image marker, so that cut data ends instead of being read again.
//
// Every failure throws XDrawError: data that is empty, not a JPEG or damaged
// beyond decoding, a call out of that order, a row buffer too small. After a
// failure the decoder is spent: every later call throws XDrawError again.
// Damage the library decodes around (data cut short, a corrupt scan,
// extraneous bytes) only comes out at Finish, which then throws XDrawError
// after the rows were read: rows past the damage hold what the library made
// up. No exception crosses the library's frames. Not thread-safe; separate
// decoders may run on separate threads.
class CJpegDecoder
{
public:
    CJpegDecoder(const std::uint8_t* data, std::size_t length);
    ~CJpegDecoder();
    CJpegDecoder(const CJpegDecoder&) = delete;
    CJpegDecoder& operator=(const CJpegDecoder&) = delete;

    // The largest image the decoder takes: the program's images are small,
    // and a few bytes of header may declare one that would take gigabytes of
    // memory and minutes to decode.
    static constexpr std::uint32_t kMaxSide = 4096;
    static constexpr std::uint32_t kMaxPixels = 16 * 1024 * 1024;

    // Reads the markers up to the first scan. An image whose header declares
    // a side above kMaxSide or more than kMaxPixels pixels is refused here,
    // before anything is allocated for its pixels.
    void ReadHeader();
    // The image's size in pixels as its header states it; 0 before ReadHeader.
    std::uint32_t ImageWidth() const;
    std::uint32_t ImageHeight() const;

    // Starts decoding to 3 bytes a pixel (red, green, blue); grey images too.
    void StartRgb();
    // Starts decoding to 1 byte a pixel: indexes into the caller's colour map,
    // its red, green and blue rows of `colors` entries (1 to 256) each, with
    // Floyd-Steinberg dithering. The map is read only, and must outlive the
    // decoding.
    void StartMapped(const std::array<const std::uint8_t*, 3>& map, int colors);
    // The size and bytes a pixel of the rows that ReadRow gives; 0 before a
    // Start call.
    std::uint32_t OutputWidth() const;
    std::uint32_t OutputHeight() const;
    int OutputComponents() const;
    // The index of the row the next ReadRow gives, from 0.
    std::uint32_t NextRow() const;

    // Decodes the next row into the first OutputWidth() * OutputComponents()
    // bytes of `row`. XDrawError when `row` is shorter or every row was read.
    void ReadRow(std::span<std::uint8_t> row);
    // Ends the decoding once every row was read.
    void Finish();

private:
    struct SState;
    template <class Step> void Run(Step step);
    [[noreturn]] void Fail(const std::string& why);

    std::unique_ptr<SState> fState;
};

} // namespace NSPlatform
