/*
 * Builds the fixture patch in memory and saves it at the given path. A refused save and a thrown
 * std::exception both come back as a text, so the caller has one result to test.
 */
#include "tests/editor/xvfb/WritePatchDocument.h"

#include "platform/files/SFileSpec.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CPatchWindowHost.h"

#include <exception>

std::string WritePatchDocument(const std::string& path)
{
    try
    {
        // The rig and the host are declared before the patch, so they are destroyed after it.
        NSTestSupport::CHeadlessEditorRig rig(1024, 768);
        NSTestSupport::CPatchWindowHost host;
        CPatch patch(false, nullptr);
        patch.ClearAllDirtyFlags();
        NSTestSupport::CPatchWindowHost::FillFixture(patch);
        patch.ClearAllDirtyFlags();
        const NSPlatform::SFileSpec file = NSPlatform::FileSpecFromPath(path);
        if (!patch.SaveToFile(NSVostrane::CFileSpec(&file)))
            return "the document was not written";
        return {};
    }
    catch (const std::exception& e)
    {
        return std::string("the document was not written: ") + e.what();
    }
}
