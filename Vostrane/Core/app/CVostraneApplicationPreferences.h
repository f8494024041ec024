#pragma once

#include "Vostrane/Core/files/CABCFormat.h"
#include "Vostrane/Core/files/CFileSpecList.h"
#include "Vostrane/Core/files/CVersion.h"

// The framework's preferences record: the recently used documents. Its
// stream form, big-endian:
//   version    5 bytes, the stored form of kApplicationPreferencesVersion
//   count      1 byte, the number of documents (at most 255 are written)
//   documents  count packed file locations (FileSpecPacking.h)
// Main thread only.
namespace NSVostrane
{

class CVostraneApplicationPreferences : public CABCFormat
{
public:
    static const CVersion kApplicationPreferencesVersion;

    CVostraneApplicationPreferences() = default;
    // Reads the stream form. XBadFormat for another major version or a
    // malformed document; a failure leaves the record empty and passes on.
    explicit CVostraneApplicationPreferences(CMedia* media);
    CVostraneApplicationPreferences(const CVostraneApplicationPreferences&) = default;
    CVostraneApplicationPreferences& operator=(const CVostraneApplicationPreferences&) = default;
    ~CVostraneApplicationPreferences() override = default;

    void Pack(CMedia* media) const override;

    // The documents, the oldest first; the record owns them.
    CFileSpecList& GetRecentlyUsedDocs() { return fRecentlyUsedDocs; }
    const CFileSpecList& GetRecentlyUsedDocs() const { return fRecentlyUsedDocs; }

private:
    CFileSpecList fRecentlyUsedDocs;
};

} // namespace NSVostrane
