#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_MorphMapData.h"
#include "portable/File/Format_11/W_MorphMapData.h"

namespace Format_11
{
// Copies the morph map: a morph goes with a module of a removed type, a
// morph-removal task or a removed parameter; otherwise its amount is
// rescaled, its parameter renumbered and its group (0..7; none stays none)
// moved as the filter says.
class CStreamParser::CpyMorphMapData final : public CSectionCopier<R_MorphMapData, W_MorphMapData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdVariation(std::uint8_t settingId) override;
    void RdMorph(const SMorph& morph) override;

    std::uint8_t fSetting = 0;
};
} // namespace Format_11
