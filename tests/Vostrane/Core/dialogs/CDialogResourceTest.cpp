/*
 * Feeds hand-built DLOG and DITL bytes to the dialog resource readers and checks the decoded
 * rectangles, types, texts and IDs, as well as the input that must be refused. Small helpers
 * assemble the bytes: items are joined into a list, and a template carries the ID of the list it
 * belongs to. CResourceScope offers both under their IDs while a CDialogResource reads them, so
 * the ID in the template has to match the list's.
 */
#include "Vostrane/Core/dialogs/CDialogResource.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/dialogs/CMacDialogImage.h"
#include "Vostrane/Core/dialogs/CMacDialogItemInfo.h"
#include "Vostrane/Core/support/Exceptions.h"

#include "tests/support/FilesFixture.h"

#include <gtest/gtest.h>

using namespace NSVostrane;
using Bytes = std::vector<u8>;

namespace
{

// Low byte first: 300 becomes 2C 01.
void Little(Bytes& out, int value)
{
    out.push_back(static_cast<u8>(value & 0xFF));
    out.push_back(static_cast<u8>((value >> 8) & 0xFF));
}

// The part before the data takes 14 bytes: four zeros, eight for the rectangle, the type and the
// length. The length counts the data alone, without the pad byte that keeps items at an even size:
// "Yes" gives 14 + 3 + 1 = 18 bytes with a length of 3.
Bytes Item(u8 type, const Bytes& data, bool pad = true)
{
    Bytes item = {0, 0, 0, 0};
    for (int edge : {10, 20, 30, 80}) // top, left, bottom, right
        Little(item, edge);
    item.push_back(type);
    item.push_back(static_cast<u8>(data.size()));
    item.insert(item.end(), data.begin(), data.end());
    if (pad && data.size() % 2 != 0)
        item.push_back(0);
    return item;
}

// countField is written as given and not derived from items, so that a test can announce a wrong
// number. A correct value is the number of items less one.
Bytes List(const std::vector<Bytes>& items, int countField)
{
    Bytes list;
    Little(list, countField);
    for (const Bytes& item : items)
        list.insert(list.end(), item.begin(), item.end());
    return list;
}

// items is the ID of the DITL resource, not a number of items. The title's length is a single
// byte, so a title may have at most 255 characters.
Bytes Template(const std::string& title, s16 items)
{
    Bytes bytes;
    for (int edge : {40, 50, 240, 450})
        Little(bytes, edge);
    Little(bytes, 0x0105); // window definition: the low byte is kept
    // Read back below as fVisible and fGoAway, both true; the four bytes after them are fRefCon,
    // low byte first.
    bytes.insert(bytes.end(), {1, 0, 1, 0});
    bytes.insert(bytes.end(), {0x78, 0x56, 0x34, 0x12});
    Little(bytes, items);
    bytes.push_back(static_cast<u8>(title.size()));
    bytes.insert(bytes.end(), title.begin(), title.end());
    return bytes;
}

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

} // namespace

