#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

namespace NSVostrane
{

class CMemoryMedia;

// A copy of the resource of the type and id from the application's own
// resource file, as a new memory media (position 0) that the caller owns.
// XNotFound for a missing resource (the resource file's exceptions pass on);
// XInternalError when there is no application object.
std::unique_ptr<CMemoryMedia> ReadApplicationResource(const char* type, s16 id);
// Copies at most maxCount bytes of that resource into the buffer; *count is
// the number copied. The same exceptions.
void ReadApplicationResource(const char* type, s16 id, u8* buffer, s32* count, s32 maxCount);

} // namespace NSVostrane
