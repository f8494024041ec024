/*
 * Stores the modules of a patch, streams them place by place, and copies morphs from a morph map
 * into their parameters. Since the module record carries no morphs, a caller loading a patch needs
 * ReadStream first and SyncWithMorphMap after it, or the morphs are lost.
 */
#include "portable/File/NSFile_V1/CModuleMap.h"

#include "portable/File/NSFile_V1/CMorphMap.h"

#include <algorithm>

namespace NSFile_V1
{
namespace
{
const CModule kNoModule{};
} // namespace

const CModule& CModuleMap::GetModule(std::size_t index) const
{
    return index < kNumberOfModules ? fModules[index] : kNoModule;
}

CModule& CModuleMap::GetModule(std::size_t index)
{
    if (index < kNumberOfModules)
    {
        return fModules[index];
    }
    // Emptied on each call so that nothing written through an earlier reference shows up; that
    // earlier reference sees the reset too.
    fOutside = CModule();
    return fOutside;
}

void CModuleMap::WriteStream(CBitStream& stream) const
{
    for (const CModule& module : fModules)
    {
        // A place takes 1 + 16 + 1 + 1 + 19 + 4 + 20 = 62 bytes, so 45 places make 2790.
        stream.PutUByte(module.fType);
        stream.PutStringFixLength(module.fName.data(), CModule::kNameLength);
        stream.PutUByte(module.fRow);
        stream.PutUByte(module.fColumn);
        for (const CParam& param : module.fParams)
        {
            stream.PutUByte(param.fValue);
        }
        for (const CBitParam& bit : module.fBitParams)
        {
            stream.PutBit(bit.fValue != 0);
        }
        stream.ZeroPadToByteBoundary();
        for (const CConnect& input : module.fInputs)
        {
            stream.PutUByte(input.fModule);
            stream.PutUByte(input.fConnector);
        }
    }
}

void CModuleMap::ReadStream(CBitStream& stream)
{
    for (CModule& module : fModules)
    {
        module.fType = stream.GetUByte();
        const std::string name = stream.GetStringFixLength(CModule::kNameLength);
        module.SetName(name);
        module.fRow = stream.GetUByte();
        module.fColumn = stream.GetUByte();
        for (CParam& param : module.fParams)
        {
            // Resets the morph as well, which the stream does not supply; otherwise one from the
            // previous patch would remain.
            param = CParam{};
            param.fValue = stream.GetUByte();
        }
        for (CBitParam& bit : module.fBitParams)
        {
            bit.fValue = stream.GetBit() ? 1 : 0;
        }
        stream.MoveToByteBoundary();
        for (CConnect& input : module.fInputs)
        {
            // Drops the old colour, which is not streamed either.
            input = CConnect{};
            input.fModule = stream.GetUByte();
            input.fConnector = stream.GetUByte();
        }
    }
}

void CModuleMap::SyncWithMorphMap(const CMorphMap& morphs)
{
    for (std::size_t place = 0; place < CMorphMap::kNumberOfMorphs; ++place)
    {
        const CMorphSpec& spec = morphs.GetMorphSpec(place);
        // Passing on a group of 4 would wipe the morph an earlier place gave the same parameter.
        // Morphs already in the modules are not cleared here, and of two places naming one
        // parameter the later wins.
        if (spec.fMorphGroup != 4)
        {
            // A module number of 45 lands in the scratch module and has no effect.
            GetModule(spec.fModule).SetMorph(spec);
        }
    }
}
} // namespace NSFile_V1