TEST(CMacDialogItemInfo, SizesTypesAndPadding)
{
    const struct
    {
        u8 type;
        Bytes data;
        // What Unpack returns: the bytes the item takes up, with its pad byte, and so the distance
        // to the next item.
        u16 size;
        CDialogItemInfo::EType kind;
        // The high bit of the type marks a disabled item: 0x84 is 0x80 + 4, a push button that is
        // not enabled.
        bool enabled;
    } cases[] = {
        {0x84, Text("OK"), 16, CDialogItemInfo::kPushButton, false},
        {0x84, Text("Yes"), 18, CDialogItemInfo::kPushButton, false},
        {8, Text("Hello"), 20, CDialogItemInfo::kStaticText, true},
        {5, Text("Box"), 18, CDialogItemInfo::kCheckBox, true},
        {6, Text("R"), 16, CDialogItemInfo::kRadioButton, true},
        {16, Text("edit"), 18, CDialogItemInfo::kEditText, true},
        {32, Bytes{0x80, 0x00}, 16, CDialogItemInfo::kIcon, true},
        {64, Bytes{0x81, 0x00}, 16, CDialogItemInfo::kPicture, true},
        {0, Bytes{}, 14, CDialogItemInfo::kUserItem, true},
        {1, Bytes{}, 14, CDialogItemInfo::kUnknown, true},
        {2, Bytes{}, 14, CDialogItemInfo::kUnknown, true},
        {7, Text("ab"), 16, CDialogItemInfo::kUnknown, true},
    };
    for (const auto& c : cases)
    {
        const Bytes item = Item(c.type, c.data);
        CMacDialogItemInfo info;
        EXPECT_EQ(info.Unpack(item.data(), static_cast<s32>(item.size()), 2), c.size);
        EXPECT_EQ(info.fType, c.kind) << int(c.type);
        EXPECT_EQ(info.fEnableFlag, c.enabled) << int(c.type);
        // The index passed to Unpack counts from 0 and the item ID from 1, so index 2 gives 3.
        EXPECT_EQ(info.fItemID, 3);
        EXPECT_EQ(info.fRect.fTop, 10);
        EXPECT_EQ(info.fRect.fLeft, 20);
        EXPECT_EQ(info.fRect.fBottom, 30);
        EXPECT_EQ(info.fRect.fRight, 80);
    }
    CMacDialogItemInfo icon;
    const Bytes iconItem = Item(32, Bytes{0x80, 0x00});
    icon.Unpack(iconItem.data(), static_cast<s32>(iconItem.size()), 0);
    // An icon's data is its resource ID, low byte first: 80 00 is 128.
    EXPECT_EQ(icon.fContentsResourceID, 128);
    CMacDialogItemInfo button;
    const Bytes okItem = Item(0x84, Text("OK"));
    button.Unpack(okItem.data(), static_cast<s32>(okItem.size()), 0);
    EXPECT_STREQ(button.fString, "OK");
    // A button has a text and no resource, which shows as -1.
    EXPECT_EQ(button.fContentsResourceID, -1);
}

TEST(CMacDialogItemInfo, RefusesItemsPassingTheEnd)
{
    const Bytes item = Item(8, Text("Hello"));
    CMacDialogItemInfo info;
    // 13 bytes end within the 14 before the data; 18 end within the text, which needs 14 + 5 = 19.
    EXPECT_THROW(info.Unpack(item.data(), 13, 0), XBadFormat);
    EXPECT_THROW(info.Unpack(item.data(), 18, 0), XBadFormat);
    EXPECT_EQ(info.Unpack(item.data(), 19, 0), 20); // a missing pad byte of the last item
    // An ID takes two bytes. One is refused, although the pad byte brings the item to the 16 bytes
    // of a proper icon.
    const Bytes shortIcon = Item(32, Bytes{1});
    EXPECT_THROW(info.Unpack(shortIcon.data(), static_cast<s32>(shortIcon.size()), 0), XBadFormat);
}

TEST(CDialogResource, ReadsTemplateAndItems)
{
    CResourceScope scope(
        {{"DLOG", 200, Template("Settings", 300)},
         {"DITL", 300,
          List({Item(0x84, Text("OK")), Item(8, Text("Hello")), Item(32, Bytes{0x80, 0})}, 2)}});
    const CDialogResource dialog(nullptr, 200);
    const CGlobalRect rect = dialog.GetClientRect();
    EXPECT_EQ(rect.fTop, 40);
    EXPECT_EQ(rect.fLeft, 50);
    EXPECT_EQ(rect.fBottom, 240);
    EXPECT_EQ(rect.fRight, 450);
    char title[CDialogResource::kMaxTitleLength + 1] = {};
    dialog.GetTitle(title);
    EXPECT_STREQ(title, "Settings");
    ASSERT_NE(dialog.GetDialogItemInfo(1), nullptr);
    EXPECT_STREQ(dialog.GetDialogItemInfo(1)->fString, "OK");
    EXPECT_FALSE(dialog.GetDialogItemInfo(1)->fEnableFlag);
    EXPECT_EQ(dialog.GetDialogItemInfo(2)->fType, CDialogItemInfo::kStaticText);
    EXPECT_EQ(dialog.GetDialogItemInfo(3)->fContentsResourceID, 128);
    // Lookup counts from 1 and answers null past the last item instead of throwing.
    EXPECT_EQ(dialog.GetDialogItemInfo(4), nullptr);
}

