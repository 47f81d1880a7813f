#pragma once

#include "drive/Driver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace quorvane::bench {

/// Adds a row to the table of budgets.
void report(const std::string& what, double figure, double budget, const char* unit);

/// How often `new` has been called.
long allocations();

HostOptions quietOptions();

template <class Work> double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace quorvane::bench
