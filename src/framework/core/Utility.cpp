// Utility: cached device facts, files, reachability and the small maths helpers.

#include "framework/core/Utility.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/io/Log.h"
#include "engine/rt/TextForms.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StaticReset.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace brume {

// -1 means not computed yet, which leaves 0 usable as a cached version number.
int Utility::sVersionNumber = -1;
std::string Utility::sDeviceUDID;
std::string Utility::sSavePath;
bool Utility::sLastInternetState = true;
// Far enough back that the first DelayHasInternet call really asks: at time 0 the gap is 999
// seconds, above the limit of 3.
float Utility::sLastInternetCheckTime = -999.0f;

namespace {

constexpr float kInternetRecheckSeconds = 3.0f;

// A function-local static is built on first use, so the lookup exists whenever the reset or a
// caller reaches it.
std::function<std::string()>& LocalAddressLookup() {
    static std::function<std::string()> lookup;
    return lookup;
}

// Returns the caches to their initial values for a new engine context; otherwise the path,
// identifier and version read from the previous context's device would still be served.
ENGINE_STATIC_RESET([] {
    Utility::sVersionNumber = -1;
    Utility::sDeviceUDID.clear();
    Utility::sSavePath.clear();
    Utility::sLastInternetState = true;
    Utility::sLastInternetCheckTime = -999.0f;
    LocalAddressLookup() = nullptr;
});

// The first IPv4 address the resolver gives for this machine's host name.
std::string FirstIPv4OfHostName() {
    std::array<char, 256> host{};
    // The zero-filled buffer and the size reduced by one keep the name terminated even if it is
    // cut short.
    if (::gethostname(host.data(), host.size() - 1) != 0) return "";
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.data(), nullptr, &hints, &found) != 0 || found == nullptr) return "";
    // Frees the whole result list on both returns below.
    std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, ::freeaddrinfo);
    std::array<char, INET_ADDRSTRLEN> text{};
    // The AF_INET hint limits the results to IPv4, which is what makes this cast valid.
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    if (::inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()) == nullptr) return "";
    return text.data();
}

float UnsignedAngle(engine::Vector3 a, engine::Vector3 b) {
    const float denominator = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    // A zero-length vector has no direction, so the angle is given as 0 instead of dividing by
    // zero.
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // return NaN.
    const float cosine = std::clamp(engine::Vector3::Dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

}  // namespace

std::string Utility::GetSavePath() {
    // Empty means not read yet; the added slash lets a file name be appended directly.
    if (sSavePath.empty()) {
        sSavePath = engine::Runtime::Current().device().persistentDataPath().string() + "/";
    }
    return sSavePath;
}

std::string Utility::GetUDID() {
    if (sDeviceUDID.empty()) sDeviceUDID = engine::Runtime::Current().device().deviceUniqueIdentifier();
    return sDeviceUDID;
}

std::string Utility::GetUrlFilename(std::string_view url) {
    if (url.empty()) return "";
    // The query is cut off first so that a slash inside it is not taken for the last path
    // separator: "a/b.png?p=x/y" gives "b.png". Without a "?" the whole text is kept, and a path
    // ending in "/" gives an empty name.
    const std::string_view path = url.substr(0, url.find('?'));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return "";
    return std::string(path.substr(slash + 1));
}

bool Utility::HasInternet() {
    return engine::Runtime::Current().device().internetReachability() !=
           engine::NetworkReachability::NotReachable;
}

bool Utility::DelayHasInternet() {
    const auto now = static_cast<float>(engine::Time::fixedUnscaledTime());
    // The absolute difference also triggers a new check when the clock has gone back by 3 seconds
    // or more, as after a restart of time. In between, the remembered answer is returned even if
    // the network has changed.
    if (std::fabs(now - sLastInternetCheckTime) >= kInternetRecheckSeconds) {
        sLastInternetState = HasInternet();
        sLastInternetCheckTime = now;
    }
    return sLastInternetState;
}

std::string Utility::GetLocalIPAddress() {
    const auto& lookup = LocalAddressLookup();
    return lookup ? lookup() : FirstIPv4OfHostName();
}

void Utility::SetLocalIPAddressLookup(std::function<std::string()> lookup) {
    LocalAddressLookup() = std::move(lookup);
}

int Utility::GetVersionNumber() {
    if (sVersionNumber >= 0) return sVersionNumber;
    const std::string& version = engine::Runtime::Current().device().version();
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = version.find('.', start);
        // For the last part dot is npos, and the length is still large enough for substr to take
        // all the remaining text.
        parts.push_back(std::string_view(version).substr(start, dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    int number = 0;
    int weight = 1;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it, weight *= 10) {
        const auto part = engine::ParseInt32(*it);
        // A part that is not a number ("0-beta") counts as 0 instead of stopping the game.
        if (!part)
            engine::Log::Warning("Version part '" + std::string(*it) + "' of " + version +
                                 " is not a number");
        // The weight advances even past an unreadable part, so the others keep their places:
        // "1.2.0-beta" gives 0 + 20 + 100 = 120.
        number += part.value_or(0) * weight;
    }
    // Caching the result also keeps the warnings above from being repeated on later calls.
    sVersionNumber = number;
    return number;
}

bool Utility::IsPrefab(const engine::SceneObject* object) {
    if (object == nullptr) return false;
    // Loaded templates live in the engine's hidden scene, which no loaded scene is.
    const engine::Scene* scene = object->scene();
    // The null test must come first because rootCount is read through the pointer. A scene without
    // root objects also makes its object count as a template.
    return scene == nullptr || scene == &engine::Runtime::Current().scenes().hiddenScene() ||
           scene->rootCount() == 0;
}

void Utility::CopyRectTransform(const engine::RectTransform* from, engine::RectTransform* to) {
    if (from == nullptr || to == nullptr) return;
    to->SetAnchorMin(from->anchorMin());
    to->SetAnchorMax(from->anchorMax());
    to->SetAnchoredPosition(from->anchoredPosition());
    to->SetSizeDelta(from->sizeDelta());
}

float Utility::AngleInDeg(engine::Vector3 a, engine::Vector3 b) {
    const float angle = UnsignedAngle(a, b);
    // With up as +y and a as +z, side is +x: b along +x gives 90 and b along -x gives -90. If a is
    // parallel to up, side is zero and the angle stays positive.
    const engine::Vector3 side = engine::Vector3::Cross(engine::Vector3::up(), a);
    return engine::Vector3::Dot(b, side) < 0.0f ? -angle : angle;
}

// Only the sign of the product with n matters, not its length; when n is perpendicular to a x b
// the angle stays positive.
float Utility::SignedAngleBetween(engine::Vector3 a, engine::Vector3 b, engine::Vector3 n) {
    const float angle = UnsignedAngle(a, b);
    return engine::Vector3::Dot(n, engine::Vector3::Cross(a, b)) < 0.0f ? -angle : angle;
}

float Utility::NormalizeFloat(float value, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    // nearbyint follows the current rounding mode, by default half to even: 0.125 with 2 digits
    // becomes 12.5, then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

}  // namespace brume
