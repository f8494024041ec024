#pragma once

// A module type for tests that need a builder but not a catalogue type: no
// record, no parameters, a panel 8 units high without replace button and
// name bar. Its modules and panels are plain CModule and CPanel objects.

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
        SetHeight(kHeight);
        SetReplaceButton(false);
        SetNameBar(false);
    }

    std::unique_ptr<CModule> BuildModule() const override
    {
        return std::make_unique<CModule>(*this);
    }
    std::unique_ptr<CPanel> BuildPanel() const override
    {
        return std::make_unique<CPanel>(nullptr, *this, 0, 0);
    }
};

} // namespace NSTestSupport
