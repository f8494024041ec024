#include "gui/Utils.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModuleFactory.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace
{

constexpr NSVostrane::s32 kMaxResourceStringLength = 100;
constexpr std::string_view kPatchExtension = ".vxp";
constexpr std::string_view kPerformanceExtension = ".vxf";

bool IsVelorixChar(char c)
{
    auto const code = static_cast<unsigned char>(c);
    return code >= ' ' && code <= '}';
}

bool IsFileChar(char c)
{
    return c != '\0' && std::string_view(Utils::kFileChars).find(c) != std::string_view::npos;
}

template <typename Keep> bool ReplaceOthersByBlank(std::string& text, Keep keep)
{
    bool replaced = false;
    for (char& c : text)
    {
        if (!keep(c))
        {
            c = ' ';
            replaced = true;
        }
    }
    return replaced;
}

void RemoveTrailing(std::string& name, std::string_view extension)
{
    if (name.ends_with(extension))
        name.erase(name.size() - extension.size());
}

std::string MakeFileName(std::string const& name)
{
    std::string file = name.empty() ? std::string("_") : name;
    Utils::RemoveNonFileChars(file);
    return file;
}

std::string MakeName(NSVostrane::CFileSpec const& file, std::string_view extension)
{
    std::array<char, NSVostrane::CFileSpec::kMaxNameLength + 1> leaf{};
    file.GetFileNameWithExtension(leaf.data());
    std::string name(leaf.data());
    RemoveTrailing(name, extension);
    if (name.size() > Utils::kMaxNameLength)
        name.resize(Utils::kMaxNameLength);
    Utils::RemoveNonVelorixChars(name);
    return name;
}

} // namespace

namespace Utils
{

std::string GetResourceString(long id)
{
    std::string text;
    GetResourceString(id, text);
    return text;
}

void GetResourceString(long id, std::string& text)
{
    std::array<char, kMaxResourceStringLength + 1> buffer{};
    NSVostrane::GetMaxedResourceString(static_cast<NSVostrane::s32>(id), buffer.data(),
                                       kMaxResourceStringLength);
    text = buffer.data();
}

bool RemoveNonVelorixChars(std::string& text)
{
    return ReplaceOthersByBlank(text, IsVelorixChar);
}

bool RemoveNonFileChars(std::string& text)
{
    return ReplaceOthersByBlank(text, IsFileChar);
}

std::string MakeFileNameFromPatchName(std::string const& name)
{
    return MakeFileName(name);
}

std::string MakeFileNameFromPerformanceName(std::string const& name)
{
    return MakeFileName(name);
}

void RemovePatchFileExtension(std::string& name)
{
    RemoveTrailing(name, kPatchExtension);
}

void RemovePerformanceFileExtension(std::string& name)
{
    RemoveTrailing(name, kPerformanceExtension);
}

std::string MakePatchNameFromFileName(NSVostrane::CFileSpec const& file)
{
    return MakeName(file, kPatchExtension);
}

std::string MakePerformanceNameFromFileName(NSVostrane::CFileSpec const& file)
{
    return MakeName(file, kPerformanceExtension);
}

std::string GetHelpURLForModule(unsigned char type)
{
    CBuildModule const* builder = nullptr;
    if (type != 0 && CModuleFactory::gFactory != nullptr)
        builder = CModuleFactory::gFactory->GetModuleBuilder(type);
    if (builder == nullptr)
        return "error.htm";
    return "zvq5_ref_-_" + builder->GetName() + ".htm";
}

long GetContextHelpIDForModule(unsigned char type)
{
    return long{type} * 100 + 1000;
}

long GetContextHelpIDForParameter(unsigned char type, unsigned char /*parameter*/)
{
    return GetContextHelpIDForModule(type);
}

NSVostrane::CLocalPoint GetRectCenter(NSVostrane::CLocalRect const& rect)
{
    return NSVostrane::CLocalPoint(static_cast<NSVostrane::s16>((rect.fLeft + rect.fRight) / 2),
                                   static_cast<NSVostrane::s16>((rect.fTop + rect.fBottom) / 2));
}

std::string IntToStr(long number)
{
    return std::to_string(number);
}

std::string FloatToStr(double number, unsigned char decimals)
{
    int const length = std::snprintf(nullptr, 0, "%.*f", int{decimals}, number);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", int{decimals}, number);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace Utils
