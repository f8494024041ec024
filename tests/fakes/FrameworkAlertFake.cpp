/*
 * Records an alert request first and settles the outcome second, so a call that throws on a zero
 * answer is recorded too; nothing here clears gShown between tests.
 */
#include "tests/fakes/FrameworkAlertFake.h"

#include "Vostrane/Core/Exceptions.h"
#include "Vostrane/Core/FrameworkAlert.h"
#include "platform/resources/CResourceManager.h"

namespace NSFrameworkAlertFake
{

std::vector<SShown> gShown;
std::int16_t gAnswer = 1;

} // namespace NSFrameworkAlertFake

namespace NSVostrane
{

s16 ShowFrameworkAlert(const SFrameworkAlertRequest& request)
{
    NSFrameworkAlertFake::gShown.push_back({request, NSPlatform::CResourceManager::Current()});
    if (NSFrameworkAlertFake::gAnswer == 0)
        throw XBase();
    return NSFrameworkAlertFake::gAnswer;
}

} // namespace NSVostrane
