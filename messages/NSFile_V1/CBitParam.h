#pragma once

namespace NSFile_V1
{
// A two-state parameter of the first document generation: 0, 1 or 255 (none).
class CBitParam
{
public:
    unsigned char fValue = 255;

    constexpr bool IsValid() const { return fValue < 2; }
};
} // namespace NSFile_V1
