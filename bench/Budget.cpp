/*
 * Runs the benchmarks chosen on the command line and replaces the global allocation operators so
 * that calls to `new` are counted. While they run, benchmarks hand their figures to report(),
 * which only collects rows; main prints the collected table once the last one has finished, below
 * the library's own output.
 */
#include "Budget.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <iostream>

namespace quorvane::bench {
namespace {

long allocationCount = 0;
std::string table;

} // namespace

void report(const std::string& what, double figure, double budget, const char* unit) {
    // A figure equal to its budget is met, so a budget of 0 is met by 0 alone.
    table += engine::formatText("%-62s %9.3f %9.3f %-6s %s\n", what.c_str(), figure, budget, unit,
                                figure <= budget ? "met" : "MISSED");
}

long allocations() {
    return allocationCount;
}

HostOptions quietOptions() {
    engine::setLogLevel(engine::LogLevel::Warning);
    HostOptions options;
    options.width = 1280;
    options.height = 720;
    options.seed = 1;
    return options;
}

} // namespace quorvane::bench

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++quorvane::bench::allocationCount;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::cout << engine::formatText("\n%-62s %9s %9s\n", "", "measured", "budget") << quorvane::bench::table;
}
