// A settings file. What is accepted must also survive being written back:
// the saved text reads as the same values.
#include <cstdlib>

#include "FuzzInput.h"
#include "platform/base/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dusk::SettingMap values;
    std::string error;
    if (!dusk::SettingsFile::decode(fuzz::text(data, size), values, error)) return 0;
    dusk::SettingMap again;
    if (!dusk::SettingsFile::decode(dusk::SettingsFile::encode(values), again, error) || again != values) std::abort();
    return 0;
}
