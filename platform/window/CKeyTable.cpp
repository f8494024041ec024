/*
 * Looks up HID key usages in one constant table, giving the key code and the character to use when
 * the input brought no text. KeyCode and FallbackCharacter both go through Find, while
 * IsModifierKey works on the numbers alone. CInputTranslator asks IsModifierKey first and builds
 * its record from the other two.
 */
#include "platform/window/CKeyTable.h"

namespace NSPlatform
{

namespace
{
// Several usages may share a code (49 and 50 both give 42, 227 and 231 both 55), so a code does
// not lead back to one key.
struct SKey
{
    std::uint16_t hid;
    std::uint8_t code;
    char plain;           // 0 when the key types a control character or nothing
    char shifted;         // 0 when as `plain`
    std::uint8_t control; // the control character of a non-printing key
};

// Codes of the desktop key positions, in HID order.
constexpr SKey kKeys[] = {
    {4, 0, 'a', 'A', 0},    {5, 11, 'b', 'B', 0},   {6, 8, 'c', 'C', 0},    {7, 2, 'd', 'D', 0},
    {8, 14, 'e', 'E', 0},   {9, 3, 'f', 'F', 0},    {10, 5, 'g', 'G', 0},   {11, 4, 'h', 'H', 0},
    {12, 34, 'i', 'I', 0},  {13, 38, 'j', 'J', 0},  {14, 40, 'k', 'K', 0},  {15, 37, 'l', 'L', 0},
    {16, 46, 'm', 'M', 0},  {17, 45, 'n', 'N', 0},  {18, 31, 'o', 'O', 0},  {19, 35, 'p', 'P', 0},
    {20, 12, 'q', 'Q', 0},  {21, 15, 'r', 'R', 0},  {22, 1, 's', 'S', 0},   {23, 17, 't', 'T', 0},
    {24, 32, 'u', 'U', 0},  {25, 9, 'v', 'V', 0},   {26, 13, 'w', 'W', 0},  {27, 7, 'x', 'X', 0},
    {28, 16, 'y', 'Y', 0},  {29, 6, 'z', 'Z', 0},   {30, 18, '1', '!', 0},  {31, 19, '2', '@', 0},
    {32, 20, '3', '#', 0},  {33, 21, '4', '$', 0},  {34, 23, '5', '%', 0},  {35, 22, '6', '^', 0},
    {36, 26, '7', '&', 0},  {37, 28, '8', '*', 0},  {38, 25, '9', '(', 0},  {39, 29, '0', ')', 0},
    {40, 36, 0, 0, 0x0D},   {41, 53, 0, 0, 0x1B},   {42, 51, 0, 0, 0x08},   {43, 48, 0, 0, 0x09},
    {44, 49, ' ', ' ', 0},  {45, 27, '-', '_', 0},  {46, 24, '=', '+', 0},  {47, 33, '[', '{', 0},
    {48, 30, ']', '}', 0},  {49, 42, '\\', '|', 0}, {50, 42, '\\', '|', 0}, {51, 41, ';', ':', 0},
    {52, 39, '\'', '"', 0}, {53, 50, '`', '~', 0},  {54, 43, ',', '<', 0},  {55, 47, '.', '>', 0},
    {56, 44, '/', '?', 0},  {57, 57, 0, 0, 0},      {58, 122, 0, 0, 0x10},  {59, 120, 0, 0, 0x10},
    {60, 99, 0, 0, 0x10},   {61, 118, 0, 0, 0x10},  {62, 96, 0, 0, 0x10},   {63, 97, 0, 0, 0x10},
    {64, 98, 0, 0, 0x10},   {65, 100, 0, 0, 0x10},  {66, 101, 0, 0, 0x10},  {67, 109, 0, 0, 0x10},
    {68, 103, 0, 0, 0x10},  {69, 111, 0, 0, 0x10},  {70, 105, 0, 0, 0x10},  {71, 107, 0, 0, 0x10},
    {72, 113, 0, 0, 0x10},  {73, 114, 0, 0, 0x05},  {74, 115, 0, 0, 0x01},  {75, 116, 0, 0, 0x0B},
    {76, 117, 0, 0, 0x7F},  {77, 119, 0, 0, 0x04},  {78, 121, 0, 0, 0x0C},  {79, 124, 0, 0, 0x1D},
    {80, 123, 0, 0, 0x1C},  {81, 125, 0, 0, 0x1F},  {82, 126, 0, 0, 0x1E},  {83, 71, 0, 0, 0x1B},
    {84, 75, '/', 0, 0},    {85, 67, '*', 0, 0},    {86, 78, '-', 0, 0},    {87, 69, '+', 0, 0},
    {88, 76, 0, 0, 0x03},   {89, 83, '1', 0, 0},    {90, 84, '2', 0, 0},    {91, 85, '3', 0, 0},
    {92, 86, '4', 0, 0},    {93, 87, '5', 0, 0},    {94, 88, '6', 0, 0},    {95, 89, '7', 0, 0},
    {96, 91, '8', 0, 0},    {97, 92, '9', 0, 0},    {98, 82, '0', 0, 0},    {99, 65, '.', 0, 0},
    {100, 10, '<', '>', 0}, {103, 81, '=', 0, 0},   {104, 105, 0, 0, 0x10}, {105, 107, 0, 0, 0x10},
    {106, 113, 0, 0, 0x10}, {117, 114, 0, 0, 0x05}, {133, 65, ',', 0, 0},   {224, 59, 0, 0, 0},
    {225, 56, 0, 0, 0},     {226, 58, 0, 0, 0},     {227, 55, 0, 0, 0},     {228, 62, 0, 0, 0},
    {229, 60, 0, 0, 0},     {230, 61, 0, 0, 0},     {231, 55, 0, 0, 0},
};

// The first row with the usage wins, so a second row for it would have no effect. Both callers
// check for the null of a usage without a row.
const SKey* Find(std::uint16_t hid)
{
    for (const SKey& k : kKeys)
        if (k.hid == hid)
            return &k;
    return nullptr;
}
} // namespace

std::uint8_t CKeyTable::KeyCode(std::uint16_t hidUsage)
{
    const SKey* k = Find(hidUsage);
    // Code 0 is a real one (usage 4, the letter a), so it cannot stand for a miss.
    return k ? k->code : kNoKeyCode;
}

bool CKeyTable::IsModifierKey(std::uint16_t hidUsage)
{
    return hidUsage == 57 || (hidUsage >= 224 && hidUsage <= 231);
}

std::uint8_t CKeyTable::FallbackCharacter(std::uint16_t hidUsage, bool shift, bool capsLock)
{
    const SKey* k = Find(hidUsage);
    if (!k)
        return 0;
    // Control characters are settled before Shift and Caps Lock are looked at: usage 43 gives 0x09
    // with or without them.
    if (k->control)
        return k->control;
    if (!k->plain)
        return 0;
    const bool letter = k->plain >= 'a' && k->plain <= 'z';
    // For letters Shift and Caps Lock cancel out: usage 4 gives 'A' with either and 'a' with both.
    // Caps Lock leaves other keys alone: usage 30 stays '1' until Shift makes it '!'.
    const bool useShifted = letter ? (shift != capsLock) : shift;
    // A row whose shifted is 0 keeps its plain character: usage 89 gives '1' with Shift too.
    return static_cast<std::uint8_t>(useShifted && k->shifted ? k->shifted : k->plain);
}

} // namespace NSPlatform
