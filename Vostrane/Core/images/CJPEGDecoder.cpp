#include "Vostrane/Core/images/CJPEGDecoder.h"

#include "Vostrane/Core/images/BitmapRow.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CBitmap8.h"
#include "Vostrane/Core/images/CBitmapDest.h"
#include "Vostrane/Core/images/CBitmapUtils.h"
#include "Vostrane/Core/images/JPEGMemorySource.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <csetjmp>
#include <cstring>

namespace NSVostrane
{

namespace
{

struct SErrorManager
{
    jpeg_error_mgr pub; // first: the library sees only this part
    std::jmp_buf jump;
};

extern "C" void ErrorExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<SErrorManager*>(cinfo->err)->jump, 1);
}

// The framework keeps no log: library messages are dropped (warnings are
// still counted, and a warning fails the decoding).
extern "C" void OutputMessage(j_common_ptr) {}

} // namespace

// Kept on the heap at a fixed address: the library holds pointers into it.
// Only plain C data: a jump back skips no destructor.
struct CJPEGDecoder::SState
{
    jpeg_decompress_struct cinfo;
    SErrorManager err;
    JSAMPROW colorMap[3];
    const u8* data;
    s32 length;
    bool created;
};

CJPEGDecoder::CJPEGDecoder(const u8* data, s32 length) : fState(std::make_unique<SState>())
{
    std::memset(fState.get(), 0, sizeof(SState));
    fState->data = data;
    fState->length = length;
    fState->cinfo.err = jpeg_std_error(&fState->err.pub);
    fState->err.pub.error_exit = ErrorExit;
    fState->err.pub.output_message = OutputMessage;
}

CJPEGDecoder::~CJPEGDecoder()
{
    if (fState->created)
        jpeg_destroy_decompress(&fState->cinfo);
}

u8 CJPEGDecoder::DitherComponent(u8 value, u8* carried, u8* term)
{
    const int v = value + *carried + *term;
    u8 result;
    u8 error;
    if (v > 255)
    {
        result = 31;
        error = 3;
    }
    else
    {
        result = static_cast<u8>(v / 8);
        error = static_cast<u8>((v % 8) / 2);
    }
    *carried = error;
    *term = error;
    return result;
}

std::unique_ptr<CABCBitmap> CJPEGDecoder::DecodeTo8Bit(const CBitmapDest* dest)
{
    std::unique_ptr<CABCBitmap> bitmap;
    if (!RunTo8Bit(dest, &bitmap))
        throw XBadFormat();
    return bitmap;
}

std::unique_ptr<CABCBitmap> CJPEGDecoder::DecodeToDirectPixel(u8 depth)
{
    std::unique_ptr<CABCBitmap> bitmap;
    if (!RunToDirectPixel(depth, &bitmap))
        throw XBadFormat();
    return bitmap;
}

// Between the setjmp and the last library call below, no object with a
// destructor is alive in these frames; *out is the caller's. A jump back
// returns false at once, reading no local.
bool CJPEGDecoder::RunTo8Bit(const CBitmapDest* dest, std::unique_ptr<CABCBitmap>* out)
{
    SState& s = *fState;
    const NSPlatform::CColorTable* table = dest->GetColorTable();
    const auto& map = dest->GetJPEGColorMap();
    if (!table || !map[0] || !map[1] || !map[2])
        return false;
    if (setjmp(s.err.jump))
        return false;
    jpeg_create_decompress(&s.cinfo);
    s.created = true;
    jpeg_memory_src(&s.cinfo, s.data, s.length);
    jpeg_read_header(&s.cinfo, TRUE);
    if (s.cinfo.image_width < 1 || s.cinfo.image_width > JDIMENSION(kMaxBitmapHeight) ||
        s.cinfo.image_height < 1 || s.cinfo.image_height > JDIMENSION(kMaxBitmapHeight))
        return false;
    s.cinfo.out_color_space = JCS_RGB;
    s.cinfo.quantize_colors = TRUE;
    s.cinfo.two_pass_quantize = TRUE;
    s.cinfo.dither_mode = JDITHER_FS;
    // The library only reads an external colour map.
    for (int c = 0; c < 3; ++c)
        s.colorMap[c] = const_cast<JSAMPROW>(map[c]);
    s.cinfo.colormap = s.colorMap;
    s.cinfo.actual_number_of_colors = 256;
    *out = std::make_unique<CBitmap8>(static_cast<s16>(s.cinfo.image_width),
                                      static_cast<s16>(s.cinfo.image_height), *table);
    u8* pixels = (*out)->OpenEdit();
    const u16 rowBytes = (*out)->GetRowBytes();
    jpeg_start_decompress(&s.cinfo);
    if (s.cinfo.output_width != s.cinfo.image_width ||
        s.cinfo.output_height != s.cinfo.image_height || s.cinfo.output_components != 1)
        return false;
    while (s.cinfo.output_scanline < s.cinfo.output_height)
    {
        JSAMPROW row = pixels + std::size_t(s.cinfo.output_scanline) * rowBytes;
        jpeg_read_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&s.cinfo);
    (*out)->CloseEdit(&pixels);
    return s.err.pub.num_warnings == 0;
}

