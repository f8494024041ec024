#include "Vostrane/Core/filedialogs/FileDialogHelpers.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/services/CAEDesc.h"
#include "Vostrane/Core/services/CAEDescList.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <optional>

namespace NSVostrane
{

bool RunFileDialogForOne(CFileDialogWindow::SSetup* setup, const CDirSpec* start,
                         NSPlatform::SFileSpec* chosen)
{
    if (const CLowLevelApplication* app = CLowLevelApplication::Get())
        setup->fClientName = app->GetName();
    // The descriptor must outlive Run, which reads it through the setup.
    std::optional<CAEDesc> startDesc;
    if (start != nullptr)
    {
        NSPlatform::SFileSpec spec;
        start->MacGetFSSpec(&spec);
        startDesc.emplace(spec);
        setup->fStartLocation = &startDesc->Get();
    }

    CFileDialogWindow::SReply reply;
    const s16 result = CFileDialogWindow::Run(*setup, &reply);
    // The setup must not keep pointing at the descriptor that goes now.
    setup->fStartLocation = nullptr;
    if (result == CFileDialogWindow::kUserCanceledErr)
        return false;
    if (result != CFileDialogWindow::kNoErr)
        throw XBase();
    if (!reply.fValidRecord)
        return false;
    CAEDescList(&reply.fSelection, false).GetIndexAsFileSpec(0, *chosen);
    return true;
}

} // namespace NSVostrane
