#pragma once

// A comparable picture of a whole patch, for tests that apply the same
// changes in two ways (a complete dump into a fresh patch, undo and redo)
// and expect one result. Each line names one fact: per area every module
// (type, place, colour, band width, part selectors, lock, name, custom data,
// the values of variations 0 to 9 and the morph amounts of each variation
// and group), every cable as its two ends in a fixed order with its colour,
// the area's local DSP load; then the morph, knob and controller maps, the
// header and the flash name. Cables are compared as segments, not as the
// shape of the cable tree, which may hang a chain from another base after an
// undo and still mean the same patch. Dirty flags, the undo history, the
// focus and the edited flag are left out.

#include <ostream>
#include <string>
#include <vector>

class CPatch;

class PatchSnapshot
{
public:
    explicit PatchSnapshot(CPatch const& patch);

    std::vector<std::string> const& GetLines() const { return fLines; }

    friend bool operator==(PatchSnapshot const&, PatchSnapshot const&) = default;
    // One line per fact, for the failure messages of GoogleTest.
    friend void PrintTo(PatchSnapshot const& snapshot, std::ostream* out);

private:
    std::vector<std::string> fLines;
};
