#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"

#include <memory>
#include <string>
#include <vector>

class CEditTextView;
class CPatch;

// The "Textpad" floater: the text pad of the top patch in a text field
// filling the window. The field takes the patch's text whenever it differs
// and the user has no edit of it pending; the user's edit is handed to the
// patch it was typed for on the next idle pass (the patch keeps at most 1024
// characters, marks itself edited and sends them to the instrument; not
// undoable).
//
// An edit belongs to the patch on top when the typing began. When another
// patch (or none) comes on top before it was handed over, the edit is held
// for its own patch and the field shows the new top patch's text. A held or
// pending edit goes to its patch only while the patch manager still holds
// that patch and the patch is not locked: a locked patch keeps it until a
// later idle pass finds it unlocked, a patch that has gone drops it. Without
// a top patch the field is empty and disabled.
//
// The window exists only while open (a window toggler that deletes it keeps
// its open flag and frame in the preferences). Keys go to the field while it
// has the keyboard focus, else to the top patch's window. Main thread only.
class CDialogNotes : public NSVostrane::CFloaterWindow
{
public:
    static constexpr NSVostrane::s16 kDefaultWidth = 300;
    static constexpr NSVostrane::s16 kDefaultHeight = 350;
    static constexpr NSVostrane::s16 kDefaultTopOffset = 200;
    static constexpr NSVostrane::u32 kContextHelpID = 20;

    CDialogNotes();
    ~CDialogNotes() override;

    // The content rectangle kDefaultWidth x kDefaultHeight at the right edge
    // of the main screen, kDefaultTopOffset below its top.
    static NSVostrane::CGlobalRect GetDefaultPosition();
    // The open flag and frame kept in the preferences; without preferences
    // nothing is read (closed, an empty frame) and nothing written.
    static bool ReadOpenOnStart();
    static void WriteOpenOnStart(bool open);
    static NSVostrane::CGlobalRect ReadOpenPosition();
    static void WriteClosePosition(NSVostrane::CGlobalRect const& frame);

    NSVostrane::u32 GetContextHelpID() override { return kContextHelpID; }
    void HandleChangeRequests() override;
    void SetupState() override;
    void HandleKeyDownUp(NSVostrane::CKeySpec const* key) override;
    void Idle() override;
    void PositionSubViews() override;

    CEditTextView& Editor() const { return *fEditor; }
    // The user has typed an edit not handed to its patch yet.
    bool IsEditPending() const { return fTypedFor != nullptr; }
    // Edits held for patches no longer on top.
    std::size_t CountHeldEdits() const { return fHeld.size(); }

private:
    struct SHeldEdit
    {
        CPatch* fPatch; // observed; checked against the patch manager before use
        std::string fText;
    };

    static CPatch* TopPatch();
    // The typed edit is held for its patch when that patch is no longer on
    // top.
    void HoldIfNotOnTop(CPatch* top);
    // Hands every held edit whose patch can take it; drops those whose patch
    // has gone.
    void HandOverHeld();

    std::unique_ptr<CEditTextView> fEditor;
    // The patch the field's unsent edit was typed for; none when nothing is
    // pending.
    CPatch* fTypedFor = nullptr;
    std::vector<SHeldEdit> fHeld;
};
