#pragma once

namespace NSFile_V1
{
// A parameter of a module of the first document generation (module 0 none).
class CParamSpec_1
{
public:
    unsigned char fModule = 0;
    unsigned char fParam = 0;

    constexpr bool IsValid() const { return fModule != 0; }
};
} // namespace NSFile_V1
