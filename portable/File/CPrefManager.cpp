/*
 * Keeps the editor's preferences in fData and stores them as text in a file of the preference
 * folder. ReadFile and SaveFile handle the file and its failures; ReadPrefs and WritePrefs handle
 * the content, in sections introduced by markers. Values carry no names, so both sides must keep
 * the same order within a section. Settings that act on the running editor go through setters,
 * which also inform CPanel or the patch manager.
 */
#include "portable/File/CPrefManager.h"

#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "portable/File/DocumentTypes.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <algorithm>

namespace
{
const char kOptions[] = "Options";
const char kWindowPositions[] = "Window Positions";
const char kBrowser[] = "Browser";
const char kRecentFiles[] = "Recent Files";
constexpr NSVostrane::u8 kDefaultOctave = 60;

// Only the listed styles are cast; other numbers give kSnake3DStyle. A style added to the
// enumeration must be listed here too, or it would be lost when read back.
ECableStyle CableStyleOf(unsigned long style)
{
    switch (style)
    {
    case kStraight3DStyle:
    case kStraightSlimStyle:
    case kSnakeSlimStyle:
        return static_cast<ECableStyle>(style);
    }
    return kSnake3DStyle;
}

EKnobMouseMode KnobModeOf(unsigned long mode)
{
    switch (mode)
    {
    case kHorizontalDrag:
    case kVerticalDrag:
        return static_cast<EKnobMouseMode>(mode);
    }
    return kCircular;
}

EColorMode ColorModeOf(unsigned long mode)
{
    return mode == kColorModeGrey ? kColorModeGrey : kColorModeStandard;
}

EKnobFloaterMode KeyboardModeOf(unsigned long mode)
{
    switch (mode)
    {
    case kKnobFloaterDrone:
    case kKnobFloaterRepeat:
        return static_cast<EKnobFloaterMode>(mode);
    }
    return kKnobFloaterNormal;
}

// A number read from the file as the setters of unsigned long take it: a
// negative one is out of every range.
unsigned long Unsigned(long value)
{
    // Both -1 and -5 become the largest unsigned long, which KnobModeOf then turns into kCircular.
    return value < 0 ? ~0ul : static_cast<unsigned long>(value);
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}
} // namespace

CPrefManager::CPrefManager()
{
    // Carries the default values to the panels, and to the patch manager if there is one, so that
    // they agree with fData even when no file is read.
    SetCableStyle(fData.fCableStyle);
    SetKnobMode(fData.fKnobMode);
    CPanel::SetSecondClickDrag(fData.fSecondClickDrag);
}

CPrefManager::~CPrefManager()
{
    // Destroying an instance that is not the registered one leaves the pointer alone.
    if (gPrefManager == this)
        gPrefManager = nullptr;
}

// ---- The file

void CPrefManager::ReadFile()
{
    try
    {
        if (!FindPrefFile())
            return;
        const std::unique_ptr<NSVostrane::CFileSpec> file =
            GetPrefDir()->BuildFileSpecForFileInDir(kFileName);
        Init();
        Open(*file);
        Read();
        ReadPrefs();
        Close();
    }
    catch (...)
    {
        // A missing, unreadable or damaged file leaves the values as they
        // are; the editor starts all the same.
        try
        {
            Close();
        }
        catch (...)
        {
            // Closing a file opened for reading loses nothing.
        }
    }
}

bool CPrefManager::SaveFile()
{
    try
    {
        Init();
        // The content is composed before Create is called, so a failure while composing leaves the
        // disk untouched.
        WritePrefs();
        const std::unique_ptr<NSVostrane::CFileSpec> file =
            GetPrefDir()->BuildFileSpecForFileInDir(kFileName);
        Create(*file, kMacCreator, kPrefFileType);
        Write();
        // Closing belongs to the attempt: if it throws, the result is false.
        Close();
        return true;
    }
    catch (...)
    {
        // The caller learns of the failure from the result; the safe save
        // discards the unfinished file and the old one stays whole.
        try
        {
            Close();
        }
        catch (...)
        {
            // Already reported as not written.
        }
        return false;
    }
}