TEST(CDialogResource, ACountOfZeroHoldsOneItem)
{
    // The count field holds the last index, so 0 announces one item and not an empty list.
    CResourceScope scope({{"DLOG", 1, Template("", 2)}, {"DITL", 2, List({Item(0, Bytes{})}, 0)}});
    const CDialogResource dialog(nullptr, 1);
    ASSERT_NE(dialog.GetDialogItemInfo(1), nullptr);
    EXPECT_EQ(dialog.GetDialogItemInfo(1)->fType, CDialogItemInfo::kUserItem);
    EXPECT_EQ(dialog.GetDialogItemInfo(2), nullptr);
}

TEST(CDialogResource, BoundsTextsAndTitles)
{
    // Both lengths still fit their one-byte fields, so the resources are well formed; the reader
    // cuts the title to 128 characters and the text to 240.
    const std::string longTitle(200, 't');
    const std::string longText(250, 'x');
    CResourceScope scope(
        {{"DLOG", 1, Template(longTitle, 2)}, {"DITL", 2, List({Item(8, Text(longText))}, 0)}});
    const CDialogResource dialog(nullptr, 1);
    char title[CDialogResource::kMaxTitleLength + 1] = {};
    dialog.GetTitle(title);
    EXPECT_EQ(std::string(title), longTitle.substr(0, 128));
    EXPECT_EQ(std::string(dialog.GetDialogItemInfo(1)->fString), longText.substr(0, 240));
}

TEST(CDialogResource, MalformedOrMissingResourcesAreRefused)
{
    Bytes truncatedTemplate = Template("Title", 2);
    // The title now holds four characters while its length byte still says five.
    truncatedTemplate.resize(truncatedTemplate.size() - 1);
    const struct
    {
        Bytes dialog;
        Bytes items;
    } malformed[] = {
        {Template("", 2), List({Item(8, Text("a"))}, 1)}, // announces two items, holds one
        {Template("", 2), Bytes{0}},
        {truncatedTemplate, List({Item(0, Bytes{})}, 0)},
        {Bytes(10, 0), List({Item(0, Bytes{})}, 0)},
    };
    // The other cases are an item list too short for its two-byte count, the cut title, and a
    // template of 10 bytes where the part before the title's characters alone takes 21.
    for (const auto& m : malformed)
    {
        CResourceScope scope({{"DLOG", 1, m.dialog}, {"DITL", 2, m.items}});
        EXPECT_THROW(CDialogResource dialog(nullptr, 1), XBadFormat);
    }
    CResourceScope scope({{"DLOG", 1, Template("", 3)}});
    // Template 1 exists but names item list 3, which does not; ID 9 has no template at all. Both
    // count as missing, not as malformed.
    EXPECT_THROW(CDialogResource dialog(nullptr, 1), XNotFound);
    EXPECT_THROW(CDialogResource dialog(nullptr, 9), XNotFound);
}

TEST(CMacDialogImage, KeepsTheLowByteOfTheWindowDefinition)
{
    const Bytes bytes = Template("Hi", 7);
    CMacDialogImage image;
    image.Unpack(bytes.data(), static_cast<s32>(bytes.size()));
    EXPECT_EQ(image.fProcID, 5);
    EXPECT_TRUE(image.fVisible);
    EXPECT_TRUE(image.fGoAway);
    EXPECT_EQ(image.fRefCon, 0x12345678u);
    EXPECT_EQ(image.fItemsID, 7);
    EXPECT_STREQ(image.fTitle, "Hi");
}
