/*
 * Wraps dlopen and dlsym; RTLD_NOW resolves every function at opening, so a missing one fails
 * there, not at a later call.
 */
#include "SharedLibrary.h"

#include <dlfcn.h>

namespace fc {

void* openSharedLibrary(const char* soname, std::string& error) {
    void* lib = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = dlerror();
        error = why ? why : std::string(soname) + " cannot be loaded";
    }
    return lib;
}

void* sharedLibraryFunction(void* lib, const char* name) {
    return dlsym(lib, name);
}

}  // namespace fc
