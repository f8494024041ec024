/*
 * Ties the application object's end to Dispose, gives typed access to the running application and
 * finds bitmaps through the framework's cache.
 */
#include "gui/app/CEditorApp.h"

#include "Vostrane/Core/app/ApplicationResources.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CBitmapCache.h"
#include "Vostrane/Core/menus/CMacAppleMenu.h"
#include "Vostrane/Core/menus/CMacHelpMenu.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "gui/app/CSingleEditor.h"
#include "gui/clipboard/CClipboard.h"
#include "gui/floaters/knobs/CDragDropKnobAssign.h"
#include "portable/File/CPrefManager.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Port/CPortManager.h"

using namespace NSVostrane;

CEditorApp::CEditorApp(const CApplicationStartupInfo* info) : CApplication(info) {}

CEditorApp::~CEditorApp()
{
    // Runs here while the members and the framework base still exist.
    Dispose();
}

CEditorApp* CEditorApp::GetApp()
{
    // The cast also yields null for a null application, so one test by the caller covers both
    // cases.
    return dynamic_cast<CEditorApp*>(CApplication::Get());
}

CMenuBar* CEditorApp::GetMenuBar()
{
    return fMenuBar.get();
}

CABCBitmap* CEditorApp::GetBitmap(const CBitmapDest* dest, const TBitmapID& id)
{
    // Every bitmap returned here is a plain pointer that the caller does not own.
    CBitmapCache* cache = GetBitmapCache();
    if (cache == nullptr)
        throw XInternalError();
    if (CABCBitmap* cached = cache->Find(id))
        return cached;
    if (id.GetForApp() == 0)
        return cache->LoadAndRegisterFromJPEGResource(dest, id);
    // The resource data and a bitmap already made go with their owners when
    // a step throws.
    const std::unique_ptr<CMemoryMedia> media =
        ReadApplicationResource("VMTB", static_cast<s16>(id.GetID()));
    std::unique_ptr<CBitmap32> bitmap = CBMPUtils::UnpackBMPTo32Bit(media.get());
    // Taken before the move below, which leaves bitmap null; the bitmap itself stays at the same
    // address under its new owner.
    CABCBitmap* shown = bitmap.get();
    cache->Register(std::move(bitmap), id);
    return shown;
}
