#include "portable/File/NSFile_V11/CModuleParamData_11.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <algorithm>

namespace NSFile_V11
{
CModuleParamData_11::CModuleIdIterator& CModuleParamData_11::CModuleIdIterator::operator++()
{
    ++fIt;
    return *this;
}

CModuleParamData_11::CModuleIdIterator& CModuleParamData_11::CModuleIdIterator::operator--()
{
    fIt = fIt == fMap->begin() ? fMap->end() : std::prev(fIt);
    return *this;
}

CModuleParamData_11::CParamSettingIdIterator&
CModuleParamData_11::CParamSettingIdIterator::operator++()
{
    ++fIndex;
    return *this;
}

CModuleParamData_11::CParamSettingIdIterator&
CModuleParamData_11::CParamSettingIdIterator::operator--()
{
    fIndex = fIndex == 0 ? fIds->size() : fIndex - 1;
    return *this;
}

std::uint8_t CModuleParamData_11::GetNumberOfModules() const
{
    return static_cast<std::uint8_t>(fParamCounts.size());
}

std::uint8_t CModuleParamData_11::GetNumberOfParamSettings() const
{
    return static_cast<std::uint8_t>(fSettingIds.size());
}

bool CModuleParamData_11::DoesModuleExist(std::uint8_t module) const
{
    return fParamCounts.contains(module);
}

bool CModuleParamData_11::DoesParamSettingExist(std::uint8_t setting) const
{
    return std::find(fSettingIds.begin(), fSettingIds.end(), setting) != fSettingIds.end();
}

bool CModuleParamData_11::DoesParamSettingExistInModule(std::uint8_t module,
                                                        std::uint8_t setting) const
{
    return FindList(module, setting) != nullptr;
}

std::uint8_t CModuleParamData_11::GetNumberOfParameters(std::uint8_t module) const
{
    const auto found = fParamCounts.find(module);
    return found == fParamCounts.end() ? 0 : found->second;
}

CModuleParamData_11::TValues* CModuleParamData_11::FindList(std::uint8_t module,
                                                            std::uint8_t setting)
{
    const auto lists = fValues.find(module);
    if (lists == fValues.end())
    {
        return nullptr;
    }
    const auto list = lists->second.find(setting);
    return list == lists->second.end() ? nullptr : &list->second;
}

const CModuleParamData_11::TValues* CModuleParamData_11::FindList(std::uint8_t module,
                                                                  std::uint8_t setting) const
{
    return const_cast<CModuleParamData_11*>(this)->FindList(module, setting);
}

void CModuleParamData_11::AddModule(std::uint8_t module, std::uint8_t count)
{
    fParamCounts.emplace(module, count);
    for (const std::uint8_t setting : fSettingIds)
    {
        AddParamSettingToModule(module, setting);
    }
}

void CModuleParamData_11::AddParamSetting(std::uint8_t setting)
{
    fSettingIds.push_back(setting);
    for (const auto& [module, count] : fParamCounts)
    {
        AddParamSettingToModule(module, setting);
    }
}

void CModuleParamData_11::AddParamSettingToModule(std::uint8_t module, std::uint8_t setting)
{
    fValues[module].try_emplace(setting, GetNumberOfParameters(module), std::uint8_t(0));
}

void CModuleParamData_11::SetParamValue(std::uint8_t module, std::uint8_t setting,
                                        std::uint8_t index, std::uint8_t value)
{
    TValues* list = FindList(module, setting);
    if (list != nullptr && index < GetNumberOfParameters(module) && index < list->size())
    {
        (*list)[index] = value;
    }
}

std::uint8_t CModuleParamData_11::GetParamValue(std::uint8_t module, std::uint8_t setting,
                                                std::uint8_t index) const
{
    const TValues* list = FindList(module, setting);
    if (list == nullptr || index >= GetNumberOfParameters(module) || index >= list->size())
    {
        return 0;
    }
    return (*list)[index];
}

void CModuleParamData_11::AddParam(std::uint8_t module, std::uint8_t index, std::uint8_t value)
{
    const auto count = fParamCounts.find(module);
    if (count == fParamCounts.end())
    {
        return;
    }
    ++count->second;
    for (auto& [setting, list] : fValues[module])
    {
        const std::size_t at = std::min<std::size_t>(index, list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), value);
    }
}

