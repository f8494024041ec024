#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// Texts by text id: K * 100000000 + R * 1000 + N names entry N (0..999) of
// resource R (0..65535); K (4 for "VSTR", 5 for "VALR", 6 for "VMNU")
// documents the kind, but the function called decides the resource type.
// The buffers hold size + 1 bytes; the text is cut to size characters and
// terminated. Each returns the buffer; XBase when there is no string manager,
// else the string manager's failures. Main thread only.
namespace NSVostrane
{

// kind = id / 100000000 (8 bits), resource = rest / 1000, entry = rest % 1000.
void SplitID(s32 id, u8* kind, u16* resourceId, u16* entry);

char* GetMaxedResourceString(s32 id, char* buffer, s32 size);
char* GetAlertString(s32 id, char* buffer, s32 size);
char* GetMenuScriptString(s32 id, char* buffer, s32 size);

} // namespace NSVostrane
