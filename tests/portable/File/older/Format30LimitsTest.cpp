// Module ids and types of format 3.0 against what the version-7 records
// hold: 0 to 127, and for parameter values a type whose values the record
// can lay out. Anything else is refused as a corrupt file, so that what
// opens is written back as it was read.
#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileReader_30.h"
#include "portable/File/CPatchFileOlder.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/SModuleTypeEntry.h"
#include "tests/portable/File/older/OlderTestSupport.h"

#include <memory>
#include <string>
#include <vector>

using namespace OlderFixtures;

namespace
{

std::unique_ptr<CFileData> Read30(const std::string& text)
{
    return CFileReader_30::CreateDataFromBytes(BytesOf(text));
}

// A type id 1..127 that the catalogue lacks (68 has a layout of its own).
unsigned UnknownSmallType()
{
    // Searches for the lowest gap instead of naming a fixed id, so the test keeps working when
    // types are added to the catalogue.
    for (unsigned type = 1; type <= 127; ++type)
        if (type != 68 && ModuleCatalogue::FindModuleInfo(type) == nullptr)
            return type;
    // After recording the failure it still returns a number, so the caller can go on building its
    // texts.
    ADD_FAILURE() << "the catalogue knows every type up to 127";
    return 0;
}

// A type the catalogue knows that lies above 127.
unsigned KnownLargeType()
{
    // The type must also be found by lookup, so that a refusal of it can only be due to the limit
    // of 127 and not to an unknown type.
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
        if (entry.type > 127 && ModuleCatalogue::FindModuleInfo(entry.type) != nullptr)
            return entry.type;
    ADD_FAILURE() << "the catalogue knows no type above 127";
    return 200;
}

// Each text is the normal head plus a section with one unacceptable value, followed by the usual
// custom dumps, so the refusal can be traced to that value. The rows about custom data supply both
// CustomDump sections themselves instead.
TEST(Format30LimitsTest, IdsAndTypesTheVersion7RecordsCannotHoldAreRefused)
{
    const std::string head = Format30Head();
    const std::string custom = Format30CustomDumps();
    const std::string unknown = std::to_string(UnknownSmallType());
    const std::string large = std::to_string(KnownLargeType());
    struct SCase
    {
        const char* fName;
        std::string fText;
    };
    // The large numbers are chosen to look valid once narrowed: 300 - 256 = 44, 4294967301 -
    // 4294967296 = 5 and 4294967308 - 4294967296 = 12. A reader that stores the number in a
    // smaller type before checking its range would accept them, so the check must come first.
    const SCase cases[] = {
        {"a module id of 128", head + Format30Section("ModuleDump", {"1", "128 12 0 0"}) + custom},
        {"a module id of 255", head + Format30Section("ModuleDump", {"1", "255 12 0 0"}) + custom},
        {"a module id of 300, which a byte would cut to 44",
         head + Format30Section("ModuleDump", {"1", "300 12 0 0"}) + custom},
        {"a negative module id", head + Format30Section("ModuleDump", {"1", "-1 12 0 0"}) + custom},
        {"a module id of 2^32 + 5, which 32 bits would cut to 5",
         head + Format30Section("ModuleDump", {"1", "4294967301 12 0 0"}) + custom},
        {"a module type of 2^32 + 12, which 32 bits would cut to 12",
         head + Format30Section("ModuleDump", {"1", "3 4294967308 0 0"}) + custom},
        {"a module type of 128", head + Format30Section("ModuleDump", {"1", "3 128 0 0"}) + custom},
        {"a module of a known type above 127",
         head + Format30Section("ModuleDump", {"1", "3 " + large + " 0 0"}) + custom},
        {"parameters of module id 128",
         head + Format30Section("ParameterDump", {"1", "128 12 1 5"}) + custom},
        {"parameters of a known type above 127",
         head + Format30Section("ParameterDump", {"1", "3 " + large + " 1 5"}) + custom},
        {"parameters of a type the catalogue lacks",
         head + Format30Section("ParameterDump", {"1", "3 " + unknown + " 1 5"}) + custom},
        {"parameters of a type the catalogue lacks, without values",
         head + Format30Section("ParameterDump", {"1", "3 " + unknown + " 0"}) + custom},
        {"custom data of module id 128", head + Format30Section("CustomDump", {"1", "128 1 9"}) +
                                             Format30Section("CustomDump", {"0"})},
        {"custom data of module id 256, which a byte would cut to 0",
         head + Format30Section("CustomDump", {"1"}) +
             Format30Section("CustomDump", {"0", "256 1 9"})},
        {"a cable from module 128",
         head + Format30Section("CableDump", {"1", "0 128 0 1 4 2 0"}) + custom},
        {"a cable to module 200",
         head + Format30Section("CableDump", {"1", "0 3 0 1 200 2 0"}) + custom},
        {"a morph of module 128",
         head + Format30Section("MorphMapDump", {"0 0 0 0 0 0 0 0", "1 128 2 1 20"}) + custom},
        {"a knob on module 128", head + Format30Section("KnobMapDump", {"1 128 2 5"}) + custom},
        {"a controller on module 130",
         head + Format30Section("CtrlMapDump", {"1 130 2 7"}) + custom},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        ExpectFileError([&] { Read30(c.fText); }, XFileBase::kCorrupt, "File corrupt.");
    }
}

// Sends the text through format 3.0 reading, out as version-7 chunks, back in as CPatchFile_7 and
// out again. Id 127 occurs in every section built here, often beside id 0, so both ends of the
// range are covered.
TEST(Format30LimitsTest, IdsAndTypesAtTheLimitsAreWrittenBackAsRead)
{
    const std::string text =
        Format30Head() + Format30Section("ModuleDump", {"1", "127 12 0 0", "0 7 1 0"}) +
        Format30Section("ModuleDump", {"0", "127 68 0 0"}) +
        Format30Section("CableDump", {"1", "0 127 0 1 0 2 0"}) +
        Format30Section("ParameterDump", {"1", "127 12 4 1 2 3 4", "0 7 1 9"}) +
        Format30Section("ParameterDump", {"0", "127 68 2 90 1"}) +
        Format30Section("MorphMapDump", {"0 0 0 0 0 0 0 0", "1 127 1 1 20"}) +
        Format30Section("KnobMapDump", {"1 127 2 5"}) +
        Format30Section("CtrlMapDump", {"1 127 3 7"}) +
        Format30Section("CustomDump", {"1", "127 2 4 5"}) +
        Format30Section("CustomDump", {"0", "0 1 6"}) +
        Format30Section("NameDump", {"1", "127 Last", "0 First"});
    const std::unique_ptr<CFileData> data = Read30(text);
    const TBytes body = BodyOf(*data);
    const std::unique_ptr<CPatchFile_7> back = ReadBody<CPatchFile_7>(body);
    // Equal bytes prove only that the version-7 form is stable. A value dropped while reading the
    // text would be missing from both sides, which is why single records are looked up below.
    EXPECT_EQ(BodyOf(*back), body);

    struct SModuleCase
    {
        int fArea;
        unsigned fId;
        unsigned fType;
    };
    // The area line of the text and the array index run opposite ways: "1" fills index 0 and "0"
    // fills index 1. Module 127 of type 68 stands under "0" in the text and is therefore expected
    // in area 1.
    const SModuleCase modules[] = {{0, 127, 12}, {0, 0, 7}, {1, 127, 68}};
    for (SModuleCase const& m : modules)
    {
        SCOPED_TRACE("module " + std::to_string(m.fId) + " of area " + std::to_string(m.fArea));
        bool found = false;
        // Keeps an earlier match while scanning on, so the order of the records does not matter.
        for (NSFile_V7::CModuleData_7::CConstIterator it(back->fModuleData[m.fArea]); !it.IsAtEnd();
             ++it)
            found = found || (it->fModuleId == m.fId && it->fType == m.fType);
        EXPECT_TRUE(found);
        // Parameter records repeat the module's id and type, and both must match; a module without
        // its values would otherwise go unnoticed.
        bool valued = false;
        for (NSFile_V7::CModuleParamData_7::CConstIterator it(back->fModuleParamData[m.fArea]);
             !it.IsAtEnd(); ++it)
            valued = valued || (it.GetModuleID() == m.fId && it.GetModuleType() == m.fType);
        EXPECT_TRUE(valued);
    }
    NSFile_V7::CModuleCustomData_7::CIterator custom(back->fModuleCustomData[0]);
    // Guards the reads that follow, which need a record to stand on.
    ASSERT_FALSE(custom.IsAtEnd());
    EXPECT_EQ(custom.GetModuleID(), 127);
    EXPECT_EQ(custom.GetCustomData().GetData(), (std::vector<unsigned char>{4, 5}));
    NSFile_V7::CCableData_7::CIterator cable(back->fCableData[0]);
    // End A comes from the second to fourth numbers of the cable line "0 127 0 1 0 2 0": module
    // 127, connector 0, and 1 as true.
    EXPECT_EQ(cable->fEndA, NSFile_V7::CConnector(127, 0, true));
    // The lookup runs backwards, from parameter to knob: the line "1 127 2 5" must be found under
    // module 127, parameter 2.
    unsigned char knob = 0;
    EXPECT_TRUE(back->fKnobMapData.FindKnobFromParam(
        NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 127, 2), knob));
    unsigned char controller = 0;
    EXPECT_TRUE(back->fCtrlMapData.FindCtrlFromParam(
        NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 127, 3), controller));
    // The morph map is keyed by parameter, so the line "1 127 1 1 20" counts once under module
    // 127, parameter 1.
    EXPECT_EQ(back->fMorphMapData.count(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 127, 1)), 1u);
}

} // namespace
