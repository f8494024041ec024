// panl-check RESOURCE-FILE
//
// Reads the "PANL" layout of every generic module type from the resource file
// with the panel layout reader and checks it against the module catalogue: a
// module block, a control block for every parameter, a block for every input,
// output and part selector (connectors of the catalogue's kind and rate), one
// LED per named LED, radio groups of maximum + 1 buttons, and nothing past
// column 255. Every "Graph" block makes a custom control the tools know,
// carries at least the dependencies its class reads, names only existing
// parameters and part selectors, shows by step sliders the parameters whose
// slider window its class reads, overlaps no other item and ends within the
// panel's height. No item overlaps another or the panel's header, and every
// item lies within the panel (LayoutPlacement.h); every part selector has the
// pictures of its choices (PopupTexts.h).

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "platform/resources/CResourceFileImage.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/builders/CControlDataList.h"
#include "portable/Panel/builders/CCustomObjectDataList.h"
#include "portable/Panel/builders/CFileObject.h"
#include "portable/Panel/builders/CHoleDataList.h"
#include "portable/Panel/builders/CLedDataList.h"
#include "portable/Panel/builders/CPartSelectorDataList.h"
#include "portable/Panel/builders/LayoutItemBlocks.h"
#include "tools/panl-check/GraphPlacement.h"
#include "tools/panl-check/LayoutPlacement.h"
#include "tools/panl-check/PopupTexts.h"
#include "tools/panl-gen/GraphClasses.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Holds one panel layout against one catalogue entry and counts the mismatches. main walks the
// catalogue, finds each type's layout in the resource image, parses it into a CFileObject and
// hands it to a fresh CChecker. Check runs the control, graph and connector passes and the outside
// helpers, and whatever they find goes through Fail, which prints at once and raises fErrors. main
// calls Errors() after Check and sums the counts, and that sum decides the exit code. A mismatch
// seldom stops the work, so one run lists many, but a missing module block ends the check of its
// layout and an exception ends the run.
class CChecker
{
public:
    // Dereferences entry.info and keeps references only, so info must not be null (main skips such
    // entries) and the entry must outlive the checker.
    explicit CChecker(SModuleTypeEntry const& entry) : fEntry(entry), fInfo(*entry.info) {}

    void Check(CFileObject const& layout);
    int Errors() const { return fErrors; }

private:
    // Reports and returns normally: a caller that cannot go on after a failure has to return or
    // continue by itself.
    void Fail(std::string const& message)
    {
        std::cerr << "panl-check: type " << int(fEntry.type) << " (PANL " << fEntry.layoutId
                  << "): " << message << "\n";
        ++fErrors;
    }
    // Treats the item as columns x to x + width - 1, so a sum of 256 is still allowed: x 213 with
    // width 43 ends on column 255 and passes, x 214 fails. A width of 0 tests the left edge alone,
    // which is how callers pass items whose width they do not work out.
    void CheckColumns(std::string const& what, int x, int width)
    {
        if (x < 0 || x > 255 || x + width > 256)
            Fail(what + " reaches past column 255");
    }
    void CheckControls(CFileObject const& layout);
    void CheckGraphs(CFileObject const& layout);
    // `expected` must hold at least `count` entries, in connector order; it is indexed without a
    // further check.
    void CheckConnectors(CFileObject const& layout, char const* kind, int count,
                         SConnectorInfo const* expected);

    SModuleTypeEntry const& fEntry;
    SModuleInfo const& fInfo;
    int fErrors = 0;
};

// Gives the exact, case-sensitive word that a connector block's type is compared with. The switch
// has no default, so a compiler can warn when a new kind is added without a word here.
char const* TypeName(SConnectorInfo::EKind kind)
{
    switch (kind)
    {
    case SConnectorInfo::EKind::kAudio:
        return "Audio";
    case SConnectorInfo::EKind::kControl:
        return "Control";
    case SConnectorInfo::EKind::kLogic:
        return "Logic";
    }
    return "";
}

