/*
 * Tests the numbered texts of the program, from the bytes of a string resource up to the functions
 * that take a text ID. An ID is split into kind, resource and entry, and the global string manager
 * then loads the resource on first use, parses it into a table of entries and copies one out. The
 * manager reads from the current resource file, so it is made after the resources and removed
 * before them.
 */
#include "Vostrane/Core/resources/CStringManager.h"
#include "Vostrane/Core/resources/CStringResource.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "Vostrane/Core/support/Exceptions.h"

#include "tests/support/FilesFixture.h"

#include <gtest/gtest.h>

using namespace NSVostrane;

namespace
{

// A string manager over one "VSTR" 1 resource of the given bytes.
class CStringScope
{
public:
    explicit CStringScope(const std::string& bytes)
        : fResources({{"VSTR", 1, CResourceScope::Bytes(bytes)}})
    {
        CStringManager::gStringMgr = std::make_unique<CStringManager>();
    }
    // The destructor's body runs before fResources is destroyed, so the manager goes before the
    // file it reads.
    ~CStringScope() { CStringManager::gStringMgr.reset(); }

    std::string Entry(u16 entry, s32 size = 3000) const
    {
        // One more than the limit, for the terminator.
        std::string buffer(static_cast<std::size_t>(size) + 1, '\0');
        CStringManager::gStringMgr->GetString("VSTR", 1, entry, buffer.data(), size);
        return buffer.c_str();
    }

private:
    CResourceScope fResources;
};

} // namespace

// The split is by decimal digits. For 600065535 the last three give entry 535, the five before
// them, 00065, give resource 65, and the 6 in front is the kind. Short IDs such as 999 have kind
// and resource 0.
TEST(SplitID, TakesKindResourceAndEntry)
{
    const struct
    {
        s32 id;
        u8 kind;
        u16 resource;
        u16 entry;
    } cases[] = {
        {500128007, 5, 128, 7}, {400000000, 4, 0, 0}, {999, 0, 0, 999}, {600065535, 6, 65, 535}};
    for (const auto& c : cases)
    {
        u8 kind = 0;
        u16 resource = 0;
        u16 entry = 0;
        SplitID(c.id, &kind, &resource, &entry);
        EXPECT_EQ(kind, c.kind) << c.id;
        EXPECT_EQ(resource, c.resource) << c.id;
        EXPECT_EQ(entry, c.entry) << c.id;
    }
}

// The first character of a text is taken as it stands, even a closing brace, so "7{}x}" gives
// "}x". Later raw line ends and tabs are dropped, and a return has to be written as backslash r.
// When a number occurs twice, the first text wins.
TEST(CStringResource, ParsesEntriesAsTheStateMachineSays)
{
    const struct
    {
        std::string bytes;
        u16 entry;
        std::string text;
    } cases[] = {
        {"3{A}3{B}", 3, "A"},
        {"5{\rX\\nY}", 5, "\rXY"}, // a raw CR first is kept; backslash n is dropped
        {"7{}x}", 7, "}x"},
        {"{{ignored} 8{B}", 8, "B"},
        {"{A} 8{B}", 8, "B"},
        {"9 {Z}", 9, "Z"},
        {"12{Save changes?} 13{First line\\rSecond line}", 13, "First line\rSecond line"},
        {"4{a\r\n\tb}", 4, "ab"},
        {"6{open", 6, ""}, // a text still open at the end is dropped
        {"2{x\\", 2, ""},
        {"00000000011{eleven}", 1, "eleven"}, // ten digits at most: the 11th is dropped
        {"1{one}{again}", 1, "one"},          // the number buffer is kept between entries
        {"1{a}{{comment}2{b}", 2, "b"},
        {"99999999999{x}", 999, ""}, // 10 digits kept, far beyond the table
    };
    for (const auto& c : cases)
    {
        CStringScope scope(c.bytes);
        EXPECT_EQ(scope.Entry(c.entry), c.text) << c.bytes;
    }
}

