/*
 * Checks how a file location travels in a descriptor: packed from a spec, placed in a list and
 * read back by its index. The first test takes a good descriptor there and back; the second
 * damages copies of one in different ways and expects each to be refused with an exception.
 */
#include "Vostrane/Core/services/CAEDesc.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/services/CAEDescList.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <gtest/gtest.h>

namespace
{

using namespace NSVostrane;

TEST(CAEDescTest, AFileDescriptorCarriesThePackedFileSpec)
{
    const NSPlatform::SFileSpec spec{"/home/user/patches", "Bass.vxp"};
    const CFileSpec file(&spec);
    CAEDesc desc(file);
    EXPECT_EQ(desc.GetType(), NSPlatform::kAEFileSpecType);
    // Eight bytes stand before the path. Here the path has 27 characters, which makes 35 bytes.
    EXPECT_EQ(desc.Get().fData.size(), 8 + spec.Path().size());

    const std::vector<NSPlatform::SAEDesc> items{desc.Get(), CAEDesc().Get()};
    const CAEDescList list(&items, true);
    EXPECT_EQ(list.Count(), 2);
    NSPlatform::SFileSpec out;
    EXPECT_TRUE(list.GetIndexAsFileSpec(0, out));
    EXPECT_EQ(out, spec);
    EXPECT_THROW(list.GetIndexAsFileSpec(1, out), XBase); // not a file
    EXPECT_THROW(list.GetIndexAsFileSpec(2, out), XBase); // past the end

    desc.Dispose();
    EXPECT_EQ(desc.GetType(), CAEDesc::kNullType);
    EXPECT_TRUE(desc.Get().fData.empty());
    // A null vector counts as an empty list.
    EXPECT_EQ(CAEDescList(nullptr, false).Count(), 0);
}

TEST(CAEDescTest, MalformedFileDescriptorsAreRefused)
{
    NSPlatform::SAEDesc desc = CAEDesc(NSPlatform::SFileSpec{"/tmp", "a"}).Get();
    ASSERT_GT(desc.fData.size(), 8u); // a length word, a magic word, the path
    std::vector<NSPlatform::SAEDesc> items;
    NSPlatform::SAEDesc cut = desc;
    cut.fData.resize(cut.fData.size() - 1); // shorter than its length word says
    NSPlatform::SAEDesc longer = desc;
    longer.fData.push_back('x'); // bytes beyond the packed location
    NSPlatform::SAEDesc wrongMagic = desc;
    wrongMagic.fData[0] ^= 0xFF;
    NSPlatform::SAEDesc relative = CAEDesc(NSPlatform::SFileSpec{"/tmp", "a"}).Get();
    // Offset 8 is the first character of the path, so /tmp/a becomes xtmp/a while its length still
    // agrees.
    relative.fData[8] = 'x'; // the path no longer starts at the root
    for (const NSPlatform::SAEDesc& bad : {cut, longer, wrongMagic, relative})
    {
        // Each damaged copy gets a list of its own, so one refusal cannot hide another.
        const std::vector<NSPlatform::SAEDesc> one{bad};
        NSPlatform::SFileSpec out;
        EXPECT_THROW(CAEDescList(&one, false).GetIndexAsFileSpec(0, out), XBase);
    }
}

} // namespace
