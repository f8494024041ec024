/*
 * Unpacks one item of a dialog item list. The sizes are checked first; then the type decides
 * whether the data bytes are copied as text, read as a resource id or passed over. The answered
 * size leads the caller to the next item.
 */
#include "Vostrane/Core/dialogs/CMacDialogItemInfo.h"

#include "Vostrane/Core/support/Exceptions.h"

#include <algorithm>
#include <cstring>

namespace NSVostrane
{

namespace
{

constexpr s32 kItemHeaderSize = 14;

s16 Little16(const u8* p)
{
    return static_cast<s16>(p[0] | (p[1] << 8));
}

// Tests the bits from high to low and the first one set wins, so 80 (64 + 16) is a picture. Values
// 1 to 3 and 7 are unknown.
CDialogItemInfo::EType TypeOf(u8 bits)
{
    if (bits == 0)
        return CDialogItemInfo::kUserItem;
    if (bits & 64)
        return CDialogItemInfo::kPicture;
    if (bits & 32)
        return CDialogItemInfo::kIcon;
    if (bits & 16)
        return CDialogItemInfo::kEditText;
    if (bits & 8)
        return CDialogItemInfo::kStaticText;
    if (bits & 4)
    {
        switch (bits & 7)
        {
        case 4:
            return CDialogItemInfo::kPushButton;
        case 5:
            return CDialogItemInfo::kCheckBox;
        case 6:
            return CDialogItemInfo::kRadioButton;
        default:
            return CDialogItemInfo::kUnknown;
        }
    }
    return CDialogItemInfo::kUnknown;
}

} // namespace

CMacDialogItemInfo::CMacDialogItemInfo() = default;

u16 CMacDialogItemInfo::Unpack(const u8* data, s32 available, u16 index)
{
    if (available < kItemHeaderSize)
        throw XBadFormat();
    const s32 length = data[13];
    // Five data bytes take 14 + 5 + 1 = 20 bytes, four take 18.
    const s32 size = kItemHeaderSize + length + (length % 2);
    // The padding byte of the last item may be missing.
    if (kItemHeaderSize + length > available)
        throw XBadFormat();

    fRect =
        CLocalRect(Little16(data + 6), Little16(data + 4), Little16(data + 10), Little16(data + 8));
    // The flag is only ever cleared here and relies on starting true, so each item needs a fresh
    // object.
    if (data[12] & 0x80)
        fEnableFlag = false;
    fItemID = static_cast<u16>(index + 1);
    // Bit 7 is masked off first: 0x84 is a disabled push button, type 4.
    fType = TypeOf(data[12] & 0x7F);
    switch (fType)
    {
    case CDialogItemInfo::kPushButton:
    case CDialogItemInfo::kRadioButton:
    case CDialogItemInfo::kCheckBox:
    case CDialogItemInfo::kStaticText:
    case CDialogItemInfo::kEditText:
    {
        // Only the copy is cut; the answered size still counts the full length, so the next item
        // is found.
        const s32 copied = std::min<s32>(length, CDialogItemInfo::kMaxTextLength);
        std::memcpy(fString, data + kItemHeaderSize, static_cast<std::size_t>(copied));
        fString[copied] = 0;
        break;
    }
    case CDialogItemInfo::kPicture:
    case CDialogItemInfo::kIcon:
        // The resource id takes two bytes, so shorter data cannot hold one.
        if (length < 2)
            throw XBadFormat();
        fContentsResourceID = Little16(data + kItemHeaderSize);
        break;
    // These types keep the default empty text and resource id -1.
    case CDialogItemInfo::kUnknown:
    case CDialogItemInfo::kPopupButton:
    case CDialogItemInfo::kGroupBox:
    case CDialogItemInfo::kFader:
    case CDialogItemInfo::kScrollBar:
    case CDialogItemInfo::kUserItem:
        break;
    }
    return static_cast<u16>(size);
}

} // namespace NSVostrane
