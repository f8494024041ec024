#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <cstdio>
#include <jpeglib.h>

namespace NSVostrane
{

// Makes the decompressor read the JPEG data from memory. The record is
// allocated from the decompressor's permanent pool (freed when it is
// destroyed); the data is the caller's and must outlive the decoding. The
// whole data is offered once; past its end the source warns (a library
// warning) and supplies an end-of-image marker, so that a truncated image
// ends instead of being read again from its start. Empty data is a library
// error.
void jpeg_memory_src(j_decompress_ptr cinfo, const u8* data, s32 length);

} // namespace NSVostrane