void CModuleParamData_11::RemoveParam(std::uint8_t module, std::uint8_t index)
{
    const auto count = fParamCounts.find(module);
    if (count == fParamCounts.end() || index >= count->second)
    {
        return;
    }
    --count->second;
    for (auto& [setting, list] : fValues[module])
    {
        if (index < list.size())
        {
            list.erase(list.begin() + index);
        }
    }
}

void CModuleParamData_11::RemoveParamSetting(std::uint8_t setting)
{
    const auto found = std::find(fSettingIds.begin(), fSettingIds.end(), setting);
    if (found == fSettingIds.end())
    {
        return;
    }
    fSettingIds.erase(found);
    for (auto& [module, lists] : fValues)
    {
        lists.erase(setting);
    }
}

void CModuleParamData_11::RemoveParamSettingFromModule(std::uint8_t module, std::uint8_t setting)
{
    const auto lists = fValues.find(module);
    if (lists != fValues.end())
    {
        lists->second.erase(setting);
    }
}

void CModuleParamData_11::RemoveModule(std::uint8_t module)
{
    fParamCounts.erase(module);
    fValues.erase(module);
}

void CModuleParamData_11::Dispose()
{
    fSettingIds.clear();
    fParamCounts.clear();
    fValues.clear();
}

void CModuleParamData_11::WriteStream(CBitStream& stream) const
{
    CStreamSizer sizer = CStreamSizer::BeginWrite(stream, kTag);
    stream.PutUBits(2, static_cast<unsigned char>(fContext));
    std::vector<std::uint8_t> modules;
    for (const auto& [module, count] : fParamCounts)
    {
        if (count != 0 && modules.size() < kMaxModules)
        {
            modules.push_back(module);
        }
    }
    const std::size_t settings = std::min(fSettingIds.size(), kMaxSettings);
    stream.PutUBits(8, static_cast<unsigned char>(modules.size()));
    stream.PutUBits(8, static_cast<unsigned char>(settings));
    for (const std::uint8_t module : modules)
    {
        const std::size_t count =
            std::min<std::size_t>(GetNumberOfParameters(module), kMaxParameters);
        stream.PutUBits(8, module);
        stream.PutUBits(7, static_cast<unsigned char>(count));
        for (std::size_t s = 0; s < settings; ++s)
        {
            const std::uint8_t setting = fSettingIds[s];
            stream.PutUBits(8, setting);
            const TValues* list = FindList(module, setting);
            for (std::size_t i = 0; i < count; ++i)
            {
                const bool present = list != nullptr && i < list->size();
                stream.PutUBits(7, present ? (*list)[i] : 0);
            }
        }
    }
    sizer.WriteSizeAtTag();
}

void CModuleParamData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, kTag);
    fContext = static_cast<NSFile_V7::EContext>(CLimit::Clamp(stream.GetUBits(2), 2));
    const unsigned modules = stream.GetUBits(8);
    const unsigned settings = stream.GetUBits(8);
    // A module entry holds its id, its count and one setting id per setting.
    sizer.CheckFits(modules, 15 + 8 * std::uint64_t(settings));
    if (modules == 0)
    {
        // The ids travel inside the module entries only: a chunk without any
        // carries just the number of settings, which are then the patch's
        // variations 0 to n - 1, so that modules added later get their lists.
        for (unsigned s = 0; s < settings; ++s)
        {
            if (!DoesParamSettingExist(static_cast<std::uint8_t>(s)))
            {
                AddParamSetting(static_cast<std::uint8_t>(s));
            }
        }
    }
    for (unsigned m = 0; m < modules; ++m)
    {
        const std::uint8_t module = stream.GetUBits(8);
        const unsigned count = stream.GetUBits(7);
        if (!DoesModuleExist(module))
        {
            AddModule(module, static_cast<std::uint8_t>(count));
        }
        for (unsigned s = 0; s < settings; ++s)
        {
            const std::uint8_t setting = stream.GetUBits(8);
            if (!DoesParamSettingExist(setting))
            {
                AddParamSetting(setting);
            }
            sizer.CheckFits(count, 7);
            for (unsigned i = 0; i < count; ++i)
            {
                SetParamValue(module, setting, static_cast<std::uint8_t>(i), stream.GetUBits(7));
            }
        }
    }
    sizer.VerifySize();
}
} // namespace NSFile_V11
