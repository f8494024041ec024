#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/File/CFileManager2.h"
#include "portable/File/ECableStyle.h"
#include "portable/File/EColorMode.h"
#include "portable/File/EKnobFloaterMode.h"
#include "portable/File/EKnobMouseMode.h"

#include <memory>
#include <string>
#include <vector>

namespace NSVostrane
{
class CDirSpec;
}

// The editor's preferences: its options, the place and open flag of nine
// floating windows and dialogs, the browser's state and the five documents
// opened last. They live in the text file "Drovak ZVQ5 Editor Preferences"
// of the program's preferences folder ($XDG_CONFIG_HOME/<program>/, made
// when missing): CR LF lines, the sections "Options", "Window Positions",
// "Browser" and "Recent Files" in that order, which is also the order they
// must stand in to be read (the section search runs forward only).
//
// The windows and dialogs read and write the fields of fData directly. The
// setters keep their value within range and push it to the code that uses
// it: the cable style to the patch manager, the knob mode and the colour
// mode to the options the panels' controls follow; reading the file pushes
// the same way, and the second-click flag to the same options.
//
// Recent files hold a document's absolute path as the name, byte for byte as
// the file system gives it (as does the browser's folder), so that a name in
// any script opens again after a restart; the
// two ids of the file's line layout are written as 0 and ignored on reading.
// Main thread only.
class CPrefManager : public CFileManager2
{
public:
    struct SPreferenceData
    {
        // A window's frame on the screen and whether it opens at start.
        struct SWindowRecord
        {
            NSVostrane::CGlobalRect fRect;
            bool fOpenOnStart = false;
        };

        class CRecentFileDescriptor
        {
        public:
            CRecentFileDescriptor() = default;
            CRecentFileDescriptor(std::string name, long volumeID, long dirID)
                : fName(std::move(name)), fVolumeID(static_cast<NSVostrane::s32>(volumeID)),
                  fDirID(static_cast<NSVostrane::s32>(dirID))
            {
            }
            std::string fName;
            NSVostrane::s32 fVolumeID = 0;
            NSVostrane::s32 fDirID = 0;
        };

        ECableStyle fCableStyle = kSnake3DStyle;
        // Kept in the file; nothing reads it.
        NSVostrane::u32 fSpareNumber = 1000;
        EKnobMouseMode fKnobMode = kHorizontalDrag;
        bool fMaximizePatchWindows = true;
        bool fSecondClickDrag = true;
        EColorMode fColorMode = kColorModeStandard;
        SWindowRecord fNotesDialog;
        SWindowRecord fKnobFloater;
        SWindowRecord fKnobOverview;
        SWindowRecord fSynthFloater;
        SWindowRecord fPerformanceDialog;
        SWindowRecord fKeyboardFloater{NSVostrane::CGlobalRect(), true};
        // 0..127.
        NSVostrane::u8 fKeyboardOctave = 60;
        EKnobFloaterMode fKeyboardMode = kKnobFloaterNormal;
        SWindowRecord fBrowser;
        std::string fBrowserFolder;
        SWindowRecord fMutatorDialog;
        SWindowRecord fGlobalModifiersDialog;
        // The save-in-synth dialog's last bank and location; not in the file.
        NSVostrane::u16 fSaveInSynthBank = 0;
        NSVostrane::u16 fSaveInSynthLocation = 0;
        // Most recent first, at most kMaxRecentFiles.
        std::vector<CRecentFileDescriptor> fRecentFiles;
    };

    static constexpr char kFileName[] = "Drovak ZVQ5 Editor Preferences";
    static constexpr NSVostrane::s32 kVersion = 15;
    static constexpr std::size_t kMaxRecentFiles = 5;

    // The preferences the application made; null before and after.
    static inline CPrefManager* gPrefManager = nullptr;

    // The defaults; pushes cable style 1, knob mode 1 and the second-click
    // flag.
    CPrefManager();
    // Clears gPrefManager when it is this one.
    ~CPrefManager();
    CPrefManager(CPrefManager const&) = delete;
    CPrefManager& operator=(CPrefManager const&) = delete;

    // Reads the file when the preferences folder holds it. Nothing fails:
    // what was read before an error or a damaged place stays, the rest keeps
    // its earlier values; a file of another version changes nothing.
    void ReadFile();
    // Writes the file through the safe save (the old file stays whole until
    // the new one is complete). Throws nothing; false when it was not
    // written.
    bool SaveFile();

    // True when the preferences folder holds an entry of exactly kFileName;
    // false on any error.
    static bool FindPrefFile();
    // The preferences folder, made when missing; XFile on failure.
    static std::unique_ptr<NSVostrane::CDirSpec> GetPrefDir();

    // The text of the file into and out of fData.
    void ReadPrefs();
    void WritePrefs();

    // Each stores the value and pushes it (see the class comment). The
    // forms taking unsigned long keep the values of their range and turn any
    // other into the default of the Options dialog: cable style 0, 2, 3
    // (else 1), knob mode 1, 2 (else 0), colour mode 1 (else 0).
    void SetCableStyle(ECableStyle style);
    void SetCableStyle(unsigned long style);
    void SetKnobMode(EKnobMouseMode mode);
    void SetKnobMode(unsigned long mode);
    // Pushes and stores only when the mode differs from the stored one.
    void SetColorMode(EColorMode mode);
    void SetColorMode(unsigned long mode);
    void SetKeyboardFloaterData(NSVostrane::u8 octave, EKnobFloaterMode mode);
    // Octave 0..127 (else 60), mode 1, 2 (else 0).
    void SetKeyboardFloaterData(unsigned long octave, unsigned long mode);
    void GetKeyboardFloaterData(NSVostrane::u8& octave, EKnobFloaterMode& mode) const;

    // Puts the document first, removing an entry of the same name (whole
    // paths compared), and keeps kMaxRecentFiles. A name that the file could
    // not give back (empty, holding CR or LF, or longer than kMaxRecentName)
    // is not recorded.
    void AddRecentFileName(std::string const& name, long volumeID, long dirID);
    // Entry n (0 the most recent) and its ids; XBase when n is not below
    // GetNumberOfRecentFiles(). Null id pointers are skipped.
    std::string GetRecentFileName(NSVostrane::u16 n, long* volumeID, long* dirID) const;
    NSVostrane::u16 GetNumberOfRecentFiles() const;

    // The longest recent-file name a line of the file gives back.
    static constexpr std::size_t kMaxRecentName = kMaxLineLength - 1;

    SPreferenceData fData;

private:
    void ReadOptions();
    void ReadWindowPositions();
    void ReadBrowser();
    void ReadRecentFiles();
    // A number of the text into value; false once the text has failed, in
    // which case value is left alone.
    bool Take(long& value);
    bool Take(unsigned long& value);
    bool Take(bool& value);
    bool TakeRect(NSVostrane::CGlobalRect& rect);
    bool TakeWindow(SPreferenceData::SWindowRecord& window);
    void PutWindow(SPreferenceData::SWindowRecord const& window);
};
