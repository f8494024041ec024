#pragma once

namespace NSFile_V1
{
// The sustain pedal mode of the older instrument generation's patch settings.
enum EPedalMode : unsigned char
{
    kPedalMode0 = 0,
    kPedalMode1 = 1
};
} // namespace NSFile_V1
