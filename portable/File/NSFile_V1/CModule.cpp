/*
 * Gives checked access to one module's settings, parameters and inputs. An index beyond an array
 * never reaches it: setters drop the value and getters return a file-level constant. CModuleMap, a
 * friend, fills most fields directly when reading, so these limits hold only for values that come
 * through the setters.
 */
#include "portable/File/NSFile_V1/CModule.h"

#include "portable/File/NSFile_V1/Limits.h"

#include <algorithm>

namespace NSFile_V1
{
namespace
{
const CParam kNoParam{};
const CBitParam kNoBitParam{};
const CConnect kNoInput{};
} // namespace

void CModule::SetType(int type)
{
    fType = LimitByte(type, 0, 127);
}

void CModule::SetName(const std::string& name)
{
    // Zeroing all 17 bytes before copying at most 16 keeps the name terminated and free of remains
    // of a longer one.
    fName.fill(0);
    std::copy_n(name.begin(), std::min(name.size(), kNameLength), fName.begin());
}

void CModule::SetRow(int row)
{
    fRow = LimitByte(row, 0, 127);
}

void CModule::SetColumn(int column)
{
    fColumn = LimitByte(column, 0, 127);
}

unsigned char CModule::GetParamValue(std::size_t index) const
{
    return index < kNumberOfParams ? fParams[index].fValue : 0;
}

const CParam& CModule::GetParam(std::size_t index) const
{
    return index < kNumberOfParams ? fParams[index] : kNoParam;
}

void CModule::SetParamValue(std::size_t index, int value)
{
    if (index < kNumberOfParams)
    {
        // Only the value changes; morph group and amount are set through SetMorph.
        fParams[index].fValue = LimitByte(value, 0, 127);
    }
}

const CBitParam& CModule::GetBitParam(std::size_t index) const
{
    return index < kNumberOfBitParams ? fBitParams[index] : kNoBitParam;
}

void CModule::SetBitParamValue(std::size_t index, int value)
{
    if (index < kNumberOfBitParams)
    {
        fBitParams[index].fValue = value != 0 ? 1 : 0;
    }
}

const CConnect& CModule::GetInput(std::size_t index) const
{
    return index < kNumberOfInputs ? fInputs[index] : kNoInput;
}

void CModule::SetInputModule(std::size_t index, int module)
{
    if (index < kNumberOfInputs)
    {
        fInputs[index].fModule = LimitByte(module, 0, 44);
    }
}

void CModule::SetInputHole(std::size_t index, int connector)
{
    if (index < kNumberOfInputs)
    {
        fInputs[index].fConnector = LimitByte(connector, 0, 127);
    }
}

void CModule::SetInputColor(std::size_t index, int color)
{
    if (index < kNumberOfInputs)
    {
        fInputs[index].fColor = LimitByte(color, 0, 127);
    }
}

void CModule::SetMorph(const CMorphSpec& spec)
{
    if (spec.fParam < kNumberOfParams)
    {
        // An unsigned group needs only the upper limit: 7 becomes 4, which the morph map treats as
        // no morph. The amount is copied unchanged.
        fParams[spec.fParam].fMorphGroup = std::min<unsigned char>(spec.fMorphGroup, 4);
        fParams[spec.fParam].fMorphAmount = spec.fAmount;
    }
}
} // namespace NSFile_V1
