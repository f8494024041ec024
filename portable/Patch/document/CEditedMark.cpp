#include "portable/Patch/document/CEditedMark.h"

#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileData.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <memory>
#include <utility>

CEditedMark::TImage CEditedMark::ImageOf(CFileData const& data, std::string const& name)
{
    // The stream is large: on the heap, as every writer of documents makes it.
    auto stream = std::make_unique<CFileByteStream>();
    try
    {
        data.Write(*stream);
    }
    catch (XMStreamOverflow const&)
    {
        // Too large for a document: Save refuses it, and no image compares.
        return std::nullopt;
    }
    auto const used = stream->GetUsedData();
    std::vector<unsigned char> image(used.begin(), used.end());
    image.insert(image.end(), name.begin(), name.end());
    return image;
}

void CEditedMark::NoteEdit()
{
    fEditedSinceSaved = true;
    fStale = true;
}

bool CEditedMark::Set(bool marked)
{
    fStale = false;
    if (fMarked == marked)
        return false;
    fMarked = marked;
    return true;
}

void CEditedMark::Saved(TImage image)
{
    fSaved = std::move(image);
    Clear();
}

void CEditedMark::Clear()
{
    fEditedSinceSaved = false;
    fMarked = false;
    fStale = false;
}