void CChecker::Check(CFileObject const& layout)
{
    // A negative result means that no block was found. The name and height below are read from
    // this position, so the check cannot go on without it.
    int module = layout.GetStartOfNextScope(0);
    if (module < 0)
    {
        Fail("no module block");
        return;
    }
    if (layout.GetStrProperty("Name", "", module).size() < 3)
        Fail("the module block names no module");
    if (layout.GetIntProperty("Height", 2, module) < 1)
        Fail("height below one row");

    CheckControls(layout);
    CheckGraphs(layout);
    for (std::string const& problem : GraphPlacement::Problems(layout))
        Fail(problem);
    for (std::string const& problem : LayoutPlacement::Problems(layout))
        Fail(problem);
    for (std::string const& problem : PopupTexts::Problems(layout))
        Fail(problem);
    CheckConnectors(layout, "Input", fInfo.inputCount, fEntry.inputs);
    CheckConnectors(layout, "Output", fInfo.outputCount, fEntry.outputs);

    CPartSelectorDataList selectors;
    selectors.PopulateList(&layout, fInfo.partSelectorCount);
    for (std::size_t i = 0; i < selectors.size(); ++i)
    {
        if (!selectors[i].fFilled)
            Fail("no block for part selector " + std::to_string(i));
        CheckColumns("part selector " + std::to_string(i), selectors[i].fXPos, selectors[i].fWidth);
    }

    // The LED list is sized by the number of groups and by the number of LEDs, so both are
    // gathered in a first pass over the item blocks.
    int leds = 0;
    int groups = 0;
    for (int line : LayoutItemBlocks(layout))
        if (CPanelLedObjectData::IsLed(layout.GetItemType(line)))
        {
            ++leds;
            // Group numbers start at 0, so the highest one plus 1 is the group count: ids 0, 1 and
            // 4 give 5. The fallback of -1 adds up to 0 and leaves the count as it was.
            groups = std::max(groups, layout.GetIntProperty("GroupId", -1, line) + 1);
        }
    if (leds != fInfo.ledCount)
        Fail(std::to_string(leds) + " LED blocks for " + std::to_string(fInfo.ledCount) +
             " named LEDs");
    CLedDataList ledList;
    ledList.PopulateList(&layout, groups, leds);
    for (std::size_t i = 0; i < ledList.size(); ++i)
    {
        // An entry with an empty type is a place in the list that no LED block filled, for
        // instance when group numbers skip a value.
        if (ledList[i].fType.empty())
            Fail("LED " + std::to_string(i) + " is a gap");
        CheckColumns("LED " + std::to_string(i), ledList[i].fXPos, 0);
    }
}

void CChecker::CheckControls(CFileObject const& layout)
{
    CControlDataList controls;
    controls.PopulateList(&layout, fInfo.paramCount);
    for (std::size_t p = 0; p < controls.size(); ++p)
    {
        CPanelControlObjectData const& control = controls[p];
        std::string what = "control of parameter " + std::to_string(p);
        // A parameter takes the values 0 to maximum, so a maximum of 3 means 4 values. The
        // unsigned 1u keeps the later comparisons with the button count unsigned.
        unsigned values = fInfo.params[p].maximum + 1u;
        int width = 0;
        // The kind decides both the extra test and the width passed to CheckColumns. Kinds that
        // leave width at 0 have only their left edge tested there.
        switch (control.fKind)
        {
        case CPanelControlObjectData::kNoKind:
            Fail("no control block for parameter " + std::to_string(p));
            // Goes on with the next parameter, not merely out of the switch, so the column check
            // is not run on an entry that has no block.
            continue;
        case CPanelControlObjectData::kRadioButton:
            if (static_cast<unsigned>(control.fColumns * control.fRows) != values)
                Fail(what + ": " + std::to_string(control.fColumns * control.fRows) +
                     " radio buttons for " + std::to_string(values) + " values");
            // fWidth is the width of one button, so the group spans columns times that: 4 columns
            // of 28 make 112.
            width = control.fColumns * control.fWidth;
            break;
        case CPanelControlObjectData::kRadioLabelControl:
            if (static_cast<unsigned>(control.fColumns * control.fRows) != values)
                Fail(what + ": " + std::to_string(control.fColumns * control.fRows) +
                     " radio cells for " + std::to_string(values) + " values");
            break;
        case CPanelControlObjectData::kLabelControl:
        case CPanelControlObjectData::kTextButton:
        case CPanelControlObjectData::kPushButton:
        case CPanelControlObjectData::kRotatingTextButton:
            width = control.fWidth;
            break;
        case CPanelControlObjectData::kKnob:
        case CPanelControlObjectData::kIncDecButton:
        case CPanelControlObjectData::kLevelShiftButton:
            break;
        }
        CheckColumns(what, control.fXPos, width);
    }
}

