#pragma once

#include "Vostrane/Core/filedialogs/SNavCBRec.h"
#include "Vostrane/Core/support/IntTypes.h"

// The framework's callbacks for its file dialogs (see CFileDialogWindow).
// The user data is the dialog's CNavDialogParams (for the filter, a
// CNavOpenDialogParams). Main thread only.
namespace NSVostrane
{

class CFileInfo;

// CNavDialogParams::EventProc of the user data.
void MyEventProc(s32 selector, SNavCBRec* rec, void* userData);
// CNavDialogParams::PreviewProc of the user data.
bool MyPreviewProc(SNavCBRec* rec, void* userData);
// Whether an open dialog lists the item: not unless it is a file
// descriptor; a folder always; a file when a kind of the params' list
// matches its name or its type code. When anything fails on the way, the
// item is listed.
bool MyFilterProc(const NSPlatform::SAEDesc* item, const CFileInfo* info, void* userData,
                  s16 filterMode);

} // namespace NSVostrane
