#include "platform/draw/CJpegEncoder.h"

#include "platform/draw/XDrawError.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <string>

namespace NSPlatform
{
namespace
{

struct SErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char error[JMSG_LENGTH_MAX];
};

// Only plain C data, so that a jump back skips no destructor.
struct SState
{
    jpeg_compress_struct cinfo;
    SErrorManager err;
    unsigned char* out;
    unsigned long size;
    bool created;
};

// The library's error exit must not return, and throwing would unwind
// through its C frames: it jumps back to the setjmp in Compress, with the
// message kept for the exception thrown there.
extern "C" void EncoderErrorExit(j_common_ptr cinfo)
{
    SErrorManager* err = reinterpret_cast<SErrorManager*>(cinfo->err);
    (*err->pub.format_message)(cinfo, err->error);
    std::longjmp(err->jump, 1);
}

// The platform keeps no log: warnings are dropped.
extern "C" void EncoderOutputMessage(j_common_ptr) {}

// The one place the error exit jumps back to. Nothing with a destructor
// lives in this frame.
bool Compress(SState& s, int width, int height, const std::uint8_t* rgb, int quality)
{
    if (setjmp(s.err.jump) != 0)
        return false;
    jpeg_create_compress(&s.cinfo);
    s.created = true;
    jpeg_mem_dest(&s.cinfo, &s.out, &s.size);
    s.cinfo.image_width = static_cast<JDIMENSION>(width);
    s.cinfo.image_height = static_cast<JDIMENSION>(height);
    s.cinfo.input_components = 3;
    s.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&s.cinfo);
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    jpeg_start_compress(&s.cinfo, TRUE);
    while (s.cinfo.next_scanline < s.cinfo.image_height)
    {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb + std::size_t(s.cinfo.next_scanline) * std::size_t(width) * 3);
        jpeg_write_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_compress(&s.cinfo);
    return true;
}

} // namespace

std::vector<std::uint8_t> CJpegEncoder::EncodeRgb(int width, int height,
                                                  std::span<const std::uint8_t> rgb, int quality)
{
    if (width < 1 || height < 1 || width > 65500 || height > 65500)
        throw XDrawError("JPEG size out of range");
    if (rgb.size() < std::size_t(width) * std::size_t(height) * 3)
        throw XDrawError("JPEG samples too few");
    if (quality < 1 || quality > 100)
        throw XDrawError("JPEG quality out of range");
    SState s{};
    s.cinfo.err = jpeg_std_error(&s.err.pub);
    s.err.pub.error_exit = EncoderErrorExit;
    s.err.pub.output_message = EncoderOutputMessage;
    const bool done = Compress(s, width, height, rgb.data(), quality);
    std::vector<std::uint8_t> bytes;
    if (done)
        bytes.assign(s.out, s.out + s.size);
    if (s.created)
        jpeg_destroy_compress(&s.cinfo);
    std::free(s.out);
    if (!done)
        throw XDrawError(std::string("JPEG encoding failed: ") + s.err.error);
    return bytes;
}

} // namespace NSPlatform
