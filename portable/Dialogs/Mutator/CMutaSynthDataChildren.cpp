// The mutator's settings: their ranges, the Link and eligibility.

#include "portable/Dialogs/Mutator/CMutaSynthData.h"
#include "portable/Dialogs/Mutator/MutaContexts.h"
#include "portable/Dialogs/Mutator/MutaParamClasses.h"
#include "portable/Modules/CModule.h"

#include <cmath>

namespace
{
constexpr double kMaxRange = 0.5;

// value within [0, top]; not a number gives 0.
double Limit(double value, double top)
{
    // Written negated so that NaN, which fails every ordered comparison, also becomes 0 instead of
    // reaching a setting.
    if (!(value >= 0.0))
        return 0.0;
    return value > top ? top : value;
}

} // namespace

// ---- Settings

void CMutaSynthData::SetMutationRange(double range)
{
    fMutationRange = Limit(range, kMaxRange);
}

void CMutaSynthData::SetMutationProbability(double probability)
{
    fMutationProbability = Limit(probability, 1.0);
}

void CMutaSynthData::SetCrossoverProbability(double probability)
{
    fCrossoverProbability = Limit(probability, 1.0);
}

void CMutaSynthData::SetMutationProbFromRange()
{
    // A falling line between square roots: range 0.49 has root 0.7, giving 0.22 and probability
    // 0.0484. Ranges below 0.0289 come out above 1 and the setter holds them at 1.
    const double root = (std::sqrt(fMutationRange) - 0.7) / 0.53 * -0.78 + 0.22;
    SetMutationProbability(root * root);
}

void CMutaSynthData::SetMutationRangeFromProb()
{
    // The same line solved for the range: 0.0484 gives 0.49 back, while probability 0 gives about
    // 0.72, held at 0.5.
    const double root = (std::sqrt(fMutationProbability) - 0.22) / 0.78 * -0.53 + 0.7;
    SetMutationRange(root * root);
}

bool CMutaSynthData::IsEnabled(CModule const* module, std::uint8_t param) const
{
    if (module == nullptr)
        return false;
    return MutaParamClasses::IsEnabled(module->GetType(), MutaParamTypeOf(*module, param),
                                       module->IsLocked(), fLockMask, fSoloMask);
}
