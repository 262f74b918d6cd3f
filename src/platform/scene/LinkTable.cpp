/*
 * Holds one entry per link key: a new provider overwrites the old entry in place, and a lookup
 * gives null once the entry's life token has expired.
 */
#include "platform/scene/LinkTable.h"

#include <algorithm>

namespace dusk {

void LinkTable::set(const void* key, void* impl, std::weak_ptr<char> life) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    if (it != entries_.end()) {
        it->impl = impl;
        it->life = std::move(life);
        return;
    }
    entries_.push_back(Entry{key, impl, std::move(life)});
}

void* LinkTable::find(const void* key) const {
    for (const Entry& e : entries_) {
        if (e.key == key) return e.life.expired() ? nullptr : e.impl;
    }
    return nullptr;
}

} // namespace dusk
