#include "engine/testkit/TempFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace engine::testkit {

TempFolder::TempFolder(std::string_view prefix) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / prefix).string() + "XXXXXX";
    // mkdtemp rewrites the X's in place and creates the folder with mode 0700 in one step, so no
    // other process can take the name between choosing and creating it.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        throw std::runtime_error("cannot create a temporary folder " + pattern + ": " + std::strerror(errno));
    }
    path_ = buffer.data();
}

TempFolder::~TempFolder() {
    std::error_code ec;  // a destructor must not throw; a folder left behind is only litter
    std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::testkit
