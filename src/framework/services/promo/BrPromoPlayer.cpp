/*
 * Puts one promoted entry on the object's raw image and reacts to taps on its button. Play asks
 * the manager for a handler, shows the video or else the image, and reports the impression; the
 * handler then stays in mVideoHandler, where the end-of-video notice, taps and Stop find it. Stop
 * closes that handler, which makes it forget its entry, so a later tap or end notice finds nothing
 * to act on. The optional render texture belongs to the player and outlives single plays unless
 * freeWhenClose is set.
 */
#include "framework/services/promo/BrPromoPlayer.h"

#include "engine/rt/Rounding.h"
#include "engine/sdk/Sdk.h"
#include "framework/core/MainThreadDispatcher.h"
#include "framework/services/analytics/AttributionAnalytics.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/promo/BrPromoManager.h"
#include "framework/services/promo/LinkOpener.h"
#include "framework/services/promo/VideoHandler.h"

namespace brume {
namespace {

void ShowSurface(engine::RawImage* image, bool shown) {
    if (image != nullptr) image->SetEnabled(shown);
}

}  // namespace

void BrPromoPlayer::Awake() {
    mLinkButton = GetComponent<engine::Button>();
    if (engine::Button* button = mLinkButton.get()) {
        // The listener holds a reference that it checks at each click, so a click after the
        // component is gone does nothing.
        const engine::Ref<BrPromoPlayer> self(this);
        button->onClick.AddListener(this, [self] {
            if (BrPromoPlayer* player = self.get()) player->OnClicked();
        });
    }
    mRawImage = GetComponent<engine::RawImage>();
}

void BrPromoPlayer::OnEnable() {
    if (autoPlay) Play();
}

void BrPromoPlayer::OnDisable() {
    if (autoPlay) Stop();
}

void BrPromoPlayer::Play() {
    engine::RawImage* image = mRawImage.get();
    // Hidden first, so that the early returns below leave nothing on screen when no medium is
    // ready.
    ShowSurface(image, false);
    // Made once and reused by later plays. A size such as 256 x 0 makes none, and the handler then
    // creates a texture of the video's own size.
    if (!mRenderTextureCache && cacheRenderTextureSize.x > 0 && cacheRenderTextureSize.y > 0) {
        mRenderTextureCache = std::make_shared<engine::RenderTexture>(
            engine::RoundToInt(cacheRenderTextureSize.x), engine::RoundToInt(cacheRenderTextureSize.y),
            VideoHandler::kRenderTextureDepth);
    }
    const engine::Ref<BrPromoPlayer> self(this);
    std::function<void()> onEnd;
    // A looping video gets an empty callback: its end notices must not swap in the image.
    if (!loop) {
        onEnd = [self] {
            if (BrPromoPlayer* player = self.get()) player->OnPlayFinished();
        };
    }
    mVideoHandler = BrPromoManager::I()->PlayVideo(image, location, std::move(onEnd), mRenderTextureCache);
    if (!mVideoHandler) return;
    mVideoHandler->SetVolume(sound ? 1.0f : 0.0f);
    if (mVideoHandler->HasVideo()) {
        ShowSurface(image, true);
        mVideoHandler->PlayVideo(loop);
    } else if (mVideoHandler->HasImage()) {
        ShowSurface(image, true);
        mVideoHandler->ShowImage(false);
    } else {
        return;
    }
    // Reached only when a video or an image was chosen, so an entry without a medium records no
    // impression.
    HandlePromoShown(mVideoHandler->VideoData()->promoUrl, location);
}

void BrPromoPlayer::Stop() {
    ShowSurface(mRawImage.get(), false);
    if (!mVideoHandler) return;
    if (freeWhenClose) {
        mVideoHandler->Close(true, true, true);
        // Close has released this same texture when one was cached; dropping it here makes the
        // next Play build a new one.
        mRenderTextureCache = nullptr;
    } else {
        // The video player and audio source stay on the object, and the next prepared video picks
        // them up again.
        mVideoHandler->Close(false, false, false);
    }
}

void BrPromoPlayer::OnPlayFinished() {
    if (!mVideoHandler || !mVideoHandler->HasImage()) return;
    ShowSurface(mRawImage.get(), true);
    mVideoHandler->ShowImage(false);
}

void BrPromoPlayer::OnClicked() {
    if (!mVideoHandler || !mVideoHandler->VideoData()) return;
    HandlePromoClicked(mVideoHandler->VideoData()->promoUrl, location);
}

void BrPromoPlayer::HandlePromoShown(const std::string& urlData, const std::string& promoLocation) {
    // Only the part after the prefix is passed on: "game:123" reports "123". A "link:" entry
    // records no impression.
    if (urlData.starts_with(kGamePrefix)) {
        CrossPromoteImpresstion(urlData.substr(std::string_view(kGamePrefix).size()), promoLocation);
    }
}

void BrPromoPlayer::HandlePromoClicked(const std::string& urlData, const std::string& promoLocation) {
    if (urlData.starts_with(kGamePrefix)) {
        TrackAndOpenStore(urlData.substr(std::string_view(kGamePrefix).size()), promoLocation);
    } else if (urlData.starts_with(kLinkPrefix)) {
        LinkOpener::OpenWebLink(std::string_view(urlData).substr(std::string_view(kLinkPrefix).size()));
    }
}

void BrPromoPlayer::CrossPromoteImpresstion(const std::string& promotedAppID, const std::string& campaign) {
    engine::Sdk::Current().attribution().RecordCrossPromoteImpression(promotedAppID, campaign, {});
}

// The service answers with the store link on its own thread; the attribution back end opens it on
// the main thread.
void BrPromoPlayer::TrackAndOpenStore(const std::string& promoteAppID, const std::string& campaign) {
    // Called for its effect alone, on the caller's thread, before the answer can enqueue work from
    // the service's thread.
    MainThreadDispatcher::I();
    engine::Sdk::Current().attribution().AttributeAndOpenStore(
        promoteAppID, campaign, {}, [](const std::string& link) {
            MainThreadDispatcher::Enqueue([link] {
                // Looked up when the queued work runs, not when the link arrives, since the
                // receiver may have gone in between.
                if (AttributionAnalytics* receiver = TrackingManager::attributionObject.get())
                    receiver->onOpenStoreLinkGenerated(link);
            });
        });
}

}  // namespace brume
