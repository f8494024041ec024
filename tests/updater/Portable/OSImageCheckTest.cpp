// The image check before anything is sent, and the bounds of every read.

#include "tests/updater/Portable/UpdaterHarness.h"
#include "updater/Portable/UpdaterCRC.h"

using namespace NSUpdaterTest;
using E = COSImageBuilder::ECorruption;

namespace
{
// The descriptor only points at the image's bytes and copies none, so the image must outlive it.
SFileDesc DescriptorFor(const std::vector<std::uint8_t>& image)
{
    SFileDesc desc;
    desc.mFileData = image.data();
    desc.mFileLen = static_cast<std::uint32_t>(image.size());
    desc.mUSB = true;
    return desc;
}

// The header read into the descriptor, as the first step does.
std::optional<std::uint32_t> Check(const std::vector<std::uint8_t>& image)
{
    SFileDesc desc = DescriptorFor(image);
    // A header that can't be read and a header that fails the check both come back as an empty
    // optional. Any address, even zero, would count as success.
    if (!dread(desc.mHeaderBytes.data(), SOSData::kHeaderSize, &desc))
        return std::nullopt;
    return SwapAndCheckOSdata(&desc);
}

// Sections follow the header without gaps, and a compressed one takes up its compressed size. BOOT
// starts at 724, CODE at 724 + 100 = 824 and DATA at 824 + 1500 = 2324.
COSImageBuilder ThreeSections()
{
    return COSImageBuilder()
        .Version(131)
        .Build(42)
        .Section("BOOT", 100, 0x100)
        .CompressedSection("CODE", 5000, 0x00020000, 1500)
        .Section("DATA", 33, 0x300);
}
} // namespace

TEST(OSImageCheck, ValidImagesGiveTheCodeStartAddress)
{
    EXPECT_EQ(Check(COSImageBuilder::Worked1024()), 0x00010000u);
    // The result is the address of "CODE", here the second section, and not that of the first one
    // in the file.
    EXPECT_EQ(Check(ThreeSections().Make()), 0x00020000u);

    const std::vector<std::uint8_t> image = ThreeSections().Make();
    SFileDesc desc = DescriptorFor(image);
    ASSERT_TRUE(dread(desc.mHeaderBytes.data(), SOSData::kHeaderSize, &desc));
    ASSERT_TRUE(SwapAndCheckOSdata(&desc));
    const SOSData& os = desc.mOSData;
    EXPECT_EQ(os.mVersion, 131);
    EXPECT_EQ(os.mType, 1);
    EXPECT_EQ(os.mBuild, 42);
    ASSERT_EQ(os.mSectCnt, 3);
    // Built with an explicit length, so the name needs no closing zero.
    EXPECT_EQ(std::string(os.mSect[1].mName.data(), 4), "CODE");
    EXPECT_EQ(os.mSect[1].mOffs, 824u);
    EXPECT_EQ(os.mSect[1].mSize, 5000u);
    EXPECT_EQ(os.mSect[1].mComprSize, 1500u);
    EXPECT_EQ(os.mSect[2].mOffs, 2324u);
}

TEST(OSImageCheck, EveryCorruptionIsRefused)
{
    for (const E corruption : COSImageBuilder::AllCorruptions())
    {
        SCOPED_TRACE(std::string(COSImageBuilder::Name(corruption)));
        const std::vector<std::uint8_t> one = COSImageBuilder::OfLength(1024, 125, 7, corruption);
        const std::vector<std::uint8_t> three = ThreeSections().Make(corruption);
        // Each corruption is tried on a one-section and a three-section image, so the check can't
        // depend on where a section stands in the table.
        for (const std::vector<std::uint8_t>* image : {&one, &three})
        {
            // Refused by the first step, before any packet is made.
            SFileDesc desc = DescriptorFor(*image);
            // Starts at 0 so that the -1 expected below must have been written by the failing
            // step.
            int length = 0;
            EXPECT_EQ(SendNextUSBsect(&desc, &length), kSendError);
            EXPECT_EQ(length, -1);
            EXPECT_EQ(desc.mBlock, 0u);
            // Even with damaged offsets or sizes, reading must never have moved past the end of
            // the image.
            EXPECT_LE(desc.mFileOffs, desc.mFileLen);
        }
    }
}

TEST(OSImageCheck, DescriptorsOfAnotherTypeAreRefused)
{
    const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    SFileDesc desc = DescriptorFor(image);
    desc.mType = 1;
    int length = 0;
    EXPECT_EQ(SendNextUSBsect(&desc, &length), kSendError);
    // The type is tested before the first read, so the offset is still at the start.
    EXPECT_EQ(desc.mFileOffs, 0u) << "nothing read";
}

TEST(OSImageCheck, ImagesShorterThanTheirHeaderAreRefused)
{
    std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    // An empty image, cuts inside the first few fields, and 723 bytes, one short of the 724 that
    // precede the first section.
    for (const std::size_t length : {0u, 2u, 3u, 723u})
    {
        // Each cut gets a buffer of its own, so the bytes after the cut are not simply lying
        // behind it.
        const std::vector<std::uint8_t> cut(image.begin(),
                                            image.begin() + static_cast<std::ptrdiff_t>(length));
        SFileDesc desc = DescriptorFor(cut);
        int result = 0;
        EXPECT_EQ(SendNextUSBsect(&desc, &result), kSendError) << length;
    }
    SFileDesc none;
    int length = 0;
    EXPECT_EQ(SendNextUSBsect(&none, &length), kSendError) << "no image at all";
}

TEST(OSImageCheck, ReadsStopAtTheImageEnd)
{
    const std::vector<std::uint8_t> image = {1, 2, 3, 4, 5};
    SFileDesc desc = DescriptorFor(image);
    std::uint8_t buffer[8] = {};
    EXPECT_TRUE(dread(buffer, 3, &desc));
    EXPECT_EQ(desc.mFileOffs, 3u);
    // 3 + 3 is 6, past the 5 bytes there are. The refused read leaves the offset alone, so the
    // next one still gets bytes 4 and 5.
    EXPECT_FALSE(dread(buffer, 3, &desc));
    EXPECT_EQ(desc.mFileOffs, 3u) << "a refused read moves nothing";
    EXPECT_TRUE(dread(buffer, 2, &desc));
    EXPECT_EQ(buffer[1], 5);
    EXPECT_FALSE(dread(buffer, 1, &desc));
    // A read of no bytes succeeds even at the very end.
    EXPECT_TRUE(dread(buffer, 0, &desc));
    // 0xFFFFFFF0 + 0x20 is 0x100000010, which 32 bits cut down to 0x10. The read must be refused
    // from such an offset too.
    desc.mFileOffs = 0xFFFFFFF0u;
    EXPECT_FALSE(dread(buffer, 0x20, &desc)) << "offset + length wraps";
}

TEST(OSImageCheck, APacketThatCannotBeSentEndsTheStep)
{
    // No USB manager: the begin packet cannot go out.
    CRCinit();
    const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    SFileDesc desc = DescriptorFor(image);
    int length = 0;
    // The image is valid, so the error comes from the sending and not from the check. The block
    // number stays 0, as the packet never went out.
    EXPECT_EQ(SendNextUSBsect(&desc, &length), kSendError);
    EXPECT_EQ(length, -1);
    EXPECT_EQ(desc.mBlock, 0u);
}
