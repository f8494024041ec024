#pragma once

namespace NSFile_V1
{
// A morph assignment of the first document generation: module, parameter,
// morph group (4 none) and signed amount.
class CMorphSpec
{
public:
    unsigned char fModule = 0;
    unsigned char fParam = 0;
    unsigned char fMorphGroup = 4;
    signed char fAmount = 0;

    constexpr bool IsValid() const { return fMorphGroup != 4; }
};
} // namespace NSFile_V1
