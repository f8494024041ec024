#pragma once

#include <string>

// The root of the editor's own failures that carry a text: stream overflow,
// errors the instrument reports, message bytes without a builder, file and
// USB errors. Catchers read the text directly.
class XDrovakBase
{
public:
    std::string fMessage;

    XDrovakBase() = default;
    explicit XDrovakBase(const char* text) : fMessage(text) {}
    explicit XDrovakBase(const std::string& text) : fMessage(text) {}
    XDrovakBase(const XDrovakBase&) = default;
    XDrovakBase& operator=(const XDrovakBase&) = default;
    virtual ~XDrovakBase() = default;
};
