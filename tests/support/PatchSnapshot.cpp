/*
 * Turns a patch into a flat list of text lines, so that comparing two patches becomes comparing
 * two lists of strings. The constructor takes the areas in a fixed order through AddArea, which
 * calls AddModule for each module and then adds the cables and the load; the maps, the header and
 * the name follow. Each line is put together in a CLine and moved out with Take. Equality goes
 * line by line, so order counts: cables are sorted, everything else keeps the order in which the
 * patch lists it.
 */
#include "tests/support/PatchSnapshot.h"

#include "messages/NSFile_V7/CCustomData.h"
#include "messages/patch/CMCableDump.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

namespace
{

using TMorphGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;
constexpr unsigned kVariations = 10;

// One line, appended in place. Tests take a snapshot at every step of long
// randomised and failure-injection runs under the sanitizers, where a string
// stream and a chain of temporary strings per line cost more than the edits
// they check. Numbers are written in decimal (a u8 as a number, never as a
// character), text as it is.
class CLine
{
public:
    explicit CLine(std::string_view start)
    {
        // A line of up to 128 characters grows without a further allocation; a longer one still
        // works.
        fText.reserve(128);
        fText.append(start);
    }

    CLine& operator<<(std::string_view text)
    {
        fText.append(text);
        return *this;
    }

    // Small integers, flags and plain enums all convert to this overload, so a flag reads 0 or 1.
    CLine& operator<<(long long number)
    {
        // The longest value, the lowest long long, takes 20 characters with its sign, so to_chars
        // cannot run out of room and its error code is not looked at.
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        fText.append(digits, end);
        return *this;
    }

    // Moves the text out, which ends the use of this line. The string is returned by value, so it
    // outlives a temporary CLine at the end of a chain.
    std::string Take() { return std::move(fText); }

private:
    std::string fText;
};

// Module 5's output 2 reads "5o2", its input 2 "5i2".
std::string Connector(NSFile_V7::CConnector const& c)
{
    return (CLine("") << c.fModuleId << (c.fIsOutput ? "o" : "i") << c.fConnector).Take();
}

// Shared by the morph, knob and controller lines, so a parameter reads the same in each: context
// 1, module 4, parameter 7 gives "c1 m4 p7". The caller writes the spaces around it.
void AddSpec(CLine& line, NSFile_V7::CParamSpec const& spec)
{
    line << "c" << spec.fContext << " m" << spec.fModuleId << " p" << spec.fParamNumber;
}

void AddModule(std::vector<std::string>& lines, std::string const& area, CModule const& module)
{
    CLine head(area);
    head << " module " << module.GetModuleID() << " type " << module.GetType() << " at "
         << module.GetColumn() << "," << module.GetRow() << " colour " << module.GetColor()
         << " band " << module.GetABCodeState() << " locked " << module.IsLocked() << " name '"
         << module.GetName() << "' selectors";
    // Both lists below vary in length; the word "custom" between them keeps a selector from being
    // read as a custom byte.
    std::vector<NSVostrane::u8> selectors;
    module.GetPartSelectorList(selectors);
    for (NSVostrane::u8 s : selectors)
        head << " " << s;
    NSFile_V7::CCustomData custom;
    module.GetCustomData(custom);
    head << " custom";
    for (unsigned char b : custom.GetData())
        head << " " << b;
    lines.push_back(head.Take());

    for (NSVostrane::u8 p = 0; p < module.GetNoOfParams(); ++p)
    {
        CLine values(area);
        values << " module " << module.GetModuleID() << " param " << p << " values";
        for (unsigned v = 0; v < kVariations; ++v)
            values << " " << module.GetParamValue(p, NSVostrane::u8(v));
        lines.push_back(values.Take());
        // Only amounts other than 0 get a line. A difference still shows, since an amount of 0
        // against 5 leaves one list a line longer.
        for (unsigned v = 0; v < kVariations; ++v)
            for (unsigned g = 0; g < NSFile_V11::CMorphMapData_11::kNumberOfGroups; ++g)
                if (const int amount =
                        module.GetMorphDelta(p, NSVostrane::u8(v), TMorphGroup(NSVostrane::u8(g)));
                    amount != 0)
                    lines.push_back((CLine(area)
                                     << " module " << module.GetModuleID() << " param " << p
                                     << " morph v" << v << " g" << g << " " << amount)
                                        .Take());
    }
}

void AddArea(std::vector<std::string>& lines, CPatch const& patch, NSFile_V7::EContext context)
{
    const std::string area = (CLine("area ") << context).Take();
    CPatchData const& content = patch.GetPatchData(context);
    for (CModule const* module : content)
        AddModule(lines, area, *module);

    // Gathered apart from `lines`, so that the sort below cannot move the module lines.
    std::vector<std::string> cables;
    const CMCableDump dump(content);
    for (NSFile_V11::CCableData_11::CConstIterator it(dump); !it.IsAtEnd(); ++it)
    {
        std::string a = Connector(it->fEndA);
        std::string b = Connector(it->fEndB);
        // The ends are ordered as text, not by number: "12i0" comes before "5o2", so this cable
        // reads "12i0-5o2" whichever end is fEndA. Any fixed order would do.
        if (b < a)
            std::swap(a, b);
        cables.push_back(
            (CLine(area) << " cable " << a << "-" << b << " colour " << it->fColor).Take());
    }
    // Makes the order in which cables are stored irrelevant. Equal lines are kept, so a doubled
    // cable still counts.
    std::sort(cables.begin(), cables.end());
    lines.insert(lines.end(), std::make_move_iterator(cables.begin()),
                 std::make_move_iterator(cables.end()));

    SModuleResourceSpec const& load = patch.GetPatchLoad().GetLocalLoad(context);
    CLine figures(area);
    figures << " load cycles " << load.aCycles << "/" << load.bCycles << " ram " << load.ram
            << " x " << load.aX << "/" << load.bX << " y " << load.aY << "/" << load.bY << " p "
            << load.aP << "/" << load.bP << " zp " << load.zeroPage << " q " << load.q << " r "
            << load.r;
    lines.push_back(figures.Take());
}

} // namespace

