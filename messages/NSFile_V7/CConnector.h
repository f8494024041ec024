#pragma once

namespace NSFile_V7
{
// One connector of one module: an input or an output.
class CConnector
{
public:
    unsigned char fModuleId = 0;
    unsigned char fConnector = 0;
    bool fIsOutput = false;

    constexpr CConnector() = default;
    constexpr CConnector(unsigned char moduleId, unsigned char connector, bool isOutput)
        : fModuleId(moduleId), fConnector(connector), fIsOutput(isOutput)
    {
    }

    friend constexpr bool operator==(const CConnector&, const CConnector&) = default;
};
} // namespace NSFile_V7
