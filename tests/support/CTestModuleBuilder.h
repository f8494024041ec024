#pragma once

// A module type for tests that need a builder but not the catalogue's
// builders: without a record it has no parameters; from a record it has the
// record's parameters, defaults and texts. Either way its panel is 8 units
// high, without replace button and name bar, with no items, and its modules
// and panels are plain CModule and CPanel objects.

#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"

#include <memory>

namespace NSTestSupport
{

class CTestModuleBuilder : public CBuildModule
{
public:
    static constexpr NSVostrane::u8 kHeight = 8;

    CTestModuleBuilder()
    {
        SetParamCount(0);
        Shape();
    }
    // The record must outlive the builder.
    explicit CTestModuleBuilder(SModuleInfo const& info) : CBuildModule(info) { Shape(); }

    std::unique_ptr<CModule> BuildModule() const override
    {
        return std::make_unique<CModule>(*this);
    }
    std::unique_ptr<CPanel> BuildPanel() const override
    {
        return std::make_unique<CPanel>(nullptr, *this, 0, 0);
    }

private:
    void Shape()
    {
        SetHeight(kHeight);
        SetReplaceButton(false);
        SetNameBar(false);
    }
};

} // namespace NSTestSupport
