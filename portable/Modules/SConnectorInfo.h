#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The signal kind and rate of one connector of a module type.
struct SConnectorInfo
{
    // The values are the connectors' colour codes.
    enum class EKind : NSVostrane::u8
    {
        kLogic = 0,
        kAudio = 1,
        kControl = 2,
    };

    EKind kind;
    bool dynamic; // the connector's rate follows the module's bandwidth
};
