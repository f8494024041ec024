/*
 * Turns a platform key event into a key record that no longer depends on the keyboard's own codes.
 * A table built at compile time maps the key code in the high byte of the event's message to a
 * virtual key. The constructor uses it once and stores the result beside the typed character, the
 * modifiers and the down, repeat or up state. The two queries work from those stored fields alone:
 * one looks the virtual key up in a list of character keys, the other tests state, modifiers and
 * character for the stop command. The only shared data are two constant arrays, so calls need no
 * order among themselves.
 */
#include "Vostrane/Core/app/CKeySpec.h"

#include "Vostrane/Core/app/CTimer.h"
#include "platform/window/SEventRecord.h"

#include <algorithm>
#include <array>

namespace NSVostrane
{

namespace
{

using K = CKeySpec;

// Expands the sparse list of code and key pairs into a full array of 256 entries, so that a lookup
// is a single index with no search. It runs in the compiler, because its result initializes a
// constexpr variable. A code outside 0 to 255 in the list is therefore a compile error and not a
// stray write at run time.
constexpr std::array<K::EVirtualKey, 256> MakeKeyTable()
{
    std::array<K::EVirtualKey, 256> t{};
    // Codes that the list leaves out, such as 10 and 52, must come back as kUnknownKey. Filling
    // first gives them that value by name, whatever place kUnknownKey has in the enum; the loop
    // below then overwrites just the listed codes.
    t.fill(K::kUnknownKey);
    // Each pair is a platform key code and the virtual key it stands for. The codes number keys
    // and not characters, so they follow neither the alphabet nor the digits: 22 is k6 while 23 is
    // k5, and 25 is k9 while 26 is k7. Do not fill in or reorder keys by assuming a run. The order
    // of the pairs themselves has no effect as long as no code occurs twice.
    const std::pair<int, K::EVirtualKey> entries[] = {{0, K::kA},
                                                      {1, K::kS},
                                                      {2, K::kD},
                                                      {3, K::kF},
                                                      {4, K::kH},
                                                      {5, K::kG},
                                                      {6, K::kZ},
                                                      {7, K::kX},
                                                      {8, K::kC},
                                                      {9, K::kV},
                                                      {11, K::kB},
                                                      {12, K::kQ},
                                                      {13, K::kW},
                                                      {14, K::kE},
                                                      {15, K::kR},
                                                      {16, K::kY},
                                                      {17, K::kT},
                                                      {18, K::k1},
                                                      {19, K::k2},
                                                      {20, K::k3},
                                                      {21, K::k4},
                                                      {22, K::k6},
                                                      {23, K::k5},
                                                      {24, K::kSnuff1},
                                                      {25, K::k9},
                                                      {26, K::k7},
                                                      {27, K::kPlus},
                                                      {28, K::k8},
                                                      {29, K::k0},
                                                      {30, K::kSnuff4},
                                                      {31, K::kO},
                                                      {32, K::kU},
                                                      {33, K::kSnuff3},
                                                      {34, K::kI},
                                                      {35, K::kP},
                                                      {36, K::kReturn},
                                                      {37, K::kL},
                                                      {38, K::kJ},
                                                      {39, K::kSnuff6},
                                                      {40, K::kK},
                                                      {41, K::kSnuff5},
                                                      {42, K::kSnuff7},
                                                      {43, K::kComma},
                                                      {44, K::kMinus},
                                                      {45, K::kN},
                                                      {46, K::kM},
                                                      {47, K::kPeriod},
                                                      {48, K::kTab},
                                                      {49, K::kSpace},
                                                      {50, K::kParagraph},
                                                      {51, K::kBackspace},
                                                      {53, K::kEscape},
                                                      {55, K::kCommand},
                                                      {56, K::kShift},
                                                      {57, K::kCapsLock},
                                                      {58, K::kAlternate},
                                                      {59, K::kControl},
                                                      {60, K::kShift2},
                                                      {61, K::kAltGraphics},
                                                      {62, K::kControl2},
                                                      {65, K::kNumberPadComma},
                                                      {67, K::kNumberPadMultiply},
                                                      {69, K::kNumberPadPlus},
                                                      {71, K::kNumberPadDelete},
                                                      {75, K::kNumberPadDivide},
                                                      {76, K::kNumberPadEnter},
                                                      {78, K::kNumberPadMinus},
                                                      {81, K::kNumberPadEqual},
                                                      {82, K::kNumberPad0},
                                                      {83, K::kNumberPad1},
                                                      {84, K::kNumberPad2},
                                                      {85, K::kNumberPad3},
                                                      {86, K::kNumberPad4},
                                                      {87, K::kNumberPad5},
                                                      {88, K::kNumberPad6},
                                                      {89, K::kNumberPad7},
                                                      {91, K::kNumberPad8},
                                                      {92, K::kNumberPad9},
                                                      {96, K::kF5},
                                                      {97, K::kF6},
                                                      {98, K::kF7},
                                                      {99, K::kF3},
                                                      {100, K::kF8},
                                                      {101, K::kF9},
                                                      {103, K::kF11},
                                                      {105, K::kF13},
                                                      {107, K::kF14},
                                                      {109, K::kF10},
                                                      {111, K::kF12},
                                                      {113, K::kF15},
                                                      {114, K::kInsert},
                                                      {115, K::kHome},
                                                      {116, K::kPageUp},
                                                      {117, K::kDelete},
                                                      {118, K::kF4},
                                                      {119, K::kEnd},
                                                      {120, K::kF2},
                                                      {121, K::kPageDown},
                                                      {122, K::kF1},
                                                      {123, K::kArrowLeft},
                                                      {124, K::kArrowRight},
                                                      {125, K::kArrowDown},
                                                      {126, K::kArrowUp}};
    // The list is applied from top to bottom, so if a code were entered twice the later pair would
    // win without any message. The codes are kept in rising order, which makes a repeated one easy
    // to spot.
    for (const auto& [code, key] : entries)
        t[static_cast<std::size_t>(code)] = key;
    return t;
}

// Constant data fixed at compile time, so it is ready even for a key record made while other
// static objects are still being initialized, and it can be read without locking. It has one entry
// for each value a byte can take, which is what lets MacKeyToVirtual index it without a range
// check.
constexpr std::array<K::EVirtualKey, 256> kMacKeyToVirtualArray = MakeKeyTable();

// The keys that type a character. kShift2 stands in the table as the old
// keyboard layer had it; no key record is made for a modifier key alone, so
// it never decides anything.
constexpr K::EVirtualKey kPrintingKeysArray[] = {K::kParagraph,
                                                 K::k1,
                                                 K::k2,
                                                 K::k3,
                                                 K::k4,
                                                 K::k5,
                                                 K::k6,
                                                 K::k7,
                                                 K::k8,
                                                 K::k9,
                                                 K::k0,
                                                 K::kPlus,
                                                 K::kSnuff1,
                                                 K::kQ,
                                                 K::kW,
                                                 K::kE,
                                                 K::kR,
                                                 K::kT,
                                                 K::kY,
                                                 K::kU,
                                                 K::kI,
                                                 K::kO,
                                                 K::kP,
                                                 K::kSnuff3,
                                                 K::kSnuff4,
                                                 K::kA,
                                                 K::kS,
                                                 K::kD,
                                                 K::kF,
                                                 K::kG,
                                                 K::kH,
                                                 K::kJ,
                                                 K::kK,
                                                 K::kL,
                                                 K::kSnuff5,
                                                 K::kSnuff6,
                                                 K::kSnuff7,
                                                 K::kLessThan,
                                                 K::kZ,
                                                 K::kX,
                                                 K::kC,
                                                 K::kV,
                                                 K::kB,
                                                 K::kN,
                                                 K::kM,
                                                 K::kComma,
                                                 K::kPeriod,
                                                 K::kMinus,
                                                 K::kShift2,
                                                 K::kSpace,
                                                 K::kNumberPadEqual,
                                                 K::kNumberPadDivide,
                                                 K::kNumberPadMultiply,
                                                 K::kNumberPad7,
                                                 K::kNumberPad8,
                                                 K::kNumberPad9,
                                                 K::kNumberPadMinus,
                                                 K::kNumberPad4,
                                                 K::kNumberPad5,
                                                 K::kNumberPad6,
                                                 K::kNumberPadPlus,
                                                 K::kNumberPad1,
                                                 K::kNumberPad2,
                                                 K::kNumberPad3,
                                                 K::kNumberPad0,
                                                 K::kNumberPadComma};

} // namespace

// Copies all it needs out of the event, so the record keeps no reference to it. The event time is
// converted from ticks to milliseconds. Only the low 16 bits of the message are used: for 0x2F2E
// the high byte 0x2F, which is 47, gives kPeriod, and the low byte 0x2E is the code of '.'. The
// modifier word is kept twice, once wrapped for the named queries and once raw. The state is
// settled in the body, since it depends on the kind of event.
CKeySpec::CKeySpec(const NSPlatform::SEventRecord& event)
    : fTimestamp(static_cast<u32>(CTimer::TicksToMS(static_cast<s32>(event.when)))),
      fModifiers(static_cast<s16>(event.modifiers)),
      fVirtualKey(MacKeyToVirtual(static_cast<u16>(event.message))), fASCII(event.Character()),
      fCharacter(event.unicode), fMacMessage(static_cast<u16>(event.message)), fMacModifiers(event.modifiers)
{
    // Each event kind is named and there is no default branch, so a compiler that warns about
    // unhandled enumerators will point here when a kind is added.
    switch (event.what)
    {
    // A key held down yields a state of its own, so that a receiver can tell a repeat from the
    // first press. Code that should react to both must test for both, as IsUserStopKey does.
    case NSPlatform::EEventKind::kAutoKey:
        fState = kRepeat;
        break;
    case NSPlatform::EEventKind::kKeyUp:
        fState = kUp;
        break;
    // A real key-down shares its branch with the kinds that are not key events. Those are listed
    // to keep the switch complete, and they end with kDown, the same value the field starts with.
    case NSPlatform::EEventKind::kKeyDown:
    case NSPlatform::EEventKind::kNull:
    case NSPlatform::EEventKind::kMouseDown:
    case NSPlatform::EEventKind::kMouseUp:
    case NSPlatform::EEventKind::kUpdate:
    case NSPlatform::EEventKind::kDisk:
    case NSPlatform::EEventKind::kActivate:
    case NSPlatform::EEventKind::kMouseWheel:
    case NSPlatform::EEventKind::kMouseDrag:
    case NSPlatform::EEventKind::kWindowChanged:
    case NSPlatform::EEventKind::kOperatingSystem:
    case NSPlatform::EEventKind::kHighLevel:
        fState = kDown;
        break;
    }
}

// Shifts the character byte away and uses the key code that remains as the index. The character
// has no influence: 0x0061 and 0x0041 both have key code 0 and both give kA, so upper and lower
// case share one virtual key.
CKeySpec::EVirtualKey CKeySpec::MacKeyToVirtual(u16 message)
{
    // A u16 shifted right by 8 is at most 255, so the index stays inside the 256 entries for any
    // message. Widening the parameter would break that guarantee.
    return kMacKeyToVirtualArray[message >> 8];
}

// Decides by the virtual key alone, not by the character, the modifiers or the state. The answer
// is thus the same for a press, a repeat and a release, and a letter pressed together with the
// command key still counts as printing. Return, tab, backspace, the arrows and kUnknownKey are not
// in the list, so a default-made record answers false.
bool CKeySpec::IsPrinting() const
{
    // A linear search is enough for a list this short, and it leaves the order of the list free.
    return std::find(std::begin(kPrintingKeysArray), std::end(kPrintingKeysArray), fVirtualKey) !=
           std::end(kPrintingKeysArray);
}

// Compares the character and not the virtual key, so the command follows whichever key produces a
// period on the user's keyboard and does not rely on code 47. Either command key will do. A
// release answers false, so one press and its release do not ask for the stop twice, whereas a
// held key keeps answering true with each repeat.
bool CKeySpec::IsUserStopKey() const
{
    return (fState == kDown || fState == kRepeat) &&
           (fModifiers.MacIsLeftCommandKeyDown() || fModifiers.MacIsRightCommandKeyDown()) &&
           fASCII == '.';
}

} // namespace NSVostrane
