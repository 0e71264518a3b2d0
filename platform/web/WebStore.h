// The save store in the browser's localStorage: one key named after the store holding the
// same JSON text the desktop writes to its file, rewritten on every flush. A damaged value is
// kept aside under "<name>.bad-<time>" and play starts from a fresh store; without local
// storage (private mode, disabled, quota full) play goes on with the values in memory. Each
// kind of trouble is said once on the console.
#pragma once

#include <map>
#include <string>

#include "Services.h"

namespace fc {

class WebStore : public KeyValueStore {
  public:
    WebStore(std::string name, Log& log);

    std::optional<StoreValue> get(const std::string& key) const override;
    void set(const std::string& key, StoreValue value) override;
    void erase(const std::string& key) override { values_.erase(key); }
    void flush() override;
    void clear() override;

  private:
    void load();

    std::string name_;
    Log& log_;
    std::map<std::string, StoreValue> values_;
    bool warnedWrite_ = false;
};

}  // namespace fc
