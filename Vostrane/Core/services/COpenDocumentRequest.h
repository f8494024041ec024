#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// One queued request to open a document, a folder, or the program's default
// document (neither set). It owns copies of what it was given. Main thread
// only.
namespace NSVostrane
{

class CDirSpec;
class CFileSpec;

class COpenDocumentRequest
{
public:
    static constexpr s16 kDefaultDocument = 23;
    static constexpr s16 kFile = 24;
    static constexpr s16 kDirectory = 25;

    COpenDocumentRequest();
    explicit COpenDocumentRequest(const CFileSpec* file);
    explicit COpenDocumentRequest(const CDirSpec* folder);
    ~COpenDocumentRequest();
    COpenDocumentRequest(const COpenDocumentRequest&) = delete;
    COpenDocumentRequest& operator=(const COpenDocumentRequest&) = delete;

    s16 GetType() const;
    // A new copy for the caller, or null when the request holds none.
    std::unique_ptr<CFileSpec> GetFile() const;
    std::unique_ptr<CDirSpec> GetDirectory() const;

private:
    std::unique_ptr<CFileSpec> fFile;
    std::unique_ptr<CDirSpec> fDirectory;
};

} // namespace NSVostrane
