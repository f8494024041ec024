/*
 * Stores one dialog item, with its text copied into the object itself.
 */
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"

#include <cstring>

namespace NSVostrane
{

CDialogItemInfo::CDialogItemInfo(const CLocalRect& rect, EType type, u16 itemId, bool enabled,
                                 const char* text, s16 contentsResourceId)
    : CViewItemInfo(rect), fType(type), fItemID(itemId), fEnableFlag(enabled),
      fContentsResourceID(contentsResourceId)
{
    // fString starts zeroed and is one byte longer than the limit, so a cut text stays terminated.
    if (text != nullptr)
        std::strncpy(fString, text, kMaxTextLength);
}

} // namespace NSVostrane
