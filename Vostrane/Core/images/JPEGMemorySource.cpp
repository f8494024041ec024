/*
 * Feeds libjpeg from a block of memory through a source manager. Installing it leaves the buffer
 * empty, so the library's first read calls for a fill, which hands over the whole block; a later
 * fill supplies only an end marker. The flag set when reading starts tells these two cases apart.
 */
#include "Vostrane/Core/images/JPEGMemorySource.h"

#include <jerror.h>

namespace NSVostrane
{

namespace
{

struct SMemorySource
{
    jpeg_source_mgr pub; // first: the library sees only this part
    const JOCTET* data;
    s32 length;
    bool startOfFile;
};

SMemorySource* Source(j_decompress_ptr cinfo)
{
    // Valid only because pub is the first member, so both pointers have the same address.
    return reinterpret_cast<SMemorySource*>(cinfo->src);
}

const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

extern "C" void init_source(j_decompress_ptr cinfo)
{
    Source(cinfo)->startOfFile = true;
}

extern "C" boolean fill_input_buffer(j_decompress_ptr cinfo)
{
    SMemorySource* src = Source(cinfo);
    if (src->startOfFile && src->length > 0)
    {
        src->pub.next_input_byte = src->data;
        src->pub.bytes_in_buffer = std::size_t(src->length);
    }
    else
    {
        // A fill at the start gets here only when the length is zero or negative. ERREXIT does not
        // return.
        if (src->startOfFile)
            ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        src->pub.next_input_byte = kEndOfImage;
        src->pub.bytes_in_buffer = sizeof kEndOfImage;
    }
    src->startOfFile = false;
    // TRUE says that bytes are available; FALSE would make the library suspend decoding.
    return TRUE;
}

extern "C" void skip_input_data(j_decompress_ptr cinfo, long count)
{
    if (count <= 0)
        return;
    SMemorySource* src = Source(cinfo);
    // With 10 bytes left, a skip of 50 uses up the 10 and drops the other 40.
    if (std::size_t(count) > src->pub.bytes_in_buffer)
    {
        // Past the end: stop there; the next read meets the end marker.
        src->pub.next_input_byte += src->pub.bytes_in_buffer;
        src->pub.bytes_in_buffer = 0;
        fill_input_buffer(cinfo);
        return;
    }
    src->pub.next_input_byte += count;
    src->pub.bytes_in_buffer -= std::size_t(count);
}

extern "C" void term_source(j_decompress_ptr) {}

} // namespace

void jpeg_memory_src(j_decompress_ptr cinfo, const u8* data, s32 length)
{
    // A record from an earlier call is reused, so src must be null or have been set by this
    // function.
    if (!cinfo->src)
        cinfo->src = static_cast<jpeg_source_mgr*>((*cinfo->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sizeof(SMemorySource)));
    SMemorySource* src = Source(cinfo);
    src->data = data;
    src->length = length;
    src->startOfFile = false;
    src->pub.init_source = init_source;
    src->pub.fill_input_buffer = fill_input_buffer;
    src->pub.skip_input_data = skip_input_data;
    src->pub.resync_to_restart = jpeg_resync_to_restart;
    src->pub.term_source = term_source;
    src->pub.bytes_in_buffer = 0;
    src->pub.next_input_byte = nullptr;
}

} // namespace NSVostrane
