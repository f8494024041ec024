// Documents handed over by the desktop (the command line's, "open with").

#include "gui/app/CEditorApp.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "platform/draw/CMacRoman.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/XFileBase.h"

#include <string>

using namespace NSVostrane;

void CEditorApp::OpenDragNDropFile(const CFileSpec* file, const CUnknownFileType*,
                                   const CFileCreator*)
{
    if (file == nullptr)
        return;
    // A modal question inside a load runs idle, which serves the desktop's
    // next request: that request waits until the running load ends.
    if (fLoadingDocument)
    {
        fWaitingDocuments.push_back(*file);
        return;
    }
    fLoadingDocument = true;
    // On every way out the waiting documents go back to the desktop's queue,
    // in their order, which the framework serves next.
    const CScopeExit done([this] {
        fLoadingDocument = false;
        while (!fWaitingDocuments.empty())
        {
            AddOpenDocumentRequestFile(&fWaitingDocuments.front());
            fWaitingDocuments.pop_front();
        }
    });
    try
    {
        CPatchFilePort().LoadComplete(*file);
    }
    catch (const XFileBase& error)
    {
        CAlertBox::DoDefaultAlert(kFileErrorAlertID, error.fMessage.c_str());
    }
}

void CEditorApp::OpenDragNDropDirectory(const CDirSpec* folder)
{
    if (folder == nullptr)
        return;
    const std::string report =
        NSPlatform::CMacRoman::FromUtf8(folder->GetPath()) + ": a folder, not a document.";
    LogError(report.c_str());
}
