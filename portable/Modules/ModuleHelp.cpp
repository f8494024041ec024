/*
 * Turns a module type byte into a help page name through the factory's builder, or into a numeric
 * help id by arithmetic alone.
 */
#include "portable/Modules/ModuleHelp.h"

#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModuleFactory.h"

namespace Utils
{

std::string GetHelpURLForModule(unsigned char type)
{
    CBuildModule const* builder = nullptr;
    if (type != 0 && CModuleFactory::gFactory != nullptr)
        builder = CModuleFactory::gFactory->GetModuleBuilder(type);
    if (builder == nullptr)
        return "error.htm";
    return "zvq5_ref_-_" + builder->GetName() + ".htm";
}

long GetContextHelpIDForModule(unsigned char type)
{
    // Ids lie 100 apart: type 1 gives 1100 and type 255 gives 26500.
    return long{type} * 100 + 1000;
}

long GetContextHelpIDForParameter(unsigned char type, unsigned char /*parameter*/)
{
    return GetContextHelpIDForModule(type);
}

} // namespace Utils
