#pragma once

#include <cstddef>
#include <vector>

// The variation ids a patch holds, in the order they were added. A patch adds
// 0 to 9 when it is made and never removes them; the writers of documents
// build a set of their own holding 0 to 8 and save only those variations. The
// set is what the morph map's all-variations loops and the dumps built over
// variations count and walk. Main thread only.
class CPatchParamSetting
{
public:
    // Variation ids are 0..kNoOfParamSettings - 1. kAllParamSettings in a
    // molecule stands for every variation, where the molecule allows it.
    static constexpr unsigned char kNoOfParamSettings = 10;
    static constexpr unsigned char kAllParamSettings = 127;

    // A position in the list of a set; it starts at the first id. Stepping
    // back from the first id ends the walk, as the records' iterators do. The
    // set must outlive the iterator; a set that shrinks under it only brings
    // its end nearer.
    class CParamSettingIdIterator
    {
    public:
        explicit CParamSettingIdIterator(CPatchParamSetting const& settings) : fSettings(&settings)
        {
        }

        // The id at the position, which must not be at the end.
        unsigned char operator*() const { return fSettings->fIds[fPosition]; }
        CParamSettingIdIterator& operator++();
        CParamSettingIdIterator& operator--();
        bool IsAtEnd() const { return fPosition >= fSettings->fIds.size(); }

    private:
        CPatchParamSetting const* fSettings;
        std::size_t fPosition = 0;
    };

    // Whether the id names a variation a patch can hold (0..9); 127 does not.
    static constexpr bool IsValidParamSetting(unsigned id) { return id < kNoOfParamSettings; }

    // Appends the id; an id added twice is held (and counted) twice.
    void AddParamSetting(unsigned char id) { fIds.push_back(id); }
    // Removes every occurrence of the id.
    void RemoveParamSetting(unsigned char id);
    bool DoesParamSettingExist(unsigned char id) const;
    // The number of ids held, duplicates included; 255 stands for any more.
    unsigned char GetNumberOfParamSettings() const;

private:
    std::vector<unsigned char> fIds;
};
