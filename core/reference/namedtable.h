#pragma once
// A list of named entries in file order, as the reference tables are kept: each entry a name (a
// climate zone or postcode as decimal text, a colour name) and its object. Look-ups find the first
// entry of a name, without regard to case; several entries may share a name.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "objects/bunobject.h"
#include "platform/errors.h"

namespace zor {

template <class T>
class NamedTable {
public:
    struct Entry {
        std::string name;
        T object;
    };

    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    void Add(std::string name, T object) { entries_.push_back(Entry{std::move(name), std::move(object)}); }
    void Clear() { entries_.clear(); }
    // Index of the first entry of that name; -1 when there is none.
    int IndexOf(std::string_view name) const {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (AnsiSameText(entries_[i].name, name)) return static_cast<int>(i);
        return -1;
    }
    // The entry at index (0-based); InternalError outside the table.
    const Entry& At(int index) const {
        if (index < 0 || index >= Count())
            throw InternalError("Internal error: NamedTable.At - index " + std::to_string(index) + " outside the list");
        return entries_[static_cast<std::size_t>(index)];
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace zor
