#pragma once

#include "portable/Modules/SModuleDirtyCounts.h"

#include <cstddef>
#include <iterator>
#include <list>
#include <memory>
#include <type_traits>

class CModule;

// The ordered modules of one patch content. A list made to own holds each
// module it is given through a std::unique_ptr and deletes it when the
// module leaves the list; a list made to share observes modules that another
// list owns, and must not be walked after their owner deleted them. An
// owning list takes modules only as std::unique_ptr, a sharing list only as
// references; handing a module over the other way is the caller's error
// (asserted), and even then each entry deletes exactly what it was given to
// own.
//
// An owning list counts its modules whose parameters or name are dirty (the
// modules report each change of their flags to it), so that whether any is
// dirty costs nothing to ask; a sharing list walks its modules to answer.
//
// A walk yields CModule* (never null). Positions stay valid while other
// entries come and go and while the list is sorted; only the removal of its
// own entry ends a position. Main thread only.
class CModuleList
{
    struct SEntry
    {
        CModule* fModule = nullptr;        // observed; never null
        std::unique_ptr<CModule> fOwned{}; // fModule itself in an owning list
    };
    using CEntries = std::list<SEntry>;

public:
    template <class TBase> class TIterator
    {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = CModule*;
        using difference_type = std::ptrdiff_t;
        using pointer = CModule* const*;
        using reference = CModule* const&;

        TIterator() = default;
        explicit TIterator(TBase position) : fPosition(position) {}
        template <class TOther>
        requires std::is_convertible_v<TOther, TBase> TIterator(TIterator<TOther> const& other)
            : fPosition(other.GetBase())
        {
        }

        reference operator*() const { return fPosition->fModule; }
        TIterator& operator++()
        {
            ++fPosition;
            return *this;
        }
        TIterator operator++(int)
        {
            TIterator before = *this;
            ++fPosition;
            return before;
        }
        TIterator& operator--()
        {
            --fPosition;
            return *this;
        }
        TIterator operator--(int)
        {
            TIterator before = *this;
            --fPosition;
            return before;
        }
        friend bool operator==(TIterator const&, TIterator const&) = default;

        TBase GetBase() const { return fPosition; }

    private:
        TBase fPosition{};
    };

    using iterator = TIterator<CEntries::iterator>;
    using const_iterator = TIterator<CEntries::const_iterator>;

    explicit CModuleList(bool ownsModules);
    CModuleList(CModuleList const&) = delete;
    CModuleList& operator=(CModuleList const&) = delete;
    // Takes the modules off the list from the front (clear).
    ~CModuleList();

    bool OwnsModules() const { return fOwnsModules; }

    iterator begin() { return iterator(fEntries.begin()); }
    iterator end() { return iterator(fEntries.end()); }
    const_iterator begin() const { return const_iterator(fEntries.begin()); }
    const_iterator end() const { return const_iterator(fEntries.end()); }
    std::size_t size() const { return fEntries.size(); }
    bool empty() const { return fEntries.empty(); }

    // Owning list: appends the module and owns it from now on.
    CModule& push_back(std::unique_ptr<CModule> module);
    // Sharing list: appends the module, which stays its owner's.
    void push_back(CModule& module);

    // Takes the entry off the list, deleting its module when the entry owns
    // it. Returns the position after it.
    iterator erase(iterator position);
    // Takes the modules off one by one from the front, each deleted when
    // owned.
    void clear();

    // Whether any module's parameters, or name, are dirty.
    bool AnyParamsDirty() const;
    bool AnyNameDirty() const;

    // Sorts in place, stably: modules that compare equal keep their order.
    // less(CModule const&, CModule const&).
    template <class TLess> void sort(TLess less)
    {
        fEntries.sort([&less](SEntry const& a, SEntry const& b)
                      { return less(*a.fModule, *b.fModule); });
    }

private:
    // Takes the entry's module out of the counts before the entry goes.
    void Forget(SEntry& entry);

    CEntries fEntries;
    bool fOwnsModules;
    SModuleDirtyCounts fDirtyCounts;
};
