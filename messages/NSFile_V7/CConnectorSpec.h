#pragma once

#include "messages/NSFile_V7/CConnector.h"
#include "messages/NSFile_V7/ECableColor.h"

namespace NSFile_V7
{
// A connector with the colour of the cable at it (version-7 documents).
// Equal when the connectors are equal; the colour is ignored.
class CConnectorSpec
{
public:
    CConnector fConnector;
    ECableColor fColor = kCableColor0;

    constexpr CConnectorSpec() = default;
    constexpr explicit CConnectorSpec(const CConnector& connector) : fConnector(connector) {}
    constexpr CConnectorSpec(const CConnector& connector, ECableColor color)
        : fConnector(connector), fColor(color)
    {
    }
    constexpr CConnectorSpec(unsigned char moduleId, unsigned char connector, bool isOutput,
                             ECableColor color)
        : fConnector(moduleId, connector, isOutput), fColor(color)
    {
    }

    friend constexpr bool operator==(const CConnectorSpec& a, const CConnectorSpec& b)
    {
        return a.fConnector == b.fConnector;
    }
};
} // namespace NSFile_V7
