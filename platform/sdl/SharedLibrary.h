// A shared library opened by name when first wanted (not mapped with the program at its
// start), and its functions looked up by name.
#pragma once

#include <string>

namespace fc {

// The library `soname` opened, or nullptr with the reason in `error`.
void* openSharedLibrary(const char* soname, std::string& error);
// The address of `name` in `lib`, or nullptr.
void* sharedLibraryFunction(void* lib, const char* name);

// Sets `fn` to the function `name` of `lib`; false when it has none.
template <class F>
bool bindFunction(void* lib, const char* name, F& fn) {
    fn = reinterpret_cast<F>(sharedLibraryFunction(lib, name));
    return fn != nullptr;
}

// The functions of a library, loaded by `load` on the first call (callers on other threads
// wait for it), or nullptr with the reason in `error` when they could not be.
template <class Lib>
const Lib* loadOnce(bool (*load)(Lib&, std::string&), std::string& error) {
    static Lib lib;
    static std::string why;
    static const bool loaded = load(lib, why);
    error = why;
    return loaded ? &lib : nullptr;
}

}  // namespace fc