bool CPrefManager::FindPrefFile()
{
    try
    {
        return GetPrefDir()->DoesDirItemExist(kFileName);
    }
    catch (...)
    {
        // A folder that cannot be made or scanned holds no preferences.
        return false;
    }
}

std::unique_ptr<NSVostrane::CDirSpec> CPrefManager::GetPrefDir()
{
    return NSVostrane::CDirSpec::NewFromPreferenceFolder();
}

// ---- Writing

void CPrefManager::PutWindow(SPreferenceData::SWindowRecord const& window)
{
    // TakeRect and TakeWindow read in this order: left, top, right, bottom, then the open flag.
    Put(window.fRect.fLeft);
    Put(window.fRect.fTop);
    Put(window.fRect.fRight);
    Put(window.fRect.fBottom);
    Put(window.fOpenOnStart);
}

void CPrefManager::WritePrefs()
{
    Put("Version ");
    // ReadPrefs accepts this number only. A changed layout needs a new one, or old files would be
    // read into the wrong fields.
    Put(static_cast<unsigned long>(kVersion));
    PutNewLine();

    PutMarker(kOptions);
    Put(static_cast<unsigned long>(fData.fCableStyle));
    // Holds its place between cable style and knob mode; without it ReadOptions would take the
    // knob mode for the spare number.
    Put(static_cast<unsigned long>(fData.fSpareNumber));
    Put(static_cast<unsigned long>(fData.fKnobMode));
    Put(fData.fMaximizePatchWindows);
    Put(fData.fSecondClickDrag);
    Put(static_cast<unsigned long>(fData.fColorMode));
    PutNewLine();
    PutEndMarker(kOptions);

    PutMarker(kWindowPositions);
    PutWindow(fData.fNotesDialog);
    PutNewLine();
    PutWindow(fData.fKnobFloater);
    PutNewLine();
    PutWindow(fData.fKeyboardFloater);
    Put(static_cast<unsigned char>(fData.fKeyboardOctave));
    Put(static_cast<unsigned long>(fData.fKeyboardMode));
    PutNewLine();
    // ReadWindowPositions repeats this list, and the two must keep the same order.
    for (SPreferenceData::SWindowRecord const* window :
         {&fData.fSynthFloater, &fData.fPerformanceDialog, &fData.fKnobOverview,
          &fData.fMutatorDialog, &fData.fGlobalModifiersDialog})
    {
        PutWindow(*window);
        PutNewLine();
    }
    PutEndMarker(kWindowPositions);

    PutMarker(kBrowser);
    PutWindow(fData.fBrowser);
    // Stands last on its line because ReadBrowser takes it with GetLine, not as a single word.
    Put(fData.fBrowserFolder);
    PutNewLine();
    PutEndMarker(kBrowser);

    PutMarker(kRecentFiles);
    // Writes kMaxRecentFiles lines whatever the list holds; unused places become blank lines.
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i)
    {
        if (i < fData.fRecentFiles.size())
        {
            // Two zeros fill the places of the volume and directory numbers. The numbers given to
            // AddRecentFileName are not stored, and ReadRecentFiles sets both to 0.
            Put(0l);
            Put(0l);
            Put(fData.fRecentFiles[i].fName);
        }
        PutNewLine();
    }
    PutEndMarker(kRecentFiles);
}

// ---- Reading

bool CPrefManager::Take(long& value)
{
    // Read into a local first, so that a failed read leaves value untouched. Callers pass fields
    // of fData directly and rely on this to keep the earlier setting.
    const long read = GetLong();
    if (IsFailed())
        return false;
    value = read;
    return true;
}

bool CPrefManager::Take(unsigned long& value)
{
    const unsigned long read = GetULong();
    if (IsFailed())
        return false;
    value = read;
    return true;
}

