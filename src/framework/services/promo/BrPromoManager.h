#pragma once
// Cross-promotion of the maker's other games. The remote parameter "across_promo" brings a JSON
// list of promoted games; the manager groups it by screen location, downloads each entry's video
// and image into the save folder (only while the device reaches the internet through a local-area
// network, never over mobile data) and picks a random eligible entry for a location. An entry is
// eligible while the stored "max_stage" is at least its threshold; the game never writes that
// preference, so only thresholds of 0 or less are.
//
// A medium is saved as "<hash of its file's base name>.mp4" (videos) or ".api" (images), through
// the temporary "promodownload.temp"; a file already there is not downloaded again, and at the end
// of each pass the media files that no entry of the list names are deleted (files of any other
// name are left alone). One pass runs at a time: a new list stops the running one, aborts its
// download and deletes the temporary file before the next starts. A failed download waits
// ErrorWaitTime and is skipped until the next pass; an entry's local path is set only when the
// file is there.
//
// The manager takes lists only when it sits in the scene when the remote value is applied.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/WebRequest.h"
#include "engine/media/VideoPlayer.h"
#include "engine/routine/Routine.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/rt/Reflect.h"
#include "engine/ui/RawImage.h"
#include "framework/core/SingletonMono.h"
#include "framework/services/promo/PromoData.h"

namespace brume {

class VideoHandler;

class BrPromoManager : public SingletonMono<BrPromoManager> {
public:
    static constexpr const char* LEVEL_KEY = "max_stage";
    static constexpr const char* PromoTempFile = "promodownload.temp";
    static constexpr const char* VideoFileExtension = "mp4";
    static constexpr const char* ImageFileExtension = "api";

    // Raised after a new list was taken; the second is never raised.
    static engine::MulticastDelegate<> EventOnDataChanged;
    static engine::MulticastDelegate<> EventOnDataDownloaded;

    // Designer values: seconds of game time after a failed download, and the real-time limit of
    // one download.
    float ErrorWaitTime = 3.0f;
    float DownloadTimeout = 60.0f;

    ENGINE_REFLECT(ErrorWaitTime, DownloadTimeout)

    // A download pass is running.
    virtual bool IsDownloading() const {
        return static_cast<bool>(mDownloadThread) && !mDownloadThread.isDone();
    }
    // Hooks for a game: both answer true here.
    virtual bool IsSafeToDownload() const { return true; }
    virtual bool IsSafeToShow() const { return true; }
    // Some eligible entry of the location has a downloaded video or image.
    virtual bool IsDataReady(const std::string& location) const;
    // Takes the remote text as the new list (a text that is not a list removes the list) and
    // starts its download pass. Always true.
    virtual bool OnReceivePromoData(const std::string& json);

    // A random eligible entry of the location, or none when it is not ready.
    PromoDataPtr GetPromoDataForLocation(const std::string& location) const;
    // A playback of a random eligible entry on the holder, or none.
    std::shared_ptr<VideoHandler> PlayVideo(engine::RawImage* videoHolder, const std::string& location,
                                            std::function<void()> endCallback,
                                            engine::RenderTexturePtr renderTexture) const;
    // Plays the video once it is prepared.
    engine::Routine CRPlayVideo(engine::Ref<engine::VideoPlayer> player, bool loop);

    const std::vector<PromoDataPtr>* allPromoData() const {
        return mAllPromoData ? &*mAllPromoData : nullptr;
    }
    // The local file of a medium's address with its extension, or empty when the address names
    // none.
    static std::string LocalPath(const std::string& url, const char* extension);

protected:
    void OnDestroy() override;

private:
    struct Slot {
        std::string baseName;  // empty: nothing to download
        std::string url;
        std::string path;
    };

    engine::Routine CRDownloadAll();
    engine::Routine CRDownloadSlot(Slot slot);
    std::vector<std::string> MarkStaleFiles(const std::vector<Slot>& slots, const char* extension) const;
    std::vector<PromoDataPtr> Eligible(const std::string& location) const;
    void StopPass();

    std::optional<std::vector<PromoDataPtr>> mAllPromoData;
    engine::RoutineHandle mDownloadThread;
    engine::WebRequestPtr mWebRequest;
    std::map<std::string, std::vector<PromoDataPtr>> mLocationToPromoDataList;
};

}  // namespace brume
