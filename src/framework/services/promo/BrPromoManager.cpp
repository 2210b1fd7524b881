/*
 * Reads a list of promoted games, fetches their videos and images one by one into the save folder
 * and draws an entry to show at a location. OnReceivePromoData replaces the list and starts
 * CRDownloadAll, which writes the file paths into the same entries that the queries read, so a
 * location becomes ready as the pass advances. All downloads share one temp file and mWebRequest,
 * so the old pass must be stopped before another starts. File names are hashes of the address's
 * base name, which lets a later pass find what is already there.
 */
#include "framework/services/promo/BrPromoManager.h"

#include <algorithm>
#include <utility>

#include "engine/device/Web.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/rt/TextHash.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/StaticReset.h"
#include "framework/core/JsonHelper.h"
#include "framework/core/Utility.h"
#include "framework/services/promo/VideoHandler.h"

namespace brume {
namespace {

// The events are static, so without this the handlers of an earlier engine context would still be
// called in the next one.
ENGINE_STATIC_RESET([] {
    BrPromoManager::EventOnDataChanged.Clear();
    BrPromoManager::EventOnDataDownloaded.Clear();
});

constexpr std::array<const char*, 2> kExtensions{BrPromoManager::VideoFileExtension,
                                                 BrPromoManager::ImageFileExtension};

// The address's file name cut before its first "."; empty when the address names no file.
std::string BaseName(const std::string& url) {
    // "clip.v2.mp4" gives "clip", and a name without a dot stays whole. Addresses whose file names
    // differ only after the first dot therefore share one stored file per extension.
    const std::string file = Utility::GetUrlFilename(url);
    return file.substr(0, file.find('.'));
}

// The decimal form is what IsMediaName recognises; in another form, old files would no longer be
// found as stale.
std::string HashName(const std::string& baseName) { return std::to_string(engine::Fnv1a32(baseName)); }

// The form the pass names its media: a decimal number.
bool IsMediaName(const std::string& stem) {
    // The empty case needs its own test, because all_of is true for an empty range.
    return !stem.empty() &&
           std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool OnLocalNetwork() {
    return engine::Runtime::Current().device().internetReachability() ==
           engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

int StoredStage() { return engine::Runtime::Current().preferences().GetInt(BrPromoManager::LEVEL_KEY, 0); }

}  // namespace

engine::MulticastDelegate<> BrPromoManager::EventOnDataChanged;
engine::MulticastDelegate<> BrPromoManager::EventOnDataDownloaded;

std::string BrPromoManager::LocalPath(const std::string& url, const char* extension) {
    const std::string base = BaseName(url);
    // Without this, all addresses that name no file would hash to the same path.
    if (base.empty()) return {};
    return Utility::GetSavePath() + HashName(base) + "." + extension;
}

// --- The list ---------------------------------------------------------------------------------------

bool BrPromoManager::OnReceivePromoData(const std::string& json) {
    std::vector<PromoData> read;
    const bool isList = engine::FromJsonArray(json, read, "across_promo");
    // The old pass is stopped whether or not the new text is a list, before the entries it works
    // on are replaced.
    StopPass();
    if (!isList) {
        mAllPromoData.reset();
        mLocationToPromoDataList.clear();
        return true;
    }
    std::vector<PromoDataPtr> entries;
    std::map<std::string, std::vector<PromoDataPtr>> byLocation;
    for (PromoData& data : read) {
        auto entry = std::make_shared<PromoData>(std::move(data));
        // The entry stays in the list for its image. CRDownloadAll applies the same size test and
        // leaves the video's slot empty.
        if (!entry->videoUrl.empty() && !entry->VideoSize()) {
            engine::Log::Warning("Promoted game '" + entry->game_name + "': its video size '" + entry->width +
                                 "' x '" + entry->height +
                                 "' is not two whole numbers from 1 to 4096; the video is left out");
        }
        // Both containers share the one entry, so a path the pass writes is seen through either.
        // This line must come first, as the next one moves the pointer away.
        byLocation[entry->location].push_back(entry);
        entries.push_back(std::move(entry));
    }
    mAllPromoData = std::move(entries);
    mLocationToPromoDataList = std::move(byLocation);
    mDownloadThread = StartCoroutine(CRDownloadAll());
    EventOnDataChanged.Invoke();
    return true;
}

// A pass that is replaced must leave nothing half-written behind.
void BrPromoManager::StopPass() {
    // The coroutine is stopped first because it dereferences mWebRequest while it waits; clearing
    // the request under a running pass would break its next step. The temp file goes last, once
    // the request that writes it is aborted.
    if (mDownloadThread) StopCoroutine(mDownloadThread);
    mDownloadThread = {};
    if (mWebRequest) engine::Runtime::Current().web().Abort(mWebRequest);
    mWebRequest = nullptr;
    engine::Files::Delete(Utility::GetSavePath() + PromoTempFile);
}

void BrPromoManager::OnDestroy() { StopPass(); }

std::vector<PromoDataPtr> BrPromoManager::Eligible(const std::string& location) const {
    std::vector<PromoDataPtr> eligible;
    const auto found = mLocationToPromoDataList.find(location);
    if (!mAllPromoData || found == mLocationToPromoDataList.end()) return eligible;
    const int stage = StoredStage();
    for (const PromoDataPtr& entry : found->second) {
        if (entry->max_stage <= stage) eligible.push_back(entry);
    }
    return eligible;
}

bool BrPromoManager::IsDataReady(const std::string& location) const {
    const std::vector<PromoDataPtr> eligible = Eligible(location);
    // One medium is enough, so an entry whose video was left out counts as ready through its
    // image.
    return std::any_of(eligible.begin(), eligible.end(), [](const PromoDataPtr& entry) {
        return !entry->VideoFileDownloaded.empty() || !entry->ImageFileDownloaded.empty();
    });
}

PromoDataPtr BrPromoManager::GetPromoDataForLocation(const std::string& location) const {
    if (!IsDataReady(location)) return nullptr;
    const std::vector<PromoDataPtr> eligible = Eligible(location);
    // Which game is shown changes nothing else, so the draw takes the cosmetic stream.
    const int pick = engine::Runtime::Current().cosmeticRandom().Range(0, static_cast<int>(eligible.size()));
    return eligible[static_cast<std::size_t>(pick)];
}

std::shared_ptr<VideoHandler> BrPromoManager::PlayVideo(engine::RawImage* videoHolder,
                                                        const std::string& location,
                                                        std::function<void()> endCallback,
                                                        engine::RenderTexturePtr renderTexture) const {
    PromoDataPtr entry = GetPromoDataForLocation(location);
    // Null tells the caller that nothing was started; endCallback is not called in that case.
    if (!entry) return nullptr;
    return VideoHandler::Create(videoHolder, std::move(entry), std::move(endCallback),
                                std::move(renderTexture));
}

engine::Routine BrPromoManager::CRPlayVideo(engine::Ref<engine::VideoPlayer> player, bool loop) {
    while (player && !player->isPrepared()) co_await engine::NextFrame{};
    // The wait also ends when the player is destroyed, so the reference is resolved again before
    // use.
    if (engine::VideoPlayer* ready = player.get()) {
        ready->SetLooping(loop);
        ready->Play();
    }
}

// --- The download pass ------------------------------------------------------------------------------

// Files of the extension that no slot names; files the pass did not name are never touched.
std::vector<std::string> BrPromoManager::MarkStaleFiles(const std::vector<Slot>& slots,
                                                        const char* extension) const {
    std::vector<std::string> stale;
    const std::string suffix = std::string(".") + extension;
    for (const auto& file : engine::Files::ListBySuffix(Utility::GetSavePath(), suffix)) {
        const std::string stem =
            file.filename().string().substr(0, file.filename().string().size() - suffix.size());
        if (!IsMediaName(stem)) continue;
        const bool named = std::any_of(slots.begin(), slots.end(), [&](const Slot& slot) {
            // The extension is compared along with the hash, because a video and an image with the
            // same base name share a stem: an image slot must not keep an old video.
            return !slot.baseName.empty() && slot.path.ends_with(suffix) && HashName(slot.baseName) == stem;
        });
        if (!named) stale.push_back(file.string());
    }
    return stale;
}

engine::Routine BrPromoManager::CRDownloadAll() {
    if (!mAllPromoData) co_return;
    const std::string temp = Utility::GetSavePath() + PromoTempFile;
    // A run that ended in the middle of a download can leave this file behind, and the check after
    // a request would take it for the new one.
    if (engine::Files::Exists(temp)) {
        engine::Files::Delete(temp);
        co_await engine::NextFrame{};
    }
    // Slot 2i is entry i's video, 2i + 1 its image; a video without a usable size is not fetched.
    const std::vector<PromoDataPtr> entries = *mAllPromoData;
    std::vector<Slot> slots;
    for (const PromoDataPtr& entry : entries) {
        const bool video = entry->VideoSize().has_value();
        // An unusable video still gets a slot, with an empty base name that the loop skips. This
        // keeps the index arithmetic true: entry 3 has slots 6 and 7 whatever came before it.
        slots.push_back({video ? BaseName(entry->videoUrl) : std::string(), entry->videoUrl,
                         video ? LocalPath(entry->videoUrl, VideoFileExtension) : std::string()});
        slots.push_back(
            {BaseName(entry->imageUrl), entry->imageUrl, LocalPath(entry->imageUrl, ImageFileExtension)});
    }
    std::vector<std::string> stale;
    for (const char* extension : kExtensions) {
        std::vector<std::string> files = MarkStaleFiles(slots, extension);
        co_await engine::NextFrame{};
        stale.insert(stale.end(), files.begin(), files.end());
    }

    for (std::size_t i = 0; i < entries.size(); ++i) {
        while (!IsSafeToDownload()) co_await engine::NextFrame{};
        for (std::size_t s = 2 * i; s < 2 * i + 2; ++s) {
            const Slot& slot = slots[s];
            if (slot.baseName.empty()) continue;
            while (!IsSafeToDownload() || !OnLocalNetwork()) co_await engine::NextFrame{};
            // The file may come from an earlier pass, or from an earlier entry with the same base
            // name; it is not fetched twice.
            if (engine::Files::Exists(slot.path)) continue;
            mWebRequest = engine::Runtime::Current().web().GetFile(slot.url, temp, DownloadTimeout);
            while (!mWebRequest->isDone()) co_await engine::NextFrame{};
            const bool failed = mWebRequest->failed();
            // The finished request is dropped before the next wait, so a StopPass during that wait
            // does not abort it.
            mWebRequest = nullptr;
            if (failed) {
                co_await engine::WaitForSeconds(ErrorWaitTime);
                // The slot is not tried again in this pass; after the pause the loop goes on to
                // the next one.
                continue;
            }
            co_await engine::NextFrame{};
            if (engine::Files::Exists(temp)) {
                // The medium gets its final name only after the request has ended without failure,
                // so an interrupted download is not mistaken for a finished file by the existence
                // checks.
                engine::Files::Move(temp, slot.path);
                co_await engine::NextFrame{};
            }
        }
        // Only a medium that is on the disk counts as downloaded.
        const PromoDataPtr& entry = entries[i];
        // This runs for files found on the disk as well as for new ones, and it is what makes
        // IsDataReady true for the entry's locations.
        if (engine::Files::Exists(slots[2 * i].path)) entry->VideoFileDownloaded = slots[2 * i].path;
        if (engine::Files::Exists(slots[2 * i + 1].path)) entry->ImageFileDownloaded = slots[2 * i + 1].path;
    }
    // The stale files were listed before the downloads but go last, so a pass that is stopped
    // early leaves them for the next one to list again.
    for (const std::string& file : stale) {
        engine::Files::Delete(file);
        co_await engine::NextFrame{};
    }
}

}  // namespace brume
