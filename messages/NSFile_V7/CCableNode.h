#pragma once

#include "messages/NSFile_V7/CConnector.h"

#include <cstdint>

namespace NSFile_V7
{
// A connector with a 32-bit value, kept for converting older documents.
class CCableNode
{
public:
    CConnector fConnector;
    std::int32_t fValue = 0;
};
} // namespace NSFile_V7
