#pragma once

#include "portable/Modules/CBuildModule.h"

#include <string>

// Binds a text function to one parameter of a module type. Owned by the type's
// builder. Dependency bytes: below 128 a parameter of the same module, 128 + n
// the module's part selector n.
class CBuildModule::CParamTextRegisterABC
{
public:
    virtual ~CParamTextRegisterABC() = default;

    // The display text of a raw value of the parameter. `module` is the module
    // whose values the dependencies read; null for none.
    virtual void GetText(NSVostrane::u8 value, CModule const* module, std::string& text) const = 0;

protected:
    explicit CParamTextRegisterABC(CBuildModule const& builder) : fBuilder(builder) {}

    // The value a dependency byte names: the module's part selector, or its
    // value of the parameter in the focused variation of its panel's patch
    // (variation 0 without a patch). Without a module, as on a new module in
    // no patch: the type's default, part selectors at 0. A number the module
    // or type does not have reads 0.
    NSVostrane::u8 GetDependencyValue(NSVostrane::u8 dependency, CModule const* module) const;

private:
    CBuildModule const& fBuilder; // the owner; outlives the register
};
