/*
 * Appends one value per call, opening the file anew each time, so no handle is held between calls
 * and a later call can succeed after a failed one.
 */
#include "engine/sdk/JsonLinesFile.h"

#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine {

bool JsonLinesFile::Append(const std::filesystem::path& folder, const Json& value) {
    const std::filesystem::path path = folder / fileName_;
    bool ok = !folder.empty() && Files::CreateDirectories(folder);
    if (ok) {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << DumpJson(value) << '\n';
        // Flushed before the check, so that a failure to write buffered text shows in the stream's
        // state.
        out.flush();
        ok = static_cast<bool>(out);
    }
    if (!ok && !failureLogged_) {
        failureLogged_ = true;
        Log::Warning("Cannot append to " + path.string() + "; its events stay in memory only");
    }
    return ok;
}

}  // namespace engine