bool CPrefManager::Take(bool& value)
{
    const bool read = GetBool();
    if (IsFailed())
        return false;
    value = read;
    return true;
}

bool CPrefManager::TakeRect(NSVostrane::CGlobalRect& rect)
{
    // Each side is stored as soon as it is read; if the third fails, the first two keep their new
    // values.
    for (NSVostrane::s16* side : {&rect.fLeft, &rect.fTop, &rect.fRight, &rect.fBottom})
    {
        long value = 0;
        if (!Take(value))
            return false;
        *side = static_cast<NSVostrane::s16>(value);
    }
    return true;
}

bool CPrefManager::TakeWindow(SPreferenceData::SWindowRecord& window)
{
    return TakeRect(window.fRect) && Take(window.fOpenOnStart);
}

void CPrefManager::ReadPrefs()
{
    // The word before the number is consumed but not compared; the number alone decides.
    std::string word;
    GetStr(word);
    long version = 0;
    if (!Take(version) || version != kVersion)
        return;
    // A section that gives up simply returns, and the next one still looks for its own marker.
    ReadOptions();
    ReadWindowPositions();
    ReadBrowser();
    ReadRecentFiles();
}

void CPrefManager::ReadOptions()
{
    if (!FindMarker(kOptions))
        return;
    // Choices are read as signed numbers and pass through Unsigned, so a negative one ends in the
    // setter's default.
    long value = 0;
    if (!Take(value))
        return;
    SetCableStyle(Unsigned(value));
    unsigned long spare = 0;
    if (!Take(spare))
        return;
    fData.fSpareNumber = static_cast<NSVostrane::u32>(spare);
    if (!Take(value))
        return;
    SetKnobMode(Unsigned(value));
    if (!Take(fData.fMaximizePatchWindows))
        return;
    if (!Take(fData.fSecondClickDrag))
        return;
    // The flag was read straight into fData, so CPanel has to be told separately.
    CPanel::SetSecondClickDrag(fData.fSecondClickDrag);
    if (!Take(value))
        return;
    SetColorMode(Unsigned(value));
}

void CPrefManager::ReadWindowPositions()
{
    if (!FindMarker(kWindowPositions))
        return;
    // Stops at the first failure, because values have no names and later records could not be
    // matched to their windows.
    if (!TakeWindow(fData.fNotesDialog) || !TakeWindow(fData.fKnobFloater) ||
        !TakeWindow(fData.fKeyboardFloater))
        return;
    long octave = 0;
    if (!Take(octave))
        return;
    // Accepts 0 to 127; 128 and -1 both become 60.
    fData.fKeyboardOctave =
        octave >= 0 && octave <= 127 ? static_cast<NSVostrane::u8>(octave) : kDefaultOctave;
    long mode = 0;
    if (!Take(mode))
        return;
    fData.fKeyboardMode = KeyboardModeOf(Unsigned(mode));
    for (SPreferenceData::SWindowRecord* window :
         {&fData.fSynthFloater, &fData.fPerformanceDialog, &fData.fKnobOverview,
          &fData.fMutatorDialog, &fData.fGlobalModifiersDialog})
        if (!TakeWindow(*window))
            return;
}

void CPrefManager::ReadBrowser()
{
    if (!FindMarker(kBrowser))
        return;
    if (!TakeWindow(fData.fBrowser))
        return;
    std::string folder;
    if (GetLine(folder))
        fData.fBrowserFolder = folder;
}

void CPrefManager::ReadRecentFiles()
{
    if (!FindMarker(kRecentFiles))
        return;
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i)
    {
        long volumeID = 0;
        long dirID = 0;
        std::string name;
        // The first value that cannot be read ends the list, and entries already taken stay.
        if (!Take(volumeID) || !Take(dirID) || !GetLine(name))
            return;
        // Appending keeps the file's order, most recent first. The size test matters when the list
        // already held entries before reading.
        if (!name.empty() && fData.fRecentFiles.size() < kMaxRecentFiles)
            fData.fRecentFiles.emplace_back(name, 0, 0);
    }
}

