// A Machine on the headless backend, for the Machine's own tests.
#pragma once

#include "platform/headless/headless_backend.hpp"
#include "platform/machine.hpp"

#include <memory>
#include <string>

namespace vesk::platform::testing {

struct HeadlessMachine {
    explicit HeadlessMachine(const std::string& keys = "", ClockStart start = {})
        : backend(start, parseKeyScript(keys)), machine(backend) {
        backend.setProgramFinder([](const std::string& name) { return name != "missing"; });
    }
    HeadlessBackend backend;
    Machine machine;
};

/// The RGB value a palette entry of 6-bit levels shows as.
inline std::uint32_t rgb6(int r, int g, int b) {
    auto level = [](int v) { return static_cast<std::uint32_t>((v * 255 + 31) / 63); };
    return (level(r) << 16) | (level(g) << 8) | level(b);
}

inline std::uint32_t pictureAt(const Picture& p, int x, int y) {
    return p.pixels[static_cast<std::size_t>(y) * p.width + x];
}

} // namespace vesk::platform::testing
