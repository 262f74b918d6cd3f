/*
 * Looks up the graph's assets by name with one shared linear search. The first match wins, an
 * unknown name gives null, and the pointer returned stays owned by the graph.
 */
#include "ai/AiGraph.h"

namespace {
template <class T>
T* byName(const std::vector<std::unique_ptr<T>>& list, std::string_view name) {
    for (const auto& item : list)
        if (item->name == name) return item.get();
    return nullptr;
}
} // namespace

State* AiGraph::state(std::string_view name) const { return byName(states, name); }
Decision* AiGraph::decision(std::string_view name) const { return byName(decisions, name); }
AiAction* AiGraph::action(std::string_view name) const { return byName(actions, name); }
EnemyStats* AiGraph::enemyStats(std::string_view name) const { return byName(stats, name); }
