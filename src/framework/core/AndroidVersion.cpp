/*
 * Builds a text listing of the version record by appending to one string.
 */
#include "framework/core/AndroidVersion.h"

namespace brume {

std::string AndroidVersion::ALL_VERSION() {
    std::string text;
    // Captures text by reference, so the order of the calls below is the order of the lines, such
    // as "SDK_INT: 31".
    const auto line = [&text](const char* name, const std::string& value) {
        text += name;
        text += ": ";
        text += value;
        text += '\n';
    };
    line("BASE_OS", BASE_OS());
    line("CODENAME", CODENAME());
    line("INCREMENTAL", INCREMENTAL());
    line("PREVIEW_SDK_INT", std::to_string(PREVIEW_SDK_INT()));
    line("RELEASE", RELEASE());
    line("SDK", SDK());
    line("SDK_INT", std::to_string(SDK_INT()));
    line("SECURITY_PATCH", SECURITY_PATCH());
    return text;
}

}  // namespace brume
