/*
 * Reads resources from the running application's own resource file. Both overloads go through
 * File(), which looks the application up on each call, so no reference is kept here and the file
 * may be opened after the application object is made.
 */
#include "Vostrane/Core/app/ApplicationResources.h"

#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/support/Exceptions.h"

namespace NSVostrane
{

namespace
{
const COpenResourceFile& File()
{
    const CLowLevelApplication* application = CLowLevelApplication::Get();
    if (!application || !application->GetResourceFile())
        throw XInternalError();
    return *application->GetResourceFile();
}
} // namespace

std::unique_ptr<CMemoryMedia> ReadApplicationResource(const char* type, s16 id)
{
    return File().Read(type, id);
}

void ReadApplicationResource(const char* type, s16 id, u8* buffer, s32* count, s32 maxCount)
{
    File().Read(type, id, buffer, count, maxCount);
}

} // namespace NSVostrane