// The table ends at 999. The number 4294967296 is 2 to the 32nd and would become 0 if it were cut
// to 32 bits, so entry 0 is checked as well.
TEST(CStringResource, NumbersOutsideTheTableAreIgnored)
{
    CStringScope scope("1000{big} 4294967296{huge} 9999999999{max} 999{last}");
    EXPECT_EQ(scope.Entry(999), "last");
    EXPECT_EQ(scope.Entry(0), "");
    EXPECT_EQ(scope.Entry(1000), "");
}

// The text has no closing brace, so the limit alone ends it after 3000 letters. The one letter
// left over is skipped as text between entries, and "5{rest}" is parsed as usual.
TEST(CStringResource, LongTextsStopAt3000Characters)
{
    const std::string text(3001, 'a');
    CStringScope scope("1{" + text + "5{rest}");
    EXPECT_EQ(scope.Entry(1).size(), 3000u);
    EXPECT_EQ(scope.Entry(5), "rest"); // read as if outside any entry
    EXPECT_EQ(scope.Entry(1, 4), "aaaa");
}

TEST(CStringManager, LoadsOnceAndFindsWithoutCase)
{
    CStringScope scope("1{first}");
    CStringManager& manager = *CStringManager::gStringMgr;
    // FindStringResource only looks among the loaded resources. GetString is what loads one, and
    // later calls get the same object.
    EXPECT_EQ(manager.FindStringResource("VSTR", 1), nullptr);
    EXPECT_EQ(scope.Entry(1), "first");
    CStringResource* loaded = manager.FindStringResource("VSTR", 1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(manager.FindStringResource("vstr", 1), loaded);
    char buffer[8] = {};
    manager.GetString("vStR", 1, 1, buffer, 7);
    EXPECT_STREQ(buffer, "first");
    EXPECT_EQ(manager.FindStringResource("VSTR", 1), loaded);
    EXPECT_TRUE(manager.DoesExist("VSTR", 1));
    EXPECT_FALSE(manager.DoesExist("VSTR", 2));

    EXPECT_THROW(manager.GetString("VSTR", 2, 1, buffer, 7), XNotFound);
    // A failed load leaves no empty entry behind that a later call could find.
    EXPECT_EQ(manager.FindStringResource("VSTR", 2), nullptr);
    manager.Flush();
    EXPECT_EQ(manager.FindStringResource("VSTR", 1), nullptr);
}

// Each function has its own resource type, so the same numbers, 128 and 7, give a plain text or an
// alert depending on which one is called.
TEST(ResourceStrings, TextIdsChooseTheResourceType)
{
    CResourceScope resources(
        {{"VSTR", 128, CResourceScope::Bytes("7{plain}")},
         {"VALR", 128, CResourceScope::Bytes("7{[STOP]Could not browse.[Abort]}")},
         {"VMNU", 130, CResourceScope::Bytes("25{menu}")}});
    CStringManager::gStringMgr = std::make_unique<CStringManager>();
    char buffer[64] = {};
    EXPECT_STREQ(GetMaxedResourceString(400128007, buffer, 63), "plain");
    EXPECT_STREQ(GetAlertString(500128007, buffer, 63), "[STOP]Could not browse.[Abort]");
    EXPECT_STREQ(GetMenuScriptString(600130025, buffer, 63), "menu");
    EXPECT_STREQ(GetAlertString(500128007, buffer, 6), "[STOP]");
    EXPECT_STREQ(GetMaxedResourceString(500128007, buffer, 63), "plain"); // the kind only documents
    // "VSTR" 128 and "VALR" 128 exist but no "VMNU" 128, and the lookup does not turn to the other
    // types.
    EXPECT_THROW(GetMenuScriptString(600128007, buffer, 63), XNotFound);
    // Reset by hand, as this test has no CStringScope. Without a manager a lookup throws and does
    // not return an empty text.
    CStringManager::gStringMgr.reset();
    EXPECT_THROW(GetMaxedResourceString(400128007, buffer, 63), XBase);
}
