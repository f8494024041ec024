#pragma once

#include <stdexcept>
#include <string>

namespace NSPlatform
{
// The USB system itself cannot be used (its library does not start).
class XUsbError : public std::runtime_error
{
public:
    explicit XUsbError(const std::string& detail) : std::runtime_error("USB: " + detail) {}
};
} // namespace NSPlatform
