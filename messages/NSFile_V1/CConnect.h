#pragma once

namespace NSFile_V1
{
// An input connection of the first document generation: source module
// (0 none), source connector and colour.
class CConnect
{
public:
    unsigned char fModule = 0;
    unsigned char fConnector = 0;
    unsigned char fColor = 0;

    constexpr bool IsValid() const { return fModule != 0; }
};
} // namespace NSFile_V1
