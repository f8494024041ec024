#pragma once

namespace NSFile_V7
{
// The morph of one parameter in a version-7 morph map: its morph group (0 to
// 3 on the wire) and signed amount.
class CMorphSpec
{
public:
    unsigned char fMorphGroup = 0;
    signed char fAmount = 0;

    friend constexpr bool operator==(const CMorphSpec&, const CMorphSpec&) = default;
};
} // namespace NSFile_V7
