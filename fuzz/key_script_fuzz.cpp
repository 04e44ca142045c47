// Fuzz target: any text given as a key script is parsed or refused cleanly.
#include "platform/headless/key_script.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string script(reinterpret_cast<const char*>(data), size);
    try {
        for (const vesk::platform::ScriptItem& item : vesk::platform::parseKeyScript(script)) {
            // Every key is one byte, or a zero byte and a scan code.
            bool wellFormed = item.kind != vesk::platform::ScriptItem::Kind::Key ||
                              item.key.size() == 1 || (item.key.size() == 2 && item.key[0] == 0);
            if (!wellFormed) {
                std::abort();
            }
        }
    } catch (const vesk::platform::KeyScriptError&) {
    }
    return 0;
}
