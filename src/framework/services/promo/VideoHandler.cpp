/*
 * Connects a promoted entry's local files to a raw image. Create prepares a video at once when
 * there is a holder and a usable video, while an image is read only when ShowImage asks for it.
 * The video player draws into a render texture that the raw image displays, and its end notice is
 * passed to the callback given to Create. Close ends the handler's use: it drops the entry, the
 * holder and the callback whatever its flags say.
 */
#include "framework/services/promo/VideoHandler.h"

#include "engine/io/Files.h"
#include "engine/render/ImageConversion.h"
#include "engine/scene/SceneObject.h"
#include "framework/services/promo/BrPromoManager.h"

namespace brume {

std::shared_ptr<VideoHandler> VideoHandler::Create(engine::RawImage* videoHolder, PromoDataPtr promoData,
                                                   std::function<void()> endCallback,
                                                   engine::RenderTexturePtr renderTexture) {
    auto handler = std::make_shared<VideoHandler>();
    handler->mVideoData = std::move(promoData);
    handler->mVideoHolder = videoHolder;
    handler->mEndCallback = std::move(endCallback);
    handler->mRenderTexture = std::move(renderTexture);
    // Runs after make_shared has given the handler an owner, because PrepareVideo takes a weak
    // pointer to it. Without a holder or video no player is set, and PlayVideo then does nothing.
    if (videoHolder != nullptr && handler->HasVideo()) handler->PrepareVideo();
    return handler;
}

void VideoHandler::PrepareVideo() {
    engine::RawImage* holder = mVideoHolder.get();
    engine::SceneObject& object = holder->gameObject();
    engine::VideoPlayer* player = object.GetComponent<engine::VideoPlayer>();
    if (player == nullptr) player = object.AddComponent<engine::VideoPlayer>();
    mVideoPlayer = player;
    const std::weak_ptr<VideoHandler> self = weak_from_this();
    // Registered under this handler's address so that Close can remove exactly this listener from
    // a player that may be kept for later use.
    player->loopPointReached.Add(this, [self](engine::VideoPlayer&) {
        if (const std::shared_ptr<VideoHandler> handler = self.lock()) handler->OnLoopPointReached();
    });
    engine::AudioSource* audio = object.GetComponent<engine::AudioSource>();
    if (audio == nullptr) audio = object.AddComponent<engine::AudioSource>();
    mAudioSource = audio;

    player->SetUrl("file://" + mVideoData->VideoFileDownloaded);
    player->SetAudioOutputMode(engine::VideoPlayer::AudioOutputMode::AudioSource);
    player->SetTargetAudioSource(0, audio);
    player->Prepare();
    if (!mRenderTexture) {
        // The size has a value here because Create requires HasVideo first. Texts "640" and "360"
        // give a 640 x 360 texture.
        const auto [width, height] = *mVideoData->VideoSize();
        mRenderTexture = std::make_shared<engine::RenderTexture>(width, height, kRenderTextureDepth);
    }
    player->SetTargetTexture(mRenderTexture);
    holder->SetTexture(mRenderTexture);
}

void VideoHandler::SetVolume(float volume) {
    if (engine::AudioSource* audio = mAudioSource.get()) audio->SetVolume(volume);
}

bool VideoHandler::HasVideo() const {
    // A downloaded file is not enough: with a width of "720p" or "5000" VideoSize is empty, so the
    // entry counts as having no video and a caller can fall back to its image.
    return mVideoData && !mVideoData->VideoFileDownloaded.empty() && mVideoData->VideoSize().has_value();
}

bool VideoHandler::HasImage() const { return mVideoData && !mVideoData->ImageFileDownloaded.empty(); }

void VideoHandler::PlayVideo(bool loop) {
    if (!mVideoPlayer) return;
    BrPromoManager* manager = BrPromoManager::I();
    // The routine runs on the manager, not on the holder's object.
    manager->StartCoroutine(manager->CRPlayVideo(mVideoPlayer, loop));
}

void VideoHandler::ShowImage(bool cache) {
    engine::RawImage* holder = mVideoHolder.get();
    if (holder == nullptr || !mVideoData) return;
    std::shared_ptr<engine::Texture> image = mVideoData->mCacheTexture;
    if (!image) {
        const std::optional<std::string> bytes = engine::Files::ReadAll(mVideoData->ImageFileDownloaded);
        if (bytes) image = engine::ImageConversion::LoadImage(*bytes, mVideoData->game_name);
        // An unreadable or undecodable file leaves the holder's present texture in place.
        if (!image) return;
        // Kept in the shared entry, not in the handler, so later handlers of the same entry skip
        // reading and decoding.
        if (cache) mVideoData->mCacheTexture = image;
    }
    holder->SetTexture(std::move(image));
}

bool VideoHandler::IsPlaying() const {
    const engine::VideoPlayer* player = mVideoPlayer.get();
    return player != nullptr && player->isPlaying();
}

void VideoHandler::Close(bool freePlayer, bool freeAudio, bool freeRenderTexture) {
    if (engine::VideoPlayer* player = mVideoPlayer.get()) {
        player->Stop();
        // Needed even when the player stays: a later handler may use it, and its end notices must
        // not reach this one.
        player->loopPointReached.Remove(this);
        if (freePlayer) engine::SceneObject::Destroy(player);
    }
    if (engine::AudioSource* audio = mAudioSource.get()) {
        audio->Stop();
        if (freeAudio) engine::SceneObject::Destroy(audio);
    }
    if (freeRenderTexture && mRenderTexture) {
        // Releases the texture for everyone who shares it, including a caller that passed it to
        // Create, so that caller must drop its own pointer too.
        mRenderTexture->Release();
        mRenderTexture = nullptr;
    }
    mVideoData = nullptr;
    mVideoHolder = nullptr;
    mEndCallback = nullptr;
}

void VideoHandler::OnLoopPointReached() {
    if (mEndCallback) mEndCallback();
}

}  // namespace brume
