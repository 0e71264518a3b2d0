/*
 * Looks up behaviour classes by name; an unregistered name gets a plain Clip and an empty list of
 * needs, so it can still be built.
 */
#include "ClassRegistry.h"

#include "Clip.h"

namespace fc {

std::shared_ptr<Clip> ClassRegistry::make(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::make_shared<Clip>();
    return it->second.factory();
}

const std::vector<ClassNeed>& ClassRegistry::needs(const std::string& name) const {
    // Static, because the caller receives a reference to it.
    static const std::vector<ClassNeed> none;
    auto it = entries_.find(name);
    return it == entries_.end() ? none : it->second.needs;
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, e] : entries_) out.push_back(n);
    return out;
}

}  // namespace fc
