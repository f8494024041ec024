/*
 * Connects the plain function callbacks of a file dialog to the parameter object carried as user
 * data. Events and previews are forwarded to its methods, while the filter decides here, from the
 * item and the kinds in the object's list.
 */
#include "Vostrane/Core/filedialogs/NavCallbacks.h"

#include "Vostrane/Core/filedialogs/CNavOpenDialogParams.h"
#include "Vostrane/Core/files/CFileInfo.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"
#include "Vostrane/Core/services/CAEDescList.h"

#include <vector>

namespace NSVostrane
{

void MyEventProc(s32 selector, SNavCBRec* rec, void* userData)
{
    static_cast<CNavDialogParams*>(userData)->EventProc(selector, rec);
}

bool MyPreviewProc(SNavCBRec* rec, void* userData)
{
    return static_cast<CNavDialogParams*>(userData)->PreviewProc(rec);
}

bool MyFilterProc(const NSPlatform::SAEDesc* item, const CFileInfo* info, void* userData, s16)
{
    if (item->fType != NSPlatform::kAEFileSpecType)
        return false;
    try
    {
        // Folders pass before any kind is compared, so the user can still move through them.
        if (info->fIsDirectoryFlag)
            return true;
        const std::vector<NSPlatform::SAEDesc> items{*item};
        NSPlatform::SFileSpec spec;
        CAEDescList(&items, false).GetIndexAsFileSpec(0, spec);
        char code[5] = {};
        // The code is unpacked from its high byte down: 0x54455854 gives "TEXT". The fifth byte of
        // the array stays 0 and ends the string.
        const u32 type = info->fFileType.MacGet();
        for (int i = 0; i < 4; ++i)
            code[i] = static_cast<char>((type >> (24 - 8 * i)) & 0xFF);
        // Nothing checks this cast: a dialog using this filter must pass a CNavOpenDialogParams.
        const auto* params = static_cast<const CNavOpenDialogParams*>(userData);
        return params->GetFileTypeList()->FindFileType(spec.fName.c_str(), code) != nullptr;
    }
    catch (...)
    {
        // A filter callback answers yes or no: an item it cannot judge stays listed.
        return true;
    }
}

} // namespace NSVostrane
