// Test support: shared-block names that no other test process uses.
#pragma once

#include <chrono>
#include <random>
#include <string>

// A name no other test process uses, so every test starts from fresh zero-filled blocks and
// tests that run at once never share one.
inline std::string UniqueBlockName(const char* what) {
    static const unsigned process = std::random_device{}();
    static int counter = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::string("veldra-test-") + what + "-" + std::to_string(process) + "-" +
           std::to_string(now) + "-" + std::to_string(++counter);
}