void CChecker::CheckGraphs(CFileObject const& layout)
{
    // The controls are read again here because a graph's step slider test looks them up by
    // parameter number.
    CControlDataList controls;
    controls.PopulateList(&layout, fInfo.paramCount);
    CCustomObjectDataList customs;
    customs.PopulateList(&layout);
    for (CPanelCustomObjectData const& graph : customs)
    {
        if (graph.fCustomType != CPanelCustomObjectData::kGraph)
            continue;
        std::string what = "graph " + std::to_string(graph.fID);
        SGraphClass const* c = FindGraphClass(graph.fFunctionId);
        if (c == nullptr)
        {
            Fail(what + ": no custom control of function " + std::to_string(graph.fFunctionId));
            // Without a class neither the width nor the dependencies needed are known, so the rest
            // of this graph's tests are skipped.
            continue;
        }
        what += " (" + std::string(c->fName) + ")";
        CheckColumns(what, graph.fXPos, c->fWidth);
        // A graph needs at least one dependency even when its class is listed as reading none.
        const std::size_t needed = c->fDependenciesRead == 0 ? 1 : c->fDependenciesRead;
        if (graph.fDependencies.size() < needed)
            Fail(what + ": " + std::to_string(graph.fDependencies.size()) +
                 " dependencies, its class reads " + std::to_string(needed));
        for (std::string const& d : graph.fDependencies)
        {
            // A leading S in either case marks a part selector and a bare number a parameter: "S2"
            // is selector 2, "7" is parameter 7. An empty text has no digits left and is refused
            // below.
            const bool selector = !d.empty() && (d[0] == 'S' || d[0] == 's');
            const std::string digits = d.substr(selector ? 1 : 0);
            // Three digits at most keeps std::stoul within range, and the digits-only test keeps
            // it from throwing, so a malformed dependency becomes a reported problem and does not
            // end the run.
            const bool number = !digits.empty() && digits.size() <= 3 &&
                                digits.find_first_not_of("0123456789") == std::string::npos;
            const unsigned n = number ? static_cast<unsigned>(std::stoul(digits)) : 0;
            // `number` is tested first because n is 0 for malformed text and would otherwise pass
            // as a valid index.
            if (!number || n >= (selector ? fInfo.partSelectorCount : fInfo.paramCount))
            {
                Fail(what + ": dependency \"" + d + "\" names no " +
                     (selector ? "part selector" : "parameter"));
                continue;
            }
            // The order of the tests matters: `selector` comes before controls[n], since n is a
            // parameter index only when the dependency is not a selector. The range test above has
            // already bounded n by paramCount.
            if (c->fReadsStepSliders &&
                (selector || controls[n].fKind != CPanelControlObjectData::kKnob ||
                 controls[n].fType != "SeqSlider"))
                Fail(what + ": dependency " + d + " is not shown by a step slider");
        }
    }
}

// Looks up each connector by its index within its kind. A missing block is reported once and
// skipped; otherwise kind, rate and column are tested independently, so one connector can yield
// several messages.
void CChecker::CheckConnectors(CFileObject const& layout, char const* kind, int count,
                               SConnectorInfo const* expected)
{
    CHoleDataList holes;
    holes.PopulateList(&layout, kind, count);
    for (int i = 0; i < count; ++i)
    {
        CPanelHoleObjectData const& hole = holes[static_cast<std::size_t>(i)];
        std::string what = std::string(kind) + " " + std::to_string(i);
        if (hole.fType.empty())
        {
            Fail("no block for " + what);
            continue;
        }
        if (hole.fType != TypeName(expected[i].kind))
            Fail(what + " is " + hole.fType + ", the catalogue says " + TypeName(expected[i].kind));
        if (hole.fDynamic != expected[i].dynamic)
            Fail(what + ": dynamic bandwidth differs from the catalogue");
        CheckColumns(what, hole.fXPos, 0);
    }
}
} // namespace

// Returns 2 for a wrong argument count, 1 when the file cannot be read or parsed, an exception
// occurs or a problem was counted, and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: panl-check RESOURCE-FILE\n";
        return 2;
    }
    // Binary mode keeps the bytes as stored; text mode may translate line ends on some platforms
    // and shift the resource data.
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
    {
        std::cerr << "panl-check: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    std::string error;
    // The buffer is moved into the parser, so `bytes` must not be used after this call.
    auto image = NSPlatform::CResourceFileImage::Parse(std::move(bytes), error);
    if (!image)
    {
        std::cerr << "panl-check: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    int errors = 0;
    int layouts = 0;
    try
    {
        for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
        {
            // Types without a layout or without module info are left out of the layout count too.
            // The null test also protects the CChecker constructor, which dereferences info.
            if (entry.layoutId < 0 || entry.info == nullptr)
                continue;
            ++layouts;
            auto const* resource = image->Find(NSPlatform::ResourceTypeFromText("PANL"),
                                               static_cast<std::int16_t>(entry.layoutId));
            if (resource == nullptr)
            {
                std::cerr << "panl-check: type " << int(entry.type) << ": no PANL "
                          << entry.layoutId << "\n";
                // A missing layout counts as one problem, and the loop goes on to the next type.
                ++errors;
                continue;
            }
            auto data = image->Data(*resource);
            // The media is given a pointer into this copy, so the copy is declared first and is
            // destroyed after both the media and the layout.
            std::vector<NSVostrane::u8> copy(data.begin(), data.end());
            NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(copy.size()),
                                           copy.data());
            CFileObject layout(media);
            CChecker checker(entry);
            checker.Check(layout);
            errors += checker.Errors();
        }
    }
    catch (std::exception const& e)
    {
        // The try block encloses the whole loop, so an exception from one layout leaves the
        // remaining types unchecked and the closing total unprinted. Problems already found have
        // been printed by then.
        std::cerr << "panl-check: " << e.what() << "\n";
        return 1;
    }
    if (errors)
    {
        std::cerr << "panl-check: " << errors << " problems in " << layouts << " layouts\n";
        return 1;
    }
    std::cout << "panl-check: " << layouts << " layouts agree with the catalogue\n";
    return 0;
}