bool CJPEGDecoder::RunToDirectPixel(u8 depth, std::unique_ptr<CABCBitmap>* out)
{
    SState& s = *fState;
    if (depth != 16 && depth != 32)
        return false;
    if (setjmp(s.err.jump))
        return false;
    jpeg_create_decompress(&s.cinfo);
    s.created = true;
    jpeg_memory_src(&s.cinfo, s.data, s.length);
    jpeg_read_header(&s.cinfo, TRUE);
    const JDIMENSION maxWidth = depth == 16 ? kMaxDitheredRowPixels : kMaxBitmapRowPixels;
    if (s.cinfo.image_width < 1 || s.cinfo.image_width > maxWidth || s.cinfo.image_height < 1 ||
        s.cinfo.image_height > JDIMENSION(kMaxBitmapHeight))
        return false;
    s.cinfo.out_color_space = JCS_RGB;
    *out = CBitmapUtils::CreateDirectPixelBitmap(static_cast<s16>(s.cinfo.image_width),
                                                 static_cast<s16>(s.cinfo.image_height), depth);
    u8* pixels = (*out)->OpenEdit();
    const u16 rowBytes = (*out)->GetRowBytes();
    jpeg_start_decompress(&s.cinfo);
    const JDIMENSION width = s.cinfo.output_width;
    if (width != s.cinfo.image_width || s.cinfo.output_height != s.cinfo.image_height ||
        s.cinfo.output_components != 3)
        return false;

    constexpr std::size_t kErrorTerms = kBitmapRowBytes / 2;
    u8 carried[3] = {0, 0, 0};
    if (depth == 16)
        std::memset(gBitmapRow + kErrorTerms, 0, std::size_t(width) * 3);
    JSAMPROW scanline = gBitmapRow;
    while (s.cinfo.output_scanline < s.cinfo.output_height)
    {
        u8* to = pixels + std::size_t(s.cinfo.output_scanline) * rowBytes;
        jpeg_read_scanlines(&s.cinfo, &scanline, 1);
        for (JDIMENSION x = 0; x < width; ++x)
        {
            const u8* rgb = gBitmapRow + 3 * x;
            if (depth == 32)
            {
                to[4 * x] = 0;
                to[4 * x + 1] = rgb[0];
                to[4 * x + 2] = rgb[1];
                to[4 * x + 3] = rgb[2];
                continue;
            }
            u8* terms = gBitmapRow + kErrorTerms + 3 * x;
            const u16 red = DitherComponent(rgb[0], &carried[0], &terms[0]);
            const u16 green = DitherComponent(rgb[1], &carried[1], &terms[1]);
            const u16 blue = DitherComponent(rgb[2], &carried[2], &terms[2]);
            const u16 word = static_cast<u16>(red * 1024 + green * 32 + blue);
            std::memcpy(to + 2 * x, &word, 2);
        }
    }
    jpeg_finish_decompress(&s.cinfo);
    (*out)->CloseEdit(&pixels);
    return s.err.pub.num_warnings == 0;
}

} // namespace NSVostrane
