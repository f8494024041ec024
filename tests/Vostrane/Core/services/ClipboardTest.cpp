/*
 * Covers the application's clipboard and the two classes that carry its data. Text is exchanged
 * with the headless desktop and converted on the way, while other types stay in the program. A
 * CClipping owns a copy of typed bytes; a CDynamicClipping hands out its own type and can be
 * extended to produce others when they are asked for.
 */
#include "ServiceAppFixture.h"

#include "Vostrane/Core/services/CClipping.h"
#include "Vostrane/Core/services/CDynamicClipping.h"
#include "platform/window/CScrap.h"

#include <cstring>

namespace NSServicesTest
{
namespace
{

class ClipboardTest : public ServiceAppFixture
{
protected:
    void TearDown() override
    {
        // Private flavours are static state, so they are cleared here to keep one test's bytes out
        // of the next.
        NSPlatform::CScrap::ClearPrivateFlavors();
        ServiceAppFixture::TearDown();
    }
    // The length comes from fSize, as the bytes need not end in a zero.
    static std::string Text(const CClipping& clipping)
    {
        return std::string(reinterpret_cast<const char*>(clipping.fData.get()),
                           static_cast<std::size_t>(clipping.fSize));
    }
};

TEST_F(ClipboardTest, TextRoundTripsWithTheDesktopConvertedAtTheEdge)
{
    // 8E is an accented e in Mac Roman and becomes the UTF-8 pair C3 A9 on the desktop; the
    // carriage return becomes a line feed.
    const char copied[] = "Caf\x8E\rline two";
    fApp->ZeroClipboard();
    fApp->AddClipping("TEXT", static_cast<long>(std::strlen(copied)),
                      reinterpret_cast<const unsigned char*>(copied));
    EXPECT_EQ(fSystem->DesktopClipboard(), "Caf\xC3\xA9\nline two");

    // The literal is split because a hex escape takes in every hex digit after it, and the e of
    // "elsewhere" is one. Coming in, each three-byte quote shrinks to a single byte, D2 or D3.
    fSystem->SetDesktopClipboard("from \xE2\x80\x9C"
                                 "elsewhere\xE2\x80\x9D\nend");
    EXPECT_TRUE(fApp->DoesClippingExist("TEXT"));
    const CClipping pasted = fApp->GetClipping("TEXT");
    EXPECT_STREQ(pasted.fType, "TEXT");
    EXPECT_EQ(Text(pasted), "from \xD2"
                            "elsewhere\xD3\rend");
}

TEST_F(ClipboardTest, OnlyTheFlavoursHeldExist)
{
    // An empty desktop text counts as no clipping. Asking for it anyway gives size 0 and null
    // data, not an exception.
    fSystem->SetDesktopClipboard("");
    EXPECT_FALSE(fApp->DoesClippingExist("TEXT"));
    const CClipping none = fApp->GetClipping("TEXT");
    EXPECT_EQ(none.fSize, 0);
    EXPECT_EQ(none.fData, nullptr);

    fSystem->SetDesktopClipboard("text only");
    EXPECT_TRUE(fApp->DoesClippingExist("TEXT"));
    EXPECT_FALSE(fApp->DoesClippingExist("PICT"));
    EXPECT_EQ(fApp->GetClipping("PICT").fSize, 0);
}

TEST_F(ClipboardTest, OwnFlavoursStayInTheProgramAndAreReplacedWhole)
{
    const unsigned char first[] = {1, 2, 3};
    const unsigned char second[] = {9};
    fApp->AddClipping("Q5md", 3, first);
    // The second value is shorter than the first, so bytes left over from the first would show in
    // the size.
    fApp->AddClipping("Q5md", 1, second);
    EXPECT_TRUE(fApp->DoesClippingExist("Q5md"));
    const CClipping got = fApp->GetClipping("Q5md");
    ASSERT_EQ(got.fSize, 1);
    EXPECT_EQ(got.fData[0], 9);
    EXPECT_EQ(fSystem->DesktopClipboard(), "");
}

TEST_F(ClipboardTest, WithoutADesktopThereIsNoText)
{
    NSPlatform::CWindowSystem::Install(nullptr);
    // Without a window system the text is dropped quietly: adding does not throw, and nothing can
    // be fetched afterwards.
    fApp->AddClipping("TEXT", 1, reinterpret_cast<const unsigned char*>("x"));
    EXPECT_FALSE(fApp->DoesClippingExist("TEXT"));
    EXPECT_EQ(fApp->GetClipping("TEXT").fSize, 0);
    NSPlatform::CWindowSystem::Install(fSystem.get());
}

TEST(CClippingTest, CopiesOwnTheirBytes)
{
    const unsigned char bytes[] = {'a', 'b', 'c'};
    CClipping original("TEXT", 3, bytes);
    CClipping copy(original);
    CClipping assigned("PICT", 0, nullptr);
    assigned = original;
    // Changing the original after both copies were made shows that neither shares its buffer.
    original.fData[0] = 'z';
    EXPECT_EQ(copy.fData[0], 'a');
    EXPECT_EQ(assigned.fData[0], 'a');
    EXPECT_STREQ(assigned.fType, "TEXT");
    EXPECT_EQ(assigned.fSize, 3);
    // Self-assignment must leave the clipping as it was.
    assigned = assigned;
    EXPECT_EQ(assigned.fSize, 3);
    // A negative size is taken as 0, and the type is cut to its first four characters.
    EXPECT_EQ(CClipping("TEXTS", -1, bytes).fSize, 0);
    EXPECT_STREQ(CClipping("TEXTS", -1, bytes).fType, "TEXT");
}

TEST(CDynamicClippingTest, OwnTypeGivesFreshCopiesAndOtherTypesWhatConvertGives)
{
    const unsigned char bytes[] = {7, 8};
    CDynamicClipping clipping("Q5md", 2, bytes);
    EXPECT_TRUE(clipping.CanType("Q5md"));
    EXPECT_FALSE(clipping.CanType("TEXT"));
    long size = 0;
    std::unique_ptr<u8[]> first;
    std::unique_ptr<u8[]> second;
    clipping.Get("Q5md", &size, &first);
    clipping.Get("Q5md", &size, &second);
    ASSERT_EQ(size, 2);
    // Both buffers are alive at once, so different addresses prove that each call made its own
    // copy.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second[1], 8);
    // The pointer still holds the earlier bytes; a type that cannot be given resets it to null and
    // the size to 0.
    clipping.Get("TEXT", &size, &first);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(first, nullptr);

    struct CTextToo : CDynamicClipping
    {
        using CDynamicClipping::CDynamicClipping;
        // A type approved here is accepted by CanType(), and Get() then takes its bytes from
        // Convert().
        bool CanConvertToType(const char* type) const override
        {
            return std::strcmp(type, "TEXT") == 0;
        }
        void Convert(const char*, long* size, std::unique_ptr<u8[]>* data) override
        {
            *size = 1;
            *data = std::make_unique<u8[]>(1);
            (*data)[0] = '!';
        }
    } converting("Q5md", 2, bytes);
    EXPECT_TRUE(converting.CanType("TEXT"));
    converting.Get("TEXT", &size, &first);
    ASSERT_EQ(size, 1);
    EXPECT_EQ(first[0], '!');
}

} // namespace
} // namespace NSServicesTest
