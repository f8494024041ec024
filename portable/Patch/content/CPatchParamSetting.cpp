/*
 * Keeps the ids in a vector and walks them by index, tested against the current size, so the
 * vector may reallocate during a walk.
 */
#include "portable/Patch/content/CPatchParamSetting.h"

#include <algorithm>
#include <limits>

CPatchParamSetting::CParamSettingIdIterator&
CPatchParamSetting::CParamSettingIdIterator::operator++()
{
    if (!IsAtEnd())
    {
        ++fPosition;
    }
    return *this;
}

CPatchParamSetting::CParamSettingIdIterator&
CPatchParamSetting::CParamSettingIdIterator::operator--()
{
    const std::size_t end = fSettings->fIds.size();
    // With 3 ids, index 3 steps to 2 and index 0 to 3, the end; a stale index 8 also steps to 2.
    fPosition = (fPosition == 0 || end == 0) ? end : std::min(fPosition, end) - 1;
    return *this;
}

void CPatchParamSetting::RemoveParamSetting(unsigned char id)
{
    std::erase(fIds, id);
}

bool CPatchParamSetting::DoesParamSettingExist(unsigned char id) const
{
    return std::find(fIds.begin(), fIds.end(), id) != fIds.end();
}

unsigned char CPatchParamSetting::GetNumberOfParamSettings() const
{
    constexpr std::size_t kMax = std::numeric_limits<unsigned char>::max();
    // Limited before the cast, since 256 ids would otherwise count as 0.
    return static_cast<unsigned char>(std::min(fIds.size(), kMax));
}
