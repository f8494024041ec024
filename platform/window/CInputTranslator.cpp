/*
 * Turns mouse, wheel and key input into event records on the caller's queue. Translate first
 * stores the modifiers and, for mouse input, the position, because Record stamps both from that
 * state; only then is the record built. Key input with a key number goes to Key, and bare typed
 * text goes to Text. Key remembers what each key typed when it went down, so that its repeats and
 * its key-up can report the same character.
 */
#include "platform/window/CInputTranslator.h"

#include "platform/draw/CMacRoman.h"
#include "platform/draw/CNameText.h"
#include "platform/window/CKeyTable.h"

namespace NSPlatform
{

namespace
{
constexpr std::uint16_t kTabKey = 43;

// The code point a key's Mac Roman character types; 0 for an editing or
// control key's code.
char32_t TypedUnicode(std::uint8_t character)
{
    return character < 0x20 || character == 0x7F ? 0 : CMacRoman::ToUnicode(character);
}
} // namespace

std::uint16_t CInputTranslator::EdgeModifiers(std::uint8_t physical)
{
    std::uint16_t word = 0;
    if (physical & kInputCtrl)
        word |= kCommandKey;
    if (physical & kInputShift)
        word |= kShiftKey;
    if (physical & kInputCapsLock)
        word |= kCapsLockKey;
    if (physical & kInputAlt)
        word |= kOptionKey;
    if (physical & kInputSuper)
        word |= kControlKey;
    return word;
}

SEventRecord CInputTranslator::Record(EEventKind what, CNativeWindow* window,
                                      std::uint32_t when) const
{
    SEventRecord r;
    r.what = what;
    r.when = when;
    r.where = fPosition;
    r.modifiers = KeyModifiers();
    r.window = window;
    return r;
}

void CInputTranslator::Translate(const SInputEvent& in, CNativeWindow* window, std::uint32_t when,
                                 CEventQueue& queue)
{
    switch (in.type)
    {
    case SInputEvent::EType::kMouseButton:
    {
        fPhysical = in.modifiers;
        // A held pointer stays where it is held, whatever the device
        // reported.
        if (!fRelative)
            fPosition = in.position;
        std::uint8_t bit = 0;
        if (in.button == kInputLeftButton)
            bit = 1;
        else if (in.button == kInputRightButton)
            bit = 2;
        // Other buttons still update modifiers and position, but make no record and do not count
        // as held.
        if (!bit)
            return;
        if (in.pressed)
            fButtons |= bit;
        else
            fButtons &= static_cast<std::uint8_t>(~bit);
        SEventRecord r =
            Record(in.pressed ? EEventKind::kMouseDown : EEventKind::kMouseUp, window, when);
        // The release gets control as well as the press, so the pair matches. It is added to this
        // record only; KeyModifiers() does not show it.
        if (bit == 2)
            r.modifiers |= kControlKey;
        queue.Push(r);
        return;
    }
    case SInputEvent::EType::kMouseMotion:
    {
        fPhysical = in.modifiers;
        SPoint delta = in.motion;
        if (!fRelative)
        {
            // The delta must be taken before fPosition is overwritten. From v 10, h 20 to v 13, h
            // 18 it is v 3, h -2. After Warped(to), an input at that same point gives zero and so
            // no record.
            delta = SPoint{static_cast<std::int16_t>(in.position.v - fPosition.v),
                           static_cast<std::int16_t>(in.position.h - fPosition.h)};
            fPosition = in.position;
        }
        // Movement with no button held stops here, with the position already stored for the next
        // delta and for MousePosition().
        if ((delta.v == 0 && delta.h == 0) || (!fButtons && !fRelative))
            return;
        SEventRecord r = Record(EEventKind::kMouseDrag, window, when);
        r.motion = delta;
        queue.Push(r);
        return;
    }
    case SInputEvent::EType::kWheel:
    {
        fPhysical = in.modifiers;
        if (!fRelative)
            fPosition = in.position;
        if (in.wheelDelta == 0)
            return;
        SEventRecord r = Record(EEventKind::kMouseWheel, window, when);
        r.wheelDelta = in.wheelDelta;
        queue.Push(r);
        return;
    }
    case SInputEvent::EType::kKey:
        fPhysical = in.modifiers;
        if (in.key == 0)
            Text(in, when, queue);
        else
            Key(in, when, queue);
        return;
    case SInputEvent::EType::kModifiers:
        fPhysical = in.modifiers;
        return;
    case SInputEvent::EType::kFocusGained:
    case SInputEvent::EType::kFocusLost:
    case SInputEvent::EType::kMoved:
    case SInputEvent::EType::kResized:
    case SInputEvent::EType::kCloseBox:
    case SInputEvent::EType::kExposed:
    case SInputEvent::EType::kQuit:
    case SInputEvent::EType::kMounted:
        return;
    }
}

void CInputTranslator::Key(const SInputEvent& in, std::uint32_t when, CEventQueue& queue)
{
    // The modifier's new state is already in fPhysical, set by Translate.
    if (CKeyTable::IsModifierKey(in.key))
        return;
    const std::uint8_t slot = static_cast<std::uint8_t>(in.key);
    std::uint8_t character = 0;
    char32_t unicode = 0;
    if (in.pressed && !in.repeat)
    {
        const std::string mac = CMacRoman::FromUtf8(in.text);
        // Only the first Mac Roman byte counts. When the conversion gives nothing, character comes
        // from the table, while unicode still comes from the text if there is any.
        character = !mac.empty()
                        ? static_cast<std::uint8_t>(mac[0])
                        : CKeyTable::FallbackCharacter(in.key, (fPhysical & kInputShift) != 0,
                                                       (fPhysical & kInputCapsLock) != 0);
        unicode = !in.text.empty() ? CNameText::CharAt(in.text, 0) : TypedUnicode(character);
        fKeyCharacter[slot] = character;
        fKeyUnicode[slot] = unicode;
    }
    else
    {
        // Shift+A down stores 'A'; if Shift is let go first, the key-up still reports 'A'. A
        // stored 0 means no character is known for the key, and the table then answers with the
        // modifiers held now.
        character = fKeyCharacter[slot];
        unicode = fKeyUnicode[slot];
        if (!character)
        {
            character = CKeyTable::FallbackCharacter(in.key, (fPhysical & kInputShift) != 0,
                                                     (fPhysical & kInputCapsLock) != 0);
            unicode = TypedUnicode(character);
        }
    }
    const EEventKind what = !in.pressed ? EEventKind::kKeyUp
                            : in.repeat ? EEventKind::kAutoKey
                                        : EEventKind::kKeyDown;
    SEventRecord r = Record(what, nullptr, when);
    // A desktop takes Ctrl+Tab no further than Cmd+Tab went: the program gets
    // it as control+Tab.
    if (in.key == kTabKey && (r.modifiers & kCommandKey))
        r.modifiers = static_cast<std::uint16_t>((r.modifiers & ~kCommandKey) | kControlKey);
    // The key code sits above the character's eight bits: usage 40 has code 36 (0x24) and
    // character 0x0D, giving 0x240D.
    r.message = std::uint32_t(CKeyTable::KeyCode(in.key)) << 8 | character;
    r.unicode = unicode;
    queue.Push(r);
}

void CInputTranslator::Text(const SInputEvent& in, std::uint32_t when, CEventQueue& queue)
{
    // Text without a key (an input method): each character goes down and up,
    // in Mac Roman (an LF, a CR and a CR LF each as one CR) and as itself.
    const std::string_view text = in.text;
    for (std::size_t at = 0; at < text.size();)
    {
        // The length is taken before a CR LF is skipped: with the CR at 3 and the LF at 4, at
        // moves to 4 and then, by the CR's length of 1, to 5, past both.
        const std::size_t length = CNameText::CharLength(text, at);
        char32_t unicode = CNameText::CharAt(text, at);
        if (unicode == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        at += length;
        if (unicode == '\n')
            unicode = '\r';
        // A character for which the conversion gives nothing becomes '?' in message, while unicode
        // keeps the real one.
        const std::string mac = CMacRoman::FromUtf8(CNameText::Encode(unicode));
        for (const EEventKind what : {EEventKind::kKeyDown, EEventKind::kKeyUp})
        {
            SEventRecord r = Record(what, nullptr, when);
            r.message = std::uint32_t(CKeyTable::kNoKeyCode) << 8 |
                        static_cast<std::uint8_t>(mac.empty() ? '?' : mac[0]);
            r.unicode = unicode;
            queue.Push(r);
        }
    }
}

} // namespace NSPlatform
