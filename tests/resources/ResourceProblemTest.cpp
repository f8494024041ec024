// The resource check fails, naming the row's type and id and what is wrong,
// on a resource file made with every kind of fault it looks for, and passes
// the rows that file holds correctly.

#include "tests/resources/ResourceProblem.h"
#include "tests/resources/CResourceReadingScope.h"
#include "tests/resources/SResourceRow.h"

#include "tools/rescomp/CResourceCompiler.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Row = SResourceRow;

// Each record is fault free but for what a row probes. List 128 has entry 60 and no 61, and there
// is no list 129. Rectangles run top, left, bottom, right: dialog 136 is 100 high and 200 wide, so
// its static, ending at 250, sticks out while both buttons fit. Dialog 137's items are b, b, b, s,
// b, all inside 368 by 500.
const char* const kSource = R"(VSTR 128 {
    60 "Browser"
}

VMNU 128 {
    2 "Edit"
    3 "Patch;Delete Unused Modules=305"
}

VALR 128 {
    4 "[STOP]This change is too large.[OK]"
    5 "[STOP]No button at all"
    6 "STOP]A kind without its bracket.[OK]"
}

DLOG 136 "Too wide" {
    rect 0 0 100 200
    procid 5
    visible no
    goaway no
    items 136
    title ""
}

DITL 136 "Too wide items" {
    button 70 110 90 190 "OK"
    button 70 10 90 90 "Cancel"
    static 10 10 30 250 "Wider than the dialog"
}

DLOG 137 "A static for a list" {
    rect 0 0 368 500
    procid 5
    visible no
    goaway no
    items 137
    title ""
}

DITL 137 "A static for a list items" {
    button 332 404 352 484 "Assign"
    button 332 312 352 392 "Cancel"
    button 332 16 352 106 "Deassign"
    static 16 16 316 484 ""
    button 332 114 352 224 "Deassign All"
}
)";

// A text id splits into kind digit, list and entry: 400128061 is kind 4, list 128, entry 61. So
// 500128004 passes as an alert and fails as a "VSTR", whose kind is 4.
TEST(ResourceProblem, NamesTheRowAndItsFault)
{
    NSRescomp::CResourceCompiler compiler;
    compiler.AddSource("faults.rdef", kSource);
    // The scope has to outlive the loop, as the rows are read from the file it opened.
    const auto scope = CResourceReadingScope::FromBytes(compiler.Bytes());
    // An assertion that ends the test, so no row is judged against a file that did not open.
    ASSERT_TRUE(scope->IsOpen());
    const struct
    {
        Row row;
        const char* problem;
    } cases[] = {
        {Row::Text(400128060), ""},
        {Row::Text(400128061), "VSTR 400128061: missing"},
        {Row::Text(400129001), "VSTR 400129001: its list 129 is missing"},
        {Row{"VSTR", 500128004}, "VSTR 500128004: the id's kind is not that of its type"},
        {Row::Menu(600128003), ""},
        {Row::Menu(600128002), "VMNU 600128002: the menu script has no items"},
        {Row::Alert(500128004), ""},
        {Row::Alert(500128005), "VALR 500128005: the alert script has 0 buttons"},
        {Row::Alert(500128006), "VALR 500128006: the alert script names no kind"},
        {Row::Dialog(137, "bbbub", 1, 2), "DLOG 137: item 4 is 's', not 'u'"},
        {Row::Dialog(137, "bbbsbb", 1, 2), "DLOG 137: item 6 is missing"},
        {Row::Dialog(137, "bbbsb", 4, 2), "DLOG 137: the default item 4 is not a push button"},
        {Row::Dialog(137, "bbbsb", 1, 6), "DLOG 137: the cancel item 6 is not a push button"},
        {Row::Dialog(136, "bb", 1, 2), "DLOG 136: it has more than 2 items"},
        {Row::Dialog(136, "bbs", 1, 2), "DLOG 136: item 3 lies outside the dialog or is empty"},
        {Row::Dialog(140, "b", 1, 1), "DLOG 140: its template or its item list is missing"},
    };
    // An expectation lets the loop go on, so one wrong answer does not hide the rows after it; the
    // type and id tell which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(ResourceProblem(c.row), c.problem) << c.row.fType << " " << c.row.fId;
}

} // namespace
