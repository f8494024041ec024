#pragma once

#include "Vostrane/Core/files/CFileSpec.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CRC.h"
#include "platform/files/SFileSpec.h"
#include "portable/Modules/CModuleFactory.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CTempFolder.h"

#include <memory>
#include <string>

namespace NSBenchSupport
{

// The editor as far as a benchmark of its model needs it: a headless desktop
// of 1024 × 768 with the built resource file and the application, the module
// catalogue, the molecule factory and the CRC table; and a temporary folder
// for the documents the benchmark writes. One at a time: the catalogue and
// the molecule factory are the program's.
class CBenchEditor
{
public:
    CBenchEditor() : fRig(1024, 768)
    {
        CRC_Init();
        fModules = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fModules.get();
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
    }
    ~CBenchEditor()
    {
        CMoleculeFactory::gFactory.reset();
        CModuleFactory::gFactory = nullptr;
        fModules.reset();
    }
    CBenchEditor(const CBenchEditor&) = delete;
    CBenchEditor& operator=(const CBenchEditor&) = delete;

    CModuleFactory& Modules() { return *fModules; }
    NSTestSupport::CEditorTestApplication& Application() { return fRig.Application(); }

    // A file of the temporary folder.
    NSVostrane::CFileSpec Spec(const std::string& fileName) const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(fFolder.File(fileName));
        return NSVostrane::CFileSpec(&spec);
    }

private:
    NSTestSupport::CHeadlessEditorRig fRig;
    std::unique_ptr<CModuleFactory> fModules;
    CTempFolder fFolder;
};

} // namespace NSBenchSupport
