#pragma once

#include "portable/File/CFileData.h"

#include <memory>

namespace NSVostrane
{
class CFileSpec;
} // namespace NSVostrane

class CFileReader;
class CFileUnknown;
class CPatchFileCurrent;
class CPerformanceFileCurrent;
struct SFileLoadInfo;

// The one door through which the editor loads and saves documents: it
// detects a file's format, reads the document into a data object, has it
// converted to the wanted data version, and writes patches, performances and
// raw bank entries as documents. It holds nothing: callers make one for a
// call, and any number may exist.
// Nothing is caught here; every failure reaches the caller, a document's as
// XFileBase. Main thread only.
class CPatchFilePort
{
public:
    // The data version Load asks for, and the one LoadRaw asks for, which no
    // document the detection accepts lies below (nothing is converted).
    static constexpr CFileData::EVersion kLoadVersion = CFileData::kVersionCurrent;
    static constexpr CFileData::EVersion kRawVersion = CFileData::kVersion7;

    // The reader of the file's format, owned by the caller. Only the current
    // format is accepted: a MIDI file (by type or extension), a document of
    // the older instrument generation and a file without a known tag line
    // are refused with XFileBase kind 1 "File format is not supported!".
    // Reading the file's text passes its errors on.
    std::unique_ptr<CFileReader> CreateFileReader(NSVostrane::CFileSpec const& file);
    // The document's kind, none when the reader cannot tell.
    CFileData::EFileType GetFileType(NSVostrane::CFileSpec const& file);

    // Reads the document and converts it up to the target (only targets 1 to
    // 254 convert). The caller owns the result. A document still below the
    // target afterwards is refused with XFileBase kind 1 "Failed to convert
    // file!". The load info, when given, is filled once the conversion ran.
    std::unique_ptr<CFileData> LoadFile(NSVostrane::CFileSpec const& file,
                                        CFileData::EVersion target, SFileLoadInfo* info);
    std::unique_ptr<CFileData> Load(NSVostrane::CFileSpec const& file, SFileLoadInfo* info);
    // The document in the data version it was stored in.
    std::unique_ptr<CFileData> LoadRaw(NSVostrane::CFileSpec const& file, SFileLoadInfo* info);

    // Loads the document and opens it in the editor: a patch into the
    // focused synth slot (inside a new performance when that synth is in
    // performance mode) or, without a slot focus, as a local patch; a
    // performance to the focused port's synth or as a local one. Data of
    // neither kind is refused with XFileBase kind 5 "Unsupported file
    // version". Every failure passes on. An opened document goes first among
    // the recent files of the preferences, when there are preferences.
    void LoadComplete(NSVostrane::CFileSpec const& file);

    // Write a whole document through the safe save: on any failure an
    // existing file stays as it was (XFileBase kind 1).
    void SaveFromEditor(NSVostrane::CFileSpec const& file, CPatchFileCurrent const& patch);
    void SaveFromEditor(NSVostrane::CFileSpec const& file,
                        CPerformanceFileCurrent const& performance);
    // A raw bank entry; its own kind chooses the type line and file type.
    void SaveFromDump(NSVostrane::CFileSpec const& file, CFileUnknown const& entry);
};
