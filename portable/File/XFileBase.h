#pragma once

#include "portable/Utility/XDrovakBase.h"

#include <cstdint>
#include <string>

// A failure of a document, a file or a record chunk. The text (fMessage) is
// shown to the user in an alert; the kind tells callers what went wrong.
// Thrown by value, caught by reference.
class XFileBase : public XDrovakBase
{
public:
    enum EFileExeption : std::int32_t
    {
        kGeneral = 0,          // a plain error with a text, or none
        kCannotUse = 1,        // the file cannot be opened, read, written or used
        kCorrupt = 2,          // the contents are corrupt
        kConversionFailed = 3, // a conversion step failed
        kChecksum = 4,         // the CRC word or byte sum does not match
        kUnsupportedVersion = 5
    };

    EFileExeption fKind = kGeneral;

    XFileBase() = default;
    XFileBase(EFileExeption kind, const char* text) : XDrovakBase(text), fKind(kind) {}
    explicit XFileBase(const char* text) : XDrovakBase(text) {}
    explicit XFileBase(const std::string& text) : XDrovakBase(text) {}
    XFileBase(const XFileBase&) = default;
    XFileBase& operator=(const XFileBase&) = default;
    ~XFileBase() override = default;
};
