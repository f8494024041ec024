/*
 * Keeps at most one owned copy, of a file or of a folder, and derives the request's type from
 * which copy exists. The choice is made at construction and stays fixed.
 */
#include "Vostrane/Core/services/COpenDocumentRequest.h"

#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"

namespace NSVostrane
{

COpenDocumentRequest::COpenDocumentRequest() = default;

// Dereferences the argument at once, so it must not be null; the caller keeps its own object.
COpenDocumentRequest::COpenDocumentRequest(const CFileSpec* file)
    : fFile(std::make_unique<CFileSpec>(*file))
{
}

COpenDocumentRequest::COpenDocumentRequest(const CDirSpec* folder)
    : fDirectory(std::make_unique<CDirSpec>(*folder))
{
}

// Defined here because deleting through unique_ptr needs the complete types, which the header only
// declares.
COpenDocumentRequest::~COpenDocumentRequest() = default;

s16 COpenDocumentRequest::GetType() const
{
    if (fFile)
        return kFile;
    if (fDirectory)
        return kDirectory;
    return kDefaultDocument;
}

std::unique_ptr<CFileSpec> COpenDocumentRequest::GetFile() const
{
    return fFile ? std::make_unique<CFileSpec>(*fFile) : nullptr;
}

std::unique_ptr<CDirSpec> COpenDocumentRequest::GetDirectory() const
{
    return fDirectory ? std::make_unique<CDirSpec>(*fDirectory) : nullptr;
}

} // namespace NSVostrane
