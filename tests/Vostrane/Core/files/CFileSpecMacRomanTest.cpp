// File names cross between the file system's UTF-8 and the programs' Mac
// Roman text at CFileSpec: names are handed out in Mac Roman and taken in
// Mac Roman, while the object keeps the file system's own name, so a file whose
// name Mac Roman cannot hold still opens and saves.
#include "Vostrane/Core/files/CFileSpec.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace NSVostrane;
using NSPlatform::SFileSpec;

namespace
{

struct SNameCase
{
    const char* fNative;   // UTF-8, as the file system holds it
    const char* fMacRoman; // as the programs see it
};

// "ä" is 0x8A, "é" 0x8E, "ß" 0xA7 and "…" 0xC9 in Mac Roman; Cyrillic and
// CJK letters have no Mac Roman form and show as '?', one per letter.
const SNameCase kNames[] = {
    {"song.vxp", "song.vxp"},
    {"B\xC3\xA4sse.vxp", "B\x8Asse.vxp"},
    {"Caf\xC3\xA9 Stra\xC3\x9F"
     "e\xE2\x80\xA6.vxf",
     "Caf\x8E Stra\xA7"
     "e\xC9.vxf"},
    {"\xD0\x96\xD1\x83\xD0\xBA.vxp", "???.vxp"},
    {"\xE9\x9F\xB3 1.vxp", "? 1.vxp"},
};

std::string Shown(const CFileSpec& file, void (CFileSpec::*get)(char*) const)
{
    char name[CFileSpec::kMaxNameLength + 1] = {};
    (file.*get)(name);
    return name;
}

TEST(CFileSpecMacRoman, NamesAreHandedOutInMacRomanAndTheFileKeepsItsOwnName)
{
    CTempFolder folder;
    for (const SNameCase& c : kNames)
    {
        SCOPED_TRACE(c.fNative);
        CTempFolder::Write(folder.File(c.fNative), "data");
        const SFileSpec spec{folder.Path(), c.fNative};
        const CFileSpec file(&spec);

        EXPECT_EQ(Shown(file, &CFileSpec::GetFileNameWithExtension), c.fMacRoman);
        EXPECT_EQ(Shown(file, &CFileSpec::GetFileNameOnly), c.fMacRoman);
        EXPECT_EQ(Shown(file, &CFileSpec::GetUserFriendlyFileName), c.fMacRoman);
        EXPECT_EQ(file.GetSpec().fName, c.fNative);
        EXPECT_TRUE(file.DoesFileExist());
    }
}

TEST(CFileSpecMacRoman, AMacRomanNameNamesTheFileByItsUtf8Form)
{
    CTempFolder folder;
    CTempFolder::Write(folder.File("B\xC3\xA4sse.vxp"), "bass");
    const SFileSpec start{folder.Path(), "other.vxp"};
    CFileSpec file(&start);

    ASSERT_EQ(file.SetFileNameWithExtension("B\x8Asse.vxp"), 0);

    EXPECT_EQ(file.GetSpec().fName, "B\xC3\xA4sse.vxp");
    EXPECT_TRUE(file.DoesFileExist());
    EXPECT_EQ(Shown(file, &CFileSpec::GetFileNameWithExtension), "B\x8Asse.vxp");
    // A name whose Mac Roman form holds a '/' (here 0x2F) still cannot leave
    // the folder, and a refused name leaves the file as it was.
    EXPECT_NE(file.SetFileNameWithExtension("B\x8A/sse.vxp"), 0);
    EXPECT_EQ(file.GetSpec().fName, "B\xC3\xA4sse.vxp");
}

} // namespace
