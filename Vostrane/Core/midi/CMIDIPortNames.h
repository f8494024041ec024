#pragma once

// The two names of a registered MIDI port, each cut to kMaxNameLength
// characters; both empty when made.
namespace NSVostrane
{

class CMIDIPortNames
{
public:
    static constexpr int kMaxNameLength = 32;

    // A null name counts as empty.
    void Set(const char* name, const char* secondName);
    const char* GetName() const { return fName; }
    const char* GetSecondName() const { return fSecondName; }
    // Both names are equal.
    bool IsEqual(const CMIDIPortNames& other) const;

private:
    char fName[kMaxNameLength + 1] = {};
    char fSecondName[kMaxNameLength + 1] = {};
};

} // namespace NSVostrane
