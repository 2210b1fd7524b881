#pragma once
// The playback of one shown promoted game on a raw image: its downloaded video through the
// holder's video player and audio source (added when missing) into a render texture, or its
// downloaded image. Made shared (std::make_shared): the end-of-video notice reaches it only while
// it lives.
//
//   auto handler = VideoHandler::Create(rawImage, entry, [this] { OnPlayFinished(); }, nullptr);
//   if (handler->HasVideo()) handler->PlayVideo(false);
//   ...
//   handler->Close(true, true, true);

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"
#include "framework/services/promo/PromoData.h"

namespace brume {

class VideoHandler : public std::enable_shared_from_this<VideoHandler> {
public:
    // Depth-buffer bits of the render textures made for videos.
    static constexpr int kRenderTextureDepth = 16;

    // Prepares the entry's video on the holder when it has one; `renderTexture` is used when given,
    // else one of the video's size is made.
    static std::shared_ptr<VideoHandler> Create(engine::RawImage* videoHolder, PromoDataPtr promoData,
                                                std::function<void()> endCallback,
                                                engine::RenderTexturePtr renderTexture);

    void SetVolume(float volume);
    // The entry has a downloaded video (and a usable size) / a downloaded image.
    bool HasVideo() const;
    bool HasImage() const;
    // Plays once the video is prepared.
    void PlayVideo(bool loop);
    // Shows the image: the kept texture, else the file decoded (and kept in the entry with `cache`).
    // A file that is missing or not an image shows nothing.
    void ShowImage(bool cache);
    bool IsPlaying() const;
    // Stops the playback, removes the player, the audio source and the render texture as asked,
    // and forgets the entry.
    void Close(bool freePlayer, bool freeAudio, bool freeRenderTexture);
    void OnLoopPointReached();

    const PromoDataPtr& VideoData() const { return mVideoData; }
    engine::VideoPlayer* videoPlayer() const { return mVideoPlayer.get(); }
    const engine::RenderTexturePtr& renderTexture() const { return mRenderTexture; }

    engine::Color BackgroundColor = engine::Color::black();

private:
    void PrepareVideo();

    PromoDataPtr mVideoData;
    engine::Ref<engine::RawImage> mVideoHolder;
    engine::Ref<engine::VideoPlayer> mVideoPlayer;
    engine::Ref<engine::AudioSource> mAudioSource;
    std::function<void()> mEndCallback;
    engine::RenderTexturePtr mRenderTexture;
};

}  // namespace brume
