#pragma once

#include "messages/NSFile_V1/CBitParam.h"
#include "messages/NSFile_V1/CConnect.h"
#include "messages/NSFile_V1/CMorphSpec.h"
#include "messages/NSFile_V1/CParam.h"

#include <array>
#include <cstddef>
#include <string>

namespace NSFile_V1
{
// One module place of a version-1 patch: type (0 marks an empty place), a
// name of at most 16 characters, grid row and column, 19 parameters, 32
// on/off parameters and 10 inputs. Setters limit their values and ignore
// indexes beyond the arrays; getters answer a shared empty item (or 0) for
// them.
class CModule
{
public:
    static constexpr std::size_t kNameLength = 16;
    static constexpr std::size_t kNumberOfParams = 19;
    static constexpr std::size_t kNumberOfBitParams = 32;
    static constexpr std::size_t kNumberOfInputs = 10;

    struct SParTraits;
    struct SBitParTraits;
    struct SInputTraits;

    bool IsValid() const { return fType != 0; }
    unsigned char GetType() const { return fType; }
    std::string GetName() const { return std::string(fName.data()); }
    unsigned char GetRow() const { return fRow; }
    unsigned char GetColumn() const { return fColumn; }

    // Limit 0..127.
    void SetType(int type);
    // Keeps the first 16 characters.
    void SetName(const std::string& name);
    void SetRow(int row);
    void SetColumn(int column);

    // 0 for an index above 18.
    unsigned char GetParamValue(std::size_t index) const;
    const CParam& GetParam(std::size_t index) const;
    // For the conversions, which change fixed parameters in place: an index
    // above 18 throws std::out_of_range.
    CParam& GetParamAt(std::size_t index) { return fParams.at(index); }
    // Limit 0..127; the morph stays.
    void SetParamValue(std::size_t index, int value);
    const CBitParam& GetBitParam(std::size_t index) const;
    // Stores 1 for non-zero.
    void SetBitParamValue(std::size_t index, int value);

    const CConnect& GetInput(std::size_t index) const;
    // Limit 0..44 (a module place; 0 disconnects).
    void SetInputModule(std::size_t index, int module);
    // Limit 0..127.
    void SetInputHole(std::size_t index, int connector);
    void SetInputColor(std::size_t index, int color);

    // When the morph's parameter is at most 18: that parameter's morph group
    // (limit 0..4) and amount.
    void SetMorph(const CMorphSpec& spec);

private:
    friend class CModuleMap;

    unsigned char fType = 0;
    std::array<char, kNameLength + 1> fName{};
    unsigned char fRow = 0;
    unsigned char fColumn = 0;
    std::array<CParam, kNumberOfParams> fParams{};
    std::array<CBitParam, kNumberOfBitParams> fBitParams{};
    std::array<CConnect, kNumberOfInputs> fInputs{};
};

struct CModule::SParTraits
{
    using TContainer = CModule;
    using TItem = CParam;
    static constexpr std::size_t kCount = kNumberOfParams;
    static const CParam& Get(const CModule& module, std::size_t i) { return module.fParams[i]; }
};

struct CModule::SBitParTraits
{
    using TContainer = CModule;
    using TItem = CBitParam;
    static constexpr std::size_t kCount = kNumberOfBitParams;
    static const CBitParam& Get(const CModule& module, std::size_t i)
    {
        return module.fBitParams[i];
    }
};

struct CModule::SInputTraits
{
    using TContainer = CModule;
    using TItem = CConnect;
    static constexpr std::size_t kCount = kNumberOfInputs;
    static const CConnect& Get(const CModule& module, std::size_t i) { return module.fInputs[i]; }
};
} // namespace NSFile_V1
