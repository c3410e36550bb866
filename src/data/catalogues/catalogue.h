#pragma once

#include <cstddef>
#include <map>
#include <vector>

/// What an index does on meeting a key for the second time. Either way the first entry keeps the key.
enum class RepeatedKey { Skip, StopIndexing };

/// An authored list and its index by one member of the entries. Entries are const: what a player changes about one
/// lives in the preferences.
template <class Entry, class Key, Key Entry::*KeyMember, RepeatedKey OnRepeat>
class Catalogue {
public:
    Catalogue() = default;
    explicit Catalogue(std::vector<Entry> entries) : _entries(std::move(entries)) {}

    /// In the authored order.
    const std::vector<Entry>& Entries() const { return _entries; }
    int Count() const { return static_cast<int>(_entries.size()); }
    static Key KeyOf(const Entry& entry) { return entry.*KeyMember; }

    /// Builds the index; lookups find nothing before.
    void Init() {
        _index.clear();
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            const bool isNew = _index.emplace(KeyOf(_entries[i]), i).second;
            if (!isNew && OnRepeat == RepeatedKey::StopIndexing) return;
        }
    }

protected:
    const Entry* Find(Key key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second];
    }
    /// Throws for a key that is not indexed.
    const Entry& Require(Key key) const { return _entries[_index.at(key)]; }
    int IndexedCount() const { return static_cast<int>(_index.size()); }

private:
    std::vector<Entry> _entries;
    std::map<Key, std::size_t> _index;
};

template <class Entry, RepeatedKey OnRepeat = RepeatedKey::Skip>
using CatalogueById = Catalogue<Entry, int, &Entry::id, OnRepeat>;
