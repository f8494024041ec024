#pragma once

#include "Vostrane/Core/files/CFileSpec.h"
#include "platform/files/SFileSpec.h"
#include "tests/support/CTempFolder.h"

#include <string>

// A temporary folder whose files the framework opens: a file spec for each
// name.
class CDocumentFolder : public CTempFolder
{
public:
    NSVostrane::CFileSpec Spec(const std::string& name) const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(File(name));
        return NSVostrane::CFileSpec(&spec);
    }
};
