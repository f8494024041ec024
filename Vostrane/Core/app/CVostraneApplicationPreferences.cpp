/*
 * Saves and loads the list of recently used documents. Pack and the reading constructor must keep
 * the same order of version, count byte and documents, because nothing in the stream marks where
 * one part ends.
 */
#include "Vostrane/Core/app/CVostraneApplicationPreferences.h"

#include "Vostrane/Core/files/CMedia.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <memory>

namespace NSVostrane
{

namespace
{
constexpr u32 kMaxStoredDocuments = 255;
} // namespace

const CVersion CVostraneApplicationPreferences::kApplicationPreferencesVersion(1, 0, 0);

CVostraneApplicationPreferences::CVostraneApplicationPreferences(CMedia* media)
{
    try
    {
        const CVersion version(media);
        // Only the major number is compared, so a record with another minor number is read by this
        // same layout.
        if (version.GetMajor() != kApplicationPreferencesVersion.GetMajor())
            throw XBadFormat();
        u8 count = 0;
        media->Read(1, &count);
        for (u8 i = 0; i < count; ++i)
            fRecentlyUsedDocs.Adopt(std::make_unique<CFileSpec>(media));
    }
    catch (...)
    {
        fRecentlyUsedDocs.DeleteAll();
        throw;
    }
}

void CVostraneApplicationPreferences::Pack(CMedia* media) const
{
    kApplicationPreferencesVersion.Write(media);
    u32 count = fRecentlyUsedDocs.CountObjects();
    // The count must fit its byte: 300 documents are written as the first 255, where an uncut
    // count would be stored as 44.
    if (count > kMaxStoredDocuments)
        count = kMaxStoredDocuments;
    const u8 countByte = static_cast<u8>(count);
    media->Write(1, &countByte);
    u32 written = 0;
    for (auto it = fRecentlyUsedDocs.GetStartIterator();
         it != fRecentlyUsedDocs.GetEndIterator() && written < count; it = it->fSucc, ++written)
        fRecentlyUsedDocs.GetAt(it)->Write(media);
}

} // namespace NSVostrane
