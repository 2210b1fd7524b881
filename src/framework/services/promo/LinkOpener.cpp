#include "framework/services/promo/LinkOpener.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/rt/TextForms.h"
#include "engine/scene/Runtime.h"

namespace brume {
namespace {

// A dropped link is quoted at most this long: it came from outside and may be of any size.
constexpr std::size_t kQuotedLength = 120;

bool IsWebAddress(std::string_view url) {
    const std::string lower = engine::ToLower(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

bool LinkOpener::OpenWebLink(std::string_view url) {
    if (!IsWebAddress(url)) {
        const std::string quoted(url.substr(0, kQuotedLength));
        engine::Log::Warning("A link that is not an http or https address was not opened: " + quoted +
                             (url.size() > kQuotedLength ? "..." : ""));
        return false;
    }
    return engine::Runtime::Current().device().OpenURL(url);
}

}  // namespace brume
