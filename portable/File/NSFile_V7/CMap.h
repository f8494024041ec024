#pragma once

#include <map>

namespace NSFile_V7
{
// An ordered map from key to item in which items are unique too, so that it
// is searched both ways: a parameter to its controller and back, a knob
// target to its knob and back. AddItem keeps both rules; entries put in
// through the plain map interface do not, and RemoveDuplicateItems restores
// them. Searching by item walks the entries in ascending key order: the maps
// hold at most 120 entries. Nothing here throws of its own.
template <class TKey, class TItem> class CMap : public std::map<TKey, TItem>
{
    using Base = std::map<TKey, TItem>;

public:
    using iterator = typename Base::iterator;
    using const_iterator = typename Base::const_iterator;

    CMap() = default;

    // Adds the pair unless the item is held already or the key is present
    // (the key keeps its item); returns whether it added.
    bool AddItem(const TKey& key, const TItem& item)
    {
        if (IsItemUsed(item))
        {
            return false;
        }
        return this->emplace(key, item).second;
    }

    // The key's item; false (item untouched) when the key is absent.
    bool FindItemFromKey(const TKey& key, TItem& item) const
    {
        const auto found = this->find(key);
        if (found == this->end())
        {
            return false;
        }
        item = found->second;
        return true;
    }

    // The smallest key holding the item; false (key untouched) when none does.
    bool FindKeyFromItem(const TItem& item, TKey& key) const
    {
        const auto found = FindFirst(item);
        if (found == this->end())
        {
            return false;
        }
        key = found->first;
        return true;
    }

    bool IsKeyUsed(const TKey& key) const { return this->find(key) != this->end(); }
    bool IsItemUsed(const TItem& item) const { return FindFirst(item) != this->end(); }

    // Removes the entry of the smallest key holding the item; returns whether
    // there was one.
    bool RemoveItem(const TItem& item)
    {
        const auto found = FindFirst(item);
        if (found == this->end())
        {
            return false;
        }
        this->erase(found);
        return true;
    }

    // The second entry in key order holding the item, or end().
    iterator GetSecondItem(const TItem& item)
    {
        bool seenFirst = false;
        for (auto it = this->begin(); it != this->end(); ++it)
        {
            if (it->second == item)
            {
                if (seenFirst)
                {
                    return it;
                }
                seenFirst = true;
            }
        }
        return this->end();
    }

    // Keeps, for every item, only the entry with the smallest key; returns
    // whether anything was removed.
    bool RemoveDuplicateItems()
    {
        bool removed = false;
        for (auto current = this->begin(); current != this->end(); ++current)
        {
            // No entry before `current` holds its item, so the second entry
            // found always lies after it and erasing it keeps `current` valid.
            for (auto second = GetSecondItem(current->second); second != this->end();
                 second = GetSecondItem(current->second))
            {
                this->erase(second);
                removed = true;
            }
        }
        return removed;
    }

private:
    const_iterator FindFirst(const TItem& item) const
    {
        for (auto it = this->begin(); it != this->end(); ++it)
        {
            if (it->second == item)
            {
                return it;
            }
        }
        return this->end();
    }
};
} // namespace NSFile_V7
