// Behaviour classes by name, with the named children each class looks up, so that content
// can be checked against the code before anything is shown.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fc {

class Clip;

// A child path ("msg/msgtxt") that a class needs on a frame (a number or a label; empty for
// frame 1).
struct ClassNeed {
    std::string path;
    std::string frame;
};

class ClassRegistry {
  public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    template <class T>
    void add(const std::string& name, std::vector<ClassNeed> needs = {}) {
        entries_[name] = {[] { return std::make_shared<T>(); }, std::move(needs)};
    }
    bool has(const std::string& name) const { return entries_.count(name) > 0; }
    std::shared_ptr<Clip> make(const std::string& name) const;
    const std::vector<ClassNeed>& needs(const std::string& name) const;
    std::vector<std::string> names() const;

  private:
    struct Entry {
        Factory factory;
        std::vector<ClassNeed> needs;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace fc
