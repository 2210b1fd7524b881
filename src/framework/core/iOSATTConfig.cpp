/*
 * Keeps the consent state in three statics: the prompt texts are filled in on first read, and the
 * static reset puts everything back to its starting value.
 */
#include "framework/core/iOSATTConfig.h"

#include "engine/scene/StaticReset.h"

namespace brume {

engine::KeyValueMap<std::string, std::string> iOSATTConfig::_ATTUsageDescription;
bool iOSATTConfig::isChecked = false;
bool iOSATTConfig::_isOSready = false;

namespace {
ENGINE_STATIC_RESET([] {
    iOSATTConfig::_ATTUsageDescription.Clear();
    iOSATTConfig::isChecked = false;
    iOSATTConfig::_isOSready = false;
});
}  // namespace

const engine::KeyValueMap<std::string, std::string>& iOSATTConfig::ATTUsageDescription() {
    // An empty map means not built yet, so the first read after a reset fills it again.
    if (_ATTUsageDescription.empty()) {
        _ATTUsageDescription.Set("en", "Pressing \"Allow\" uses device info for more relevant ad content");
        _ATTUsageDescription.Set("zh-Hans", "按“允许”使用设备信息获取更相关的广告内容");
    }
    return _ATTUsageDescription;
}

bool iOSATTConfig::IsOSReady() {
    isChecked = true;
    return _isOSready;
}

}  // namespace brume
