#pragma once

#include <cstdint>
#include <string>

// An error in patch content. Errors raised while one dump is applied are
// collected into one XPatchError of that dump's type: fCount counts them and
// fMessage keeps the text of the first. A family of its own, apart from
// XDrovakBase.
class XPatchError
{
public:
    // Which dump was being applied. Values 11 and above 12 are not used.
    enum EDumpType : std::int32_t
    {
        kPatchHeader = 0,
        kPatchName = 1,
        kModules = 2,
        kCables = 3,
        kKnobMap = 4,
        kCtrlMap = 5,
        kMorphMap = 6,
        kModuleNames = 7,
        kModuleParams = 8,
        kModuleCustomData = 9,
        kParamFocus = 10,
        kNoDump = 12
    };

    std::uint16_t fCount = 0;
    EDumpType fDumpType = kNoDump;
    std::string fMessage;

    XPatchError() = default;
    explicit XPatchError(EDumpType type) : fDumpType(type) {}
    XPatchError(const XPatchError&) = default;
    XPatchError& operator=(const XPatchError&) = default;
    virtual ~XPatchError() = default;

    // The text of the error's kind; the base has none.
    virtual std::string GetErrorString() const { return std::string(); }

    const std::string& GetErrorMessage() const { return fMessage; }

    // Collects one more error: the first collected error gives the message.
    void AccumErrorMessage(const XPatchError& error);

    // A debugging aid: writes one line naming the dump type, as
    // "Patch error: dump type 3 (cables)", to standard error, where the
    // framework's log writes too (this layer reaches no other). A value
    // outside the table is named "unknown". Never throws.
    void DebugPrintDumpType() const noexcept;
};