PatchSnapshot::PatchSnapshot(CPatch const& patch)
{
    for (NSFile_V7::EContext context :
         {NSFile_V7::kFXArea, NSFile_V7::kVoiceArea, NSFile_V7::kPatchSettings})
        AddArea(fLines, patch, context);

    CMorphMap const& morphs = patch.GetMorphMap();
    for (CMorphMap::CParamSettingIdIterator v(morphs); !v.IsAtEnd(); ++v)
    {
        // Written even when no morph follows, so a listed variation without entries differs from
        // one that is not listed.
        fLines.push_back((CLine("morph map v") << *v).Take());
        for (CMorphMap::CMorphSpecIterator m(morphs, *v); !m.IsAtEnd(); ++m)
        {
            CLine line("morph v");
            line << *v << " ";
            AddSpec(line, NSFile_V7::CParamSpec(m.GetContext(), m.GetModuleID(), m.GetParamNo()));
            line << " g" << m.GetMorphGroup().fValue << " " << m.GetMorphDelta();
            fLines.push_back(line.Take());
        }
    }

    // Not sorted: two knob maps match only if they also list their assignments in the same order.
    // The same holds for the controllers below.
    for (auto const& [target, knob] : patch.GetKnobMap())
    {
        CLine line("knob ");
        line << knob.fValue << " ";
        AddSpec(line, target.fParamSpec);
        line << " type " << target.fAssignType << " slot " << target.fSlot.fValue;
        fLines.push_back(line.Take());
    }
    for (auto const& [spec, ctrl] : patch.GetCtrlMap())
    {
        CLine line("ctrl ");
        line << ctrl << " ";
        AddSpec(line, spec);
        fLines.push_back(line.Take());
    }

    // The focused variation is part of this line, so switching it alone makes two snapshots
    // differ.
    CPatchHeader const& header = patch.GetPatchHeader();
    CLine head("header voices ");
    head << header.GetVoiceCount() << " mode " << header.fVoiceMode << " octave "
         << header.GetOctaveShift() << " splitter " << header.GetSplitterPos() << " category "
         << header.GetCategory() << " variation " << header.fFocusedVariation << " cables "
         << header.AreCablesVisible() << " colours";
    // One figure per cable colour, told apart by its position alone.
    for (unsigned char c = 0; c < NSFile_V11::CPatchHeaderData_11::kNumberOfCableColors; ++c)
        head << " " << header.IsCabelColorVisible(c);
    fLines.push_back(head.Take());
    fLines.push_back((CLine("name '") << patch.GetFlashName() << "'").Take());
}

void PrintTo(PatchSnapshot const& snapshot, std::ostream* out)
{
    // The line break comes first, so the list starts below whatever GoogleTest has already printed
    // on the current line.
    for (std::string const& line : snapshot.GetLines())
        *out << "\n  " << line;
}
