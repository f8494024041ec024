#include "platform/draw/CJpegDecoder.h"

#include "platform/draw/XDrawError.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <string>

#include <jerror.h>

namespace NSPlatform
{

namespace
{

// The library calls these through the pointers in its records; each record's
// public part comes first, so that the library's pointer is also ours.

struct SMemorySource
{
    jpeg_source_mgr pub;
    const JOCTET* data;
    std::size_t length;
    bool startOfFile;
};

struct SErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char error[JMSG_LENGTH_MAX];
    char firstWarning[JMSG_LENGTH_MAX];
};

SMemorySource* Source(j_decompress_ptr cinfo)
{
    return reinterpret_cast<SMemorySource*>(cinfo->src);
}

SErrorManager* Errors(j_common_ptr cinfo)
{
    return reinterpret_cast<SErrorManager*>(cinfo->err);
}

const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

extern "C" void InitSource(j_decompress_ptr cinfo)
{
    Source(cinfo)->startOfFile = true;
}

// The whole data is offered at the first call; empty data is an error. Any
// later call means the library wants more than there is: it is warned, and
// given an end-of-image marker.
extern "C" boolean FillInputBuffer(j_decompress_ptr cinfo)
{
    SMemorySource* src = Source(cinfo);
    if (src->startOfFile && src->length > 0)
    {
        src->pub.next_input_byte = src->data;
        src->pub.bytes_in_buffer = src->length;
    }
    else
    {
        if (src->startOfFile)
            ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        src->pub.next_input_byte = kEndOfImage;
        src->pub.bytes_in_buffer = sizeof kEndOfImage;
    }
    src->startOfFile = false;
    return TRUE;
}

extern "C" void SkipInputData(j_decompress_ptr cinfo, long count)
{
    if (count <= 0)
        return;
    SMemorySource* src = Source(cinfo);
    if (static_cast<std::size_t>(count) > src->pub.bytes_in_buffer)
    {
        // Past the end: stop there; the next read meets the end marker.
        src->pub.next_input_byte += src->pub.bytes_in_buffer;
        src->pub.bytes_in_buffer = 0;
        FillInputBuffer(cinfo);
        return;
    }
    src->pub.next_input_byte += count;
    src->pub.bytes_in_buffer -= static_cast<std::size_t>(count);
}

extern "C" void TermSource(j_decompress_ptr) {}

// The library's error exit must not return. Throwing from here would unwind
// through the library's C frames, which are not built for it; the exit jumps
// back to the setjmp in Guarded instead, with the message kept for the
// exception thrown there.
extern "C" void ErrorExit(j_common_ptr cinfo)
{
    SErrorManager* err = Errors(cinfo);
    (*err->pub.format_message)(cinfo, err->error);
    std::longjmp(err->jump, 1);
}

// The platform keeps no log. The library hands over its first warning (and
// traces, which stay off); the warning is kept for Finish's exception.
extern "C" void OutputMessage(j_common_ptr cinfo)
{
    SErrorManager* err = Errors(cinfo);
    if (err->pub.num_warnings == 0)
        (*err->pub.format_message)(cinfo, err->firstWarning);
}

} // namespace

// Kept on the heap at a fixed address: the library holds pointers into it.
// Only plain C data, so that a jump back skips no destructor.
struct CJpegDecoder::SState
{
    jpeg_decompress_struct cinfo;
    SErrorManager err;
    SMemorySource src;
    JSAMPROW colorMap[3];
    bool failed;
};

namespace
{

// The one place the library's error exit jumps back to. No object with a
// destructor lives in this frame or in the step's (each step is a lambda that
// calls the library on plain data), so the jump skips no destructor, and no
// local is read after it.
template <class State, class Step> bool Guarded(State& s, Step& step)
{
    if (setjmp(s.err.jump) != 0)
        return false;
    step(s);
    return true;
}

} // namespace

