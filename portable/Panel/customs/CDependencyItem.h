#pragma once

#include <cstdint>

class CPnlControl;

// One value a custom item depends on: a parameter or a part selector of its
// module, by number. A plain value.
class CDependencyItem
{
public:
    enum EDependencyType : std::int32_t
    {
        kParameter = 0,
        kPartSelector = 1
    };

    CDependencyItem(EDependencyType type, std::int32_t number) : fNumber(number), fType(type) {}
    // A parameter dependency on the control's parameter.
    explicit CDependencyItem(CPnlControl const& control);

    friend bool operator==(CDependencyItem const&, CDependencyItem const&) = default;

    std::int32_t fNumber;
    EDependencyType fType;
};
