#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/W_Base.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Format_11
{
// Writes section 0x4d (layout at R_ParamData): WrBegin, WrContext, per
// module WrModule then WrParam per setting, WrEnd. The setting count is
// always declared as 9, the patches' number of settings. At most 255
// modules and 127 parameters.
//
// The writer refuses (XMStreamOverflow, as W_Base) whatever its reader would
// not read back as written: a module before the context, a setting whose
// value count is not its module's parameter count or with a value above
// 127, a tenth setting of a module, and a module or the end while the
// module before has fewer than 9 settings. Nothing of a refused item is
// written.
class W_ParamData : public W_Base
{
public:
    static constexpr std::uint8_t kDeclaredSettings = 9;

    explicit W_ParamData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrContext(NSFile_V7::EContext context);
    void WrModule(std::uint8_t moduleId, std::uint8_t paramCount);
    void WrParam(std::uint8_t settingId, std::span<const std::uint8_t> values);

private:
    // Refuses unless the current module, if any, has all its settings.
    void CheckModuleComplete() const;

    std::optional<std::uint32_t> fCountPos;
    std::uint32_t fCount = 0;
    // The current module's parameter count, none before the first module.
    std::optional<std::uint8_t> fParams;
    std::uint32_t fSettings = 0;
};
} // namespace Format_11
