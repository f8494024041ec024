#pragma once

#include <optional>
#include <string>
#include <vector>

class CFileData;

// The edited mark of a document (a patch or a performance): an edit since
// the document was last read or written, and Save would now write bytes
// other than it did then. Undoing back to that state clears the mark by
// itself, and a save clears it for what it wrote.
//
// The mark holds the document's image as last read or written (none for a
// model that no document stands behind, such as a synth's slot: there an
// edit alone marks it), whether an edit came since, and the mark as last
// computed. An edit only leaves the mark stale; the owner computes it from
// its image (Differs) when asked a question about it, when it shows a stale
// mark that is clear, and in its idle pass: never on the edits' own path,
// where a knob drag's steps come.
//
// Main thread only.
class CEditedMark
{
public:
    // The bytes of a document's records as Save writes them (its text lines
    // aside, which depend only on its kind and version), then the name:
    // a document takes its name from its file's, so a new name is a new
    // document for Save. None when the data does not fit a document.
    using TImage = std::optional<std::vector<unsigned char>>;
    static TImage ImageOf(CFileData const& data, std::string const& name);

    // An edit changed the model: the mark must be computed again.
    void NoteEdit();
    // The mark the image of the model now gives; image() makes that image,
    // and is called only when the mark depends on it.
    template <class TMakeImage> bool Differs(TMakeImage&& image) const
    {
        if (!fEditedSinceSaved)
            return false;
        // Without a document the edit alone counts.
        if (!fSaved)
            return true;
        TImage const now = image();
        // An image that no document could hold counts as different.
        return !now || *now != *fSaved;
    }
    // Stores a computed mark; true when it changed.
    bool Set(bool marked);
    // The document was read or written: its image is the model's now, and
    // nothing is edited.
    void Saved(TImage image);
    // The edits are let go (the user chose not to keep them, or the model
    // has no document): nothing is edited until the next edit.
    void Clear();

    bool IsMarked() const { return fMarked; }
    bool IsStale() const { return fStale; }
    bool HasSavedImage() const { return fSaved.has_value(); }

private:
    TImage fSaved;
    bool fEditedSinceSaved = false;
    bool fMarked = false;
    bool fStale = false;
};
