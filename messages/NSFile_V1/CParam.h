#pragma once

namespace NSFile_V1
{
// A parameter of the first document generation: value 0..127 (255 none),
// morph group 0..3 (4 none) and morph amount.
class CParam
{
public:
    unsigned char fValue = 255;
    unsigned char fMorphGroup = 4;
    signed char fMorphAmount = 0;

    constexpr bool IsValid() const { return fValue <= 127; }
};
} // namespace NSFile_V1
