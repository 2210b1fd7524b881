#pragma once
// The platform's version record. The stand-in device runs no Android, so these are the fixed values
// of a current release; the haptics layer reads SDK_INT.

#include <string>

namespace brume {

class AndroidVersion {
public:
    static std::string BASE_OS() { return ""; }
    static std::string CODENAME() { return "REL"; }
    static std::string INCREMENTAL() { return ""; }
    static int PREVIEW_SDK_INT() { return 0; }
    static std::string RELEASE() { return "12"; }
    static std::string SDK() { return "31"; }
    static int SDK_INT() { return 31; }
    static std::string SECURITY_PATCH() { return ""; }
    // One line per field: its name, ": " and its value.
    static std::string ALL_VERSION();
};

}  // namespace brume
