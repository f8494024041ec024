#pragma once

namespace NSVostrane
{
class CFileSpec;
} // namespace NSVostrane

class CBubble;
class CPatchData;

// A door for saving module blocks of the clipboard as files, kept in the
// design without a format: every operation does nothing, and nothing calls
// it. Main thread only.
class CClipboardFilePort
{
public:
    CClipboardFilePort() = default;
    CClipboardFilePort(CClipboardFilePort const&) = delete;
    CClipboardFilePort& operator=(CClipboardFilePort const&) = delete;
    ~CClipboardFilePort();

    void Dispose();
    // Writes nothing; the bubble is left as it is.
    void Save(NSVostrane::CFileSpec const& file, CBubble& bubble);
    // Reads nothing; the content is left as it is.
    void Load(NSVostrane::CFileSpec const& file, CPatchData& content);
};