// ---- Setters

void CPrefManager::SetCableStyle(ECableStyle style)
{
    fData.fCableStyle = style;
    // Without a patch manager the style is only stored.
    if (CPatchManager::gManager != nullptr)
        CPatchManager::gManager->SetCableStyle(style);
}

void CPrefManager::SetCableStyle(unsigned long style)
{
    SetCableStyle(CableStyleOf(style));
}

void CPrefManager::SetKnobMode(EKnobMouseMode mode)
{
    fData.fKnobMode = mode;
    CPanel::SetKnobMouseMode(mode);
}

void CPrefManager::SetKnobMode(unsigned long mode)
{
    SetKnobMode(KnobModeOf(mode));
}

void CPrefManager::SetColorMode(EColorMode mode)
{
    // An unchanged mode is not passed to CPanel. The constructor passes none either, so a mode
    // read from the file that equals the default does not reach it.
    if (mode == fData.fColorMode)
        return;
    CPanel::SetColorMode(mode);
    fData.fColorMode = mode;
}

void CPrefManager::SetColorMode(unsigned long mode)
{
    SetColorMode(ColorModeOf(mode));
}

// Stores the octave as given; the range check is in the overload taking unsigned long.
void CPrefManager::SetKeyboardFloaterData(NSVostrane::u8 octave, EKnobFloaterMode mode)
{
    fData.fKeyboardOctave = octave;
    fData.fKeyboardMode = mode;
}

void CPrefManager::SetKeyboardFloaterData(unsigned long octave, unsigned long mode)
{
    SetKeyboardFloaterData(octave < 128 ? static_cast<NSVostrane::u8>(octave) : kDefaultOctave,
                           KeyboardModeOf(mode));
}

void CPrefManager::GetKeyboardFloaterData(NSVostrane::u8& octave, EKnobFloaterMode& mode) const
{
    octave = fData.fKeyboardOctave;
    mode = fData.fKeyboardMode;
}

// ---- Recent files

void CPrefManager::AddRecentFileName(std::string const& name, long volumeID, long dirID)
{
    // The file keeps one name per line, so a name with a line break would be read back broken. A
    // refused name leaves the list as it was, without an error.
    if (name.empty() || name.size() > kMaxRecentName ||
        std::any_of(name.begin(), name.end(), IsLineEnd))
        return;
    std::vector<SPreferenceData::CRecentFileDescriptor>& files = fData.fRecentFiles;
    // Removing an equal name first moves it to the front instead of listing it twice: A, B, C with
    // C added becomes C, A, B. It also means that adding a known name to a full list pushes none
    // out.
    std::erase_if(files, [&name](auto const& entry) { return entry.fName == name; });
    files.emplace(files.begin(), name, volumeID, dirID);
    // Cuts from the end, where the oldest entry stands.
    if (files.size() > kMaxRecentFiles)
        files.resize(kMaxRecentFiles);
}

std::string CPrefManager::GetRecentFileName(NSVostrane::u16 n, long* volumeID, long* dirID) const
{
    // Counting starts at 0 with the most recent file, so n must be below GetNumberOfRecentFiles.
    // An empty list throws for any n.
    if (n >= fData.fRecentFiles.size())
        throw NSVostrane::XBase();
    SPreferenceData::CRecentFileDescriptor const& entry = fData.fRecentFiles[n];
    // Either pointer may be null when the caller does not want that number.
    if (volumeID != nullptr)
        *volumeID = entry.fVolumeID;
    if (dirID != nullptr)
        *dirID = entry.fDirID;
    return entry.fName;
}

NSVostrane::u16 CPrefManager::GetNumberOfRecentFiles() const
{
    return static_cast<NSVostrane::u16>(fData.fRecentFiles.size());
}
