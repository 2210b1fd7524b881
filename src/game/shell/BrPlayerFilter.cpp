#include "game/shell/BrPlayerFilter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/device/WebRequest.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/rt/TextForms.h"
#include "engine/scene/Runtime.h"

namespace game {
namespace {

// True when `text` contains any of the entries, in order.
bool ContainsAny(const std::string& text, const std::vector<std::string>& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& entry) { return text.find(entry) != std::string::npos; });
}

// The text form of a JSON value as the geo-IP answer gives it; none for null.
std::optional<std::string> TextForm(const engine::Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return std::string(engine::BoolText(value.get<bool>()));
    if (value.is_number_integer()) return engine::DumpJson(value);
    if (value.is_number()) return engine::FormatDouble(value.get<double>());
    return engine::DumpJson(value);
}

}  // namespace

void BrPlayerFilter::Start() { StartCoroutine(CRCheckThread()); }

void BrPlayerFilter::StopStart(const char* reason) {
    mStartStopped = true;
    engine::Log::Info(std::string("BrPlayerFilter: ") + reason + "; the game does not start on this device");
}

bool BrPlayerFilter::IsRestrictedLanguage() const {
    if (RestrictLanguages.empty()) return false;
    const engine::SystemLanguage language = engine::Runtime::Current().device().systemLanguage();
    return std::find(RestrictLanguages.begin(), RestrictLanguages.end(), language) != RestrictLanguages.end();
}

bool BrPlayerFilter::IsRestrictedRegion() const {
    if (RestrictRegions.empty()) return false;
    // A device that cannot tell its region goes on to the network check.
    const std::optional<std::string>& region = engine::Runtime::Current().device().region();
    if (!region) return false;
    return ContainsAny(engine::ToLower(*region), RestrictRegions);
}

bool BrPlayerFilter::ShouldLookUpIP() const {
    if (RestrictRegionsByIP.empty() || IPSite.empty()) return false;
    return engine::Runtime::Current().device().internetReachability() !=
           engine::NetworkReachability::NotReachable;
}

bool BrPlayerFilter::IsRestrictedAnswer(const engine::WebRequest& request) const {
    // An error answer, a time-out or no answer at all tells nothing about the device's country.
    if (!request.isDone() || request.failed() || request.text().empty()) return false;
    const std::optional<engine::Json> answer = engine::ParseJson(request.text());
    if (!answer || !answer->is_object()) return false;
    const engine::Json* country = engine::FindMember(*answer, "country_code");
    if (country == nullptr) return false;
    const std::optional<std::string> code = TextForm(*country);
    return code && ContainsAny(engine::ToLower(*code), RestrictRegionsByIP);
}

engine::Routine BrPlayerFilter::CRCheckThread() {
    if (IsRestrictedLanguage()) {
        StopStart("the system language is restricted");
        co_return;
    }
    if (IsRestrictedRegion()) {
        StopStart("the region is restricted");
        co_return;
    }
    if (ShouldLookUpIP()) {
        // The web layer refuses a time-out that is not a positive number and uses its own default.
        const double timeout = std::isfinite(IPTimeout) && IPTimeout > 0.0f ? IPTimeout : kDefaultIPTimeout;
        std::shared_ptr<engine::WebRequest> request = engine::Runtime::Current().web().Get(IPSite, timeout);
        co_await request;
        if (IsRestrictedAnswer(*request)) {
            StopStart("the network location is restricted");
            co_return;
        }
        if (request->failed()) {
            engine::Log::Info("BrPlayerFilter: the geo-IP lookup failed (" + request->error() +
                              "); starting");
        }
    }
    // A successful single-mode load destroys this object, and this routine with it.
    auto load = engine::Runtime::Current().scenes().LoadSceneAsync(kGameScene);
    co_await load;
    if (load->failed()) engine::Log::Error("BrPlayerFilter: the game scene did not load: " + load->error());
}

}  // namespace game
