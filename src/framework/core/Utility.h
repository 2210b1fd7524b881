#pragma once
// The framework's static helpers: time (the device's UTC clock, countdown text, the delayed call),
// the save folder and device identifier, reachability, small maths and array helpers.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/rt/DateTime.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace brume {

class Utility {
public:
    // --- Time. The device clock is the only clock; nothing here depends on the time scale.

    // The device clock's current instant in UTC.
    static engine::DateTime GetCurrentTime();
    // Midnight (00:00:00) of today's UTC date.
    static engine::DateTime GetCurrentDate();
    // Seconds from 0001-01-01 00:00:00 to now (UTC), with fractions.
    static double GetCurrentTimeSecond();
    // The same span in milliseconds.
    static double GetCurrentTimeMillisecond();
    // Countdown text "hh:mm:ss" of the seconds rounded up; hours are not wrapped at 24.
    static std::string TimeFormat(float seconds);

    // Waits `seconds` of scaled game time, then runs `action` when there is one. Start it on one of
    // the caller's components: it stops silently, without running the action, when that
    // component's object is deactivated or destroyed first.
    static engine::Routine CRDelayFunction(float seconds, std::function<void()> action);

    // --- Device and files.

    // The application's persistent data folder followed by "/", cached.
    static std::string GetSavePath();
    // The platform's unique device identifier, cached.
    static std::string GetUDID();
    // The file name an address points at: "a/b/c.mp4?x=1" -> "c.mp4"; empty without any "/".
    static std::string GetUrlFilename(std::string_view url);
    // True unless the platform reports the network as not reachable.
    static bool HasInternet();
    // HasInternet, asked again only when 3 seconds of unscaled physics time have passed since the
    // last asking.
    static bool DelayHasInternet();
    // The first IPv4 address of the device's own host name as text, or "" when there is none.
    static std::string GetLocalIPAddress();
    // Replaces the host-address look-up (tests); an empty function restores the platform's.
    static void SetLocalIPAddressLookup(std::function<std::string()> lookup);
    // The application version "a.b.c" read as a number: c + 10 b + 100 a; cached.
    static int GetVersionNumber();
    // True for a template: an object outside every loaded scene.
    static bool IsPrefab(const engine::SceneObject* object);
    // Copies the anchors, the anchored position and the size.
    static void CopyRectTransform(const engine::RectTransform* from, engine::RectTransform* to);
    // Nothing to open on this platform.
    static void OpenOSSettings() {}

    // --- Maths.

    // The angle from a to b in degrees, negative when b lies on the negative side of up x a.
    static float AngleInDeg(engine::Vector3 a, engine::Vector3 b);
    // The angle between a and b in degrees, negative when n . (a x b) is negative.
    static float SignedAngleBetween(engine::Vector3 a, engine::Vector3 b, engine::Vector3 n);
    // a + (b - a) t, t not clamped.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    // The value rounded to `digits` decimals, a half to the even neighbour.
    static float NormalizeFloat(float value, int digits);

    // A copy of `array` with `length` elements: the first ones kept, new slots `defaultValue`.
    template <class T>
    static std::vector<T> ResizeArray(const std::vector<T>& array, int length, const T& defaultValue) {
        const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : 0;
        std::vector<T> resized(size, defaultValue);
        std::copy_n(array.begin(), std::min(size, array.size()), resized.begin());
        return resized;
    }

    // --- Cached state (class defaults at every launch).
    static int sVersionNumber;
    static std::string sDeviceUDID;
    static std::string sSavePath;
    static bool sLastInternetState;
    static float sLastInternetCheckTime;
};

}  // namespace brume