CJpegDecoder::CJpegDecoder(const std::uint8_t* data, std::size_t length)
    : fState(std::make_unique<SState>())
{
    SState& s = *fState;
    s.cinfo.err = jpeg_std_error(&s.err.pub);
    s.err.pub.error_exit = ErrorExit;
    s.err.pub.output_message = OutputMessage;
    s.src.data = data;
    s.src.length = data != nullptr ? length : 0;
    s.src.pub.init_source = InitSource;
    s.src.pub.fill_input_buffer = FillInputBuffer;
    s.src.pub.skip_input_data = SkipInputData;
    s.src.pub.resync_to_restart = jpeg_resync_to_restart;
    s.src.pub.term_source = TermSource;
    auto create = [](SState& state)
    {
        jpeg_create_decompress(&state.cinfo);
        state.cinfo.src = &state.src.pub;
    };
    if (Guarded(s, create))
        return;
    // The destructor will not run: a creation that failed half-way is undone
    // here.
    jpeg_destroy_decompress(&s.cinfo);
    throw XDrawError(std::string("JPEG: ") + s.err.error);
}

CJpegDecoder::~CJpegDecoder()
{
    jpeg_destroy_decompress(&fState->cinfo);
}

template <class Step> void CJpegDecoder::Run(Step step)
{
    SState& s = *fState;
    if (s.failed)
        throw XDrawError("JPEG: the decoder failed before");
    if (!Guarded(s, step))
        Fail(s.err.error);
}

void CJpegDecoder::Fail(const std::string& why)
{
    fState->failed = true;
    throw XDrawError("JPEG: " + why);
}

void CJpegDecoder::ReadHeader()
{
    Run([](SState& s) { jpeg_read_header(&s.cinfo, TRUE); });
    const std::uint64_t width = fState->cinfo.image_width;
    const std::uint64_t height = fState->cinfo.image_height;
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
        Fail("the image is larger than " + std::to_string(kMaxSide) + " x " +
             std::to_string(kMaxSide) + " pixels");
}

std::uint32_t CJpegDecoder::ImageWidth() const
{
    return fState->cinfo.image_width;
}

std::uint32_t CJpegDecoder::ImageHeight() const
{
    return fState->cinfo.image_height;
}

void CJpegDecoder::StartRgb()
{
    Run(
        [](SState& s)
        {
            s.cinfo.out_color_space = JCS_RGB;
            jpeg_start_decompress(&s.cinfo);
        });
}

void CJpegDecoder::StartMapped(const std::array<const std::uint8_t*, 3>& map, int colors)
{
    if (!map[0] || !map[1] || !map[2] || colors < 1 || colors > MAXJSAMPLE + 1)
        Fail("a colour map needs three rows of 1 to 256 entries");
    // The library only reads an external colour map.
    for (int c = 0; c < 3; ++c)
        fState->colorMap[c] = const_cast<JSAMPROW>(map[std::size_t(c)]);
    Run(
        [colors](SState& s)
        {
            s.cinfo.out_color_space = JCS_RGB;
            s.cinfo.quantize_colors = TRUE;
            s.cinfo.two_pass_quantize = TRUE;
            s.cinfo.dither_mode = JDITHER_FS;
            s.cinfo.colormap = s.colorMap;
            s.cinfo.actual_number_of_colors = colors;
            jpeg_start_decompress(&s.cinfo);
        });
}

std::uint32_t CJpegDecoder::OutputWidth() const
{
    return fState->cinfo.output_width;
}

std::uint32_t CJpegDecoder::OutputHeight() const
{
    return fState->cinfo.output_height;
}

int CJpegDecoder::OutputComponents() const
{
    return fState->cinfo.output_components;
}

std::uint32_t CJpegDecoder::NextRow() const
{
    return fState->cinfo.output_scanline;
}

void CJpegDecoder::ReadRow(std::span<std::uint8_t> row)
{
    const jpeg_decompress_struct& c = fState->cinfo;
    if (c.output_height != 0 && c.output_scanline >= c.output_height)
        Fail("every row was read");
    if (row.size() < std::size_t(c.output_width) * std::size_t(c.output_components))
        Fail("the row buffer is too small");
    JSAMPROW to = row.data();
    Run([to](SState& s) mutable { jpeg_read_scanlines(&s.cinfo, &to, 1); });
}

void CJpegDecoder::Finish()
{
    Run([](SState& s) { jpeg_finish_decompress(&s.cinfo); });
    if (fState->err.pub.num_warnings != 0)
        Fail(std::string("damaged data: ") + fState->err.firstWarning);
}

} // namespace NSPlatform
