#pragma once
// Opens an address that came from outside the program (a promoted game's link, a store link the
// attribution service generated) with the device's opener, and only when it is an http or https
// address: anything else (a script, a local file, a custom scheme) is logged and dropped.

#include <string_view>

namespace brume {

class LinkOpener {
public:
    // Whether the address was handed to the device.
    static bool OpenWebLink(std::string_view url);
};

}  // namespace brume
