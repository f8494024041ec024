// The version-11 position stream: a patch or performance body copied section
// by section through a filter whose tasks the input registers. The input: a
// flags byte (bit 0 a performance, bits 1 to 3 the output's size), the
// length of the task script, the script, then the body.
//
// A task the filter's tables cannot hold is refused at registration, as
// documented; the copy itself throws nothing, succeeds exactly when it names
// no failing section, and what it made copies again through a filter
// without tasks to the same bytes.

#include "fuzz/FuzzSupport.h"
#include "portable/File/Format_11/CBitStreamI.h"
#include "portable/File/Format_11/CBitStreamO.h"
#include "portable/File/Format_11/CStreamFilter.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/XStreamRefused.h"

#include <span>
#include <utility>
#include <vector>

namespace
{

using Format_11::CStreamFilter;
using Format_11::CStreamParser;
using TBytes = std::vector<std::uint8_t>;

// A filter without tasks: the copy must give its input back.
class CPlainFilter : public CStreamFilter
{
public:
    std::uint8_t ScaleParamValue(std::uint8_t, NSFile_V7::EContext, std::uint8_t, std::uint8_t,
                                 std::uint8_t, std::uint8_t value) override
    {
        return value;
    }
    std::uint8_t ScaleSelectorValue(std::uint8_t, NSFile_V7::EContext, std::uint8_t, std::uint8_t,
                                    std::uint8_t value) override
    {
        return value;
    }
    void SetupPatch() override {}
};

// A filter whose tasks and scales come from the script.
class CScriptFilter : public CStreamFilter
{
public:
    explicit CScriptFilter(NSFuzz::CInputReader& script)
    {
        while (!script.AtEnd())
        {
            try
            {
                Register(script);
            }
            catch (const Format_11::XStreamRefused&)
            {
                // A task outside the tables is refused, as documented; the
                // script goes on with the next one.
            }
        }
    }

    std::uint8_t ScaleParamValue(std::uint8_t type, NSFile_V7::EContext, std::uint8_t moduleId,
                                 std::uint8_t, std::uint8_t param, std::uint8_t value) override
    {
        return static_cast<std::uint8_t>((value + type + moduleId + param + fSalt) & 0x7F);
    }
    std::uint8_t ScaleSelectorValue(std::uint8_t type, NSFile_V7::EContext, std::uint8_t moduleId,
                                    std::uint8_t selector, std::uint8_t value) override
    {
        return static_cast<std::uint8_t>((value + type + moduleId + selector + fSalt) & 0x3F);
    }
    void SetupPatch() override
    {
        for (const auto& [type, moduleId] : fToolbar)
        {
            try
            {
                Toolbar_SetModuleID(type, moduleId);
            }
            catch (const Format_11::XStreamRefused&)
            {
                // Refused as at registration.
            }
        }
    }

private:
    static std::uint8_t Identity(std::uint8_t group) { return group; }
    static std::uint8_t Next(std::uint8_t group)
    {
        return static_cast<std::uint8_t>((group + 1) % 8);
    }
    static std::uint8_t Mirror(std::uint8_t group)
    {
        return static_cast<std::uint8_t>(7 - group % 8);
    }

    static std::vector<std::uint8_t> Bytes(NSFuzz::CInputReader& script, std::size_t count)
    {
        std::size_t taken = 0;
        const std::uint8_t* at = script.Take(count, taken);
        return std::vector<std::uint8_t>(at, at + taken);
    }

    void Register(NSFuzz::CInputReader& script)
    {
        const std::uint8_t operation = script.Byte();
        const std::uint8_t type = script.Byte();
        switch (operation % 12)
        {
        case 0:
            Module_Remove(type);
            break;
        case 1:
        case 2:
        {
            const std::uint8_t count = script.Byte();
            const std::vector<std::uint8_t> map = Bytes(script, count % 140);
            const std::vector<std::uint8_t> defaults =
                (count & 0x80) != 0 ? Bytes(script, map.size()) : std::vector<std::uint8_t>();
            if (operation % 12 == 1)
                Param_Reorder(type, map, defaults);
            else
                Selector_Reorder(type, map, defaults);
            break;
        }
        case 3:
        {
            const std::uint8_t param = script.Byte();
            Param_Scale(type, param, script.Byte());
            break;
        }
        case 4:
            Selector_Scale(type, script.Byte());
            break;
        case 5:
            Input_Reorder(type, Bytes(script, script.Byte() % 24));
            break;
        case 6:
            Output_Reorder(type, Bytes(script, script.Byte() % 12));
            break;
        case 7:
            Morph_Remove(type, script.Byte());
            break;
        case 8:
            Ctrl_Remove(type, script.Byte());
            break;
        case 9:
        {
            const TMorphGroupFunction functions[] = {nullptr, Identity, Next, Mirror};
            Morph_ReorderGrp(functions[type % 4]);
            break;
        }
        case 10:
            fToolbar.emplace_back(type, script.Byte());
            break;
        case 11:
            fSalt = type;
            break;
        }
    }

    std::vector<std::pair<std::uint8_t, std::uint8_t>> fToolbar;
    std::uint8_t fSalt = 0;
};

struct SCopy
{
    bool fOk = false;
    CStreamParser::EFailure fFailure = CStreamParser::EFailure::kNone;
    TBytes fOutput;
};

SCopy Copy(const TBytes& body, CStreamFilter& filter, std::size_t outputSize, bool performance)
{
    // Buffers of exactly their sizes, so that the sanitizers see any access
    // outside them.
    const NSFuzz::CExactBytes input(body.data(), body.size());
    TBytes output(outputSize, 0xEE);
    CBitStreamI in(std::span<const std::uint8_t>(input.Data(), input.Size()));
    CBitStreamO out(output);
    CStreamParser parser(in, out, filter);
    SCopy copy;
    try
    {
        copy.fOk = performance ? parser.ParsePerformance() : parser.ParsePatch();
    }
    catch (...)
    {
        NSFuzz::Fail("a copy threw");
    }
    copy.fFailure = parser.GetFailure();
    if (out.GetPos() > out.GetSize())
        NSFuzz::Fail("a copy wrote beyond its output");
    output.resize((out.GetPos() + 7) / 8);
    copy.fOutput = std::move(output);
    return copy;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NSFuzz::CInputReader input(data, size);
    const std::uint8_t flags = input.Byte();
    const bool performance = (flags & 1) != 0;
    const std::size_t outputSize = std::size_t{64} << ((flags >> 1) & 7);
    std::size_t taken = 0;
    const std::uint8_t* at = input.Take(input.Byte(), taken);
    NSFuzz::CInputReader script(at, taken);
    at = input.Take(input.Left(), taken);
    const TBytes body(at, at + taken);

    CScriptFilter filter(script);
    const SCopy copy = Copy(body, filter, outputSize, performance);
    if (copy.fOk != (copy.fFailure == CStreamParser::EFailure::kNone))
        NSFuzz::Fail("a copy's result disagrees with its failure");
    if (!copy.fOk)
        return 0;

    CPlainFilter plain;
    const SCopy again = Copy(copy.fOutput, plain, copy.fOutput.size() + 16, performance);
    if (!again.fOk)
        NSFuzz::Fail("a copy's result does not copy again");
    if (again.fOutput != copy.fOutput)
        NSFuzz::Fail("a copy's result copies again to other bytes");
    return 0;
}
