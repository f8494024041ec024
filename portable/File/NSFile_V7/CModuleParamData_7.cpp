/*
 * Packs the parameter values of one area's modules into a chunk whose field widths depend on each
 * module's type. Both directions build a CParamLayout from the type and derive each width from its
 * maximum, so they agree without any width being stored. A changed count or maximum for a type
 * therefore changes how existing chunks are read.
 */
#include "portable/File/NSFile_V7/CModuleParamData_7.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"
#include "portable/File/NSFile_V7/ChunkBits.h"
#include "portable/Modules/ModuleCatalogue.h"

#include <algorithm>

namespace NSFile_V7
{
namespace
{
constexpr unsigned char kTwoValueType = 68;

// How the values of one module type lie in the chunk.
class CParamLayout
{
public:
    // Afterwards a null fInfo can only mean type 68, because an unknown type does not get past the
    // constructor; GetCount and GetMaximum rely on this.
    explicit CParamLayout(unsigned char type)
    {
        if (type != kTwoValueType)
        {
            fInfo = ModuleCatalogue::FindModuleInfo(type);
            if (fInfo == nullptr)
            {
                NSFile_V11::CStreamSizer::ThrowCorrupt();
            }
        }
    }

    std::size_t GetCount() const { return fInfo != nullptr ? fInfo->paramCount : 2; }

    // index below GetCount().
    unsigned char GetMaximum(std::size_t index) const
    {
        if (fInfo != nullptr)
        {
            return fInfo->params[index].maximum;
        }
        return index == 0 ? 127 : 1;
    }

private:
    const SModuleInfo* fInfo = nullptr;
};
} // namespace

unsigned char CModuleParamData_7::CIterator::GetParamValue(std::size_t index) const
{
    const TValues& values = fIt->second.fValues;
    return index < values.size() ? values[index] : 0;
}

void CModuleParamData_7::CIterator::SetParamValue(std::size_t index, unsigned char value)
{
    TValues& values = fIt->second.fValues;
    if (index < values.size())
    {
        values[index] = value;
    }
}

unsigned char CModuleParamData_7::CConstIterator::GetParamValue(std::size_t index) const
{
    const TValues& values = fIt->second.fValues;
    return index < values.size() ? values[index] : 0;
}

// The values are not compared with the type here; WriteStream fits them to the layout.
void CModuleParamData_7::AddParam(unsigned char moduleId, unsigned char type, const TValues& values)
{
    fModules.try_emplace(moduleId, SModule{type, values});
}

// Lets a caller test a type beforehand, as WriteStream fails on one without a layout.
bool CModuleParamData_7::CanHoldType(unsigned type)
{
    return type <= 127 &&
           (type == kTwoValueType || ModuleCatalogue::FindModuleInfo(type) != nullptr);
}

// Shifts until nothing is left: a maximum of 5 gives 2, 1, 0 for shifts of 1, 2, 3, so 3 bits.
unsigned char CModuleParamData_7::GetNrOfBits(unsigned maximum)
{
    unsigned char bits = 1;
    while (bits < 7 && (maximum >> bits) != 0)
    {
        ++bits;
    }
    return bits;
}

void CModuleParamData_7::WriteStream(CBitStream& stream) const
{
    // The modules are collected first because their count precedes them in the chunk. Those
    // without values are skipped before the limit applies, so they take no place among the 127.
    std::vector<TModules::const_iterator> held;
    for (auto it = fModules.begin(); it != fModules.end() && held.size() < kMaxModules; ++it)
    {
        if (!it->second.fValues.empty())
        {
            held.push_back(it);
        }
    }
    stream.PutUByte(kTag);
    PutAreaBit(stream, fContext);
    stream.PutUBits(7, static_cast<unsigned char>(held.size()));
    for (const auto& it : held)
    {
        // An unknown type fails here, when the tag, the count and any earlier modules are already
        // in the stream.
        const CParamLayout layout(it->second.fType);
        stream.PutUBits(7, it->first);
        stream.PutUBits(7, it->second.fType);
        const TValues& values = it->second.fValues;
        for (std::size_t i = 0; i < layout.GetCount(); ++i)
        {
            const unsigned char maximum = layout.GetMaximum(i);
            const unsigned char value = i < values.size() ? values[i] : 0;
            stream.PutUBits(GetNrOfBits(maximum), std::min(value, maximum));
        }
    }
    EndChunk(stream);
}

void CModuleParamData_7::ReadStream(CBitStream& stream)
{
    NSFile_V11::CStreamSizer::ReadTag(stream, kTag);
    fContext = GetAreaBit(stream);
    const unsigned count = stream.GetUBits(7);
    for (unsigned m = 0; m < count; ++m)
    {
        const unsigned char id = stream.GetUBits(7);
        const unsigned char type = stream.GetUBits(7);
        // The type has to be read before the layout, which tells how many bits follow for this
        // module.
        const CParamLayout layout(type);
        SModule module{type, TValues(layout.GetCount(), 0)};
        for (std::size_t i = 0; i < layout.GetCount(); ++i)
        {
            module.fValues[i] = stream.GetUBits(GetNrOfBits(layout.GetMaximum(i)));
        }
        // If an id occurs twice in the chunk, the later module wins, unlike with AddParam.
        fModules[id] = std::move(module);
    }
}
} // namespace NSFile_V7
