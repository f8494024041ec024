/*
 * Gives CModule a constructor, a destructor and a SetParamName that appends to a global list
 * instead of storing the name in the module.
 */
#include "tests/fakes/CModuleFake.h"

#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"

namespace NSModuleFake
{

std::vector<SParamName> gParamNames;

void Reset()
{
    gParamNames.clear();
}

} // namespace NSModuleFake

void CModule::SetParamName(NSVostrane::u8 param, std::string const& name)
{
    NSModuleFake::gParamNames.push_back(NSModuleFake::SParamName{this, param, name});
}

// The builder is kept by address, so it must outlive any use of fBuilder.
CModule::CModule(CBuildModule const& builder) : fBuilder(&builder) {}

CModule::~CModule() = default;
