// Part of every sanitized program. The graphics driver keeps its caches in globals; were it unloaded at exit, they
// would be reported as leaks of no known module. Kept loaded, it needs no suppression, so none can hide a leak of ours.

#include <dlfcn.h>

extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
