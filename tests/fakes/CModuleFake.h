#pragma once

// A recording stand-in for the module instance while it is not built: it
// defines what portable/Modules/CModule.h declares. Every parameter name
// set on any module is recorded in order. Call Reset() before each test.

#include <cstdint>
#include <string>
#include <vector>

class CModule;

namespace NSModuleFake
{

struct SParamName
{
    CModule const* fModule = nullptr;
    std::uint8_t fParam = 0;
    std::string fName;

    friend bool operator==(SParamName const&, SParamName const&) = default;
};

extern std::vector<SParamName> gParamNames;

void Reset();

} // namespace NSModuleFake
