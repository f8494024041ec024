#pragma once

namespace NSFile_V1
{
// The portamento mode of the older instrument generation's patch settings.
enum EPortamentoMode : unsigned char
{
    kPortamentoMode0 = 0,
    kPortamentoMode1 = 1
};
} // namespace NSFile_V1
