#pragma once

#include <stdexcept>
#include <string>

namespace NSPlatform
{
// The USB system itself cannot be used (its library does not start).
class XUsbTransportError : public std::runtime_error
{
public:
    explicit XUsbTransportError(const std::string& detail) : std::runtime_error("USB: " + detail) {}
};
} // namespace NSPlatform
