#pragma once
// Shows a promoted game on a screen: placed by designers on an object with a raw image and a
// button, it plays a random eligible entry of its location (its video, or else its image) and,
// when tapped, opens the promoted game. A "game:" link records an impression when shown and on a
// tap asks the attribution service to attribute it and open the store; a "link:" link opens its
// address (http or https only) on a tap. With nothing ready for its location the player stays
// hidden.

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/RenderTexture.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace brume {

class VideoHandler;

class BrPromoPlayer : public engine::Behaviour {
public:
    static constexpr const char* kGamePrefix = "game:";
    static constexpr const char* kLinkPrefix = "link:";

    std::string location;
    bool sound = false;
    bool loop = false;
    bool autoPlay = true;
    bool freeWhenClose = false;
    // The size of a render texture kept across plays; none when either value is 0 or less.
    engine::Vector2 cacheRenderTextureSize;

    ENGINE_REFLECT(location, sound, loop, autoPlay, freeWhenClose, cacheRenderTextureSize)

    virtual void Play();
    virtual void Stop();
    // A video that does not loop has ended: its image takes its place.
    virtual void OnPlayFinished();
    virtual void OnClicked();

    void HandlePromoShown(const std::string& urlData, const std::string& promoLocation);
    void HandlePromoClicked(const std::string& urlData, const std::string& promoLocation);
    void CrossPromoteImpresstion(const std::string& promotedAppID, const std::string& campaign);
    void TrackAndOpenStore(const std::string& promoteAppID, const std::string& campaign);

    const std::shared_ptr<VideoHandler>& videoHandler() const { return mVideoHandler; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<VideoHandler> mVideoHandler;
    engine::Ref<engine::RawImage> mRawImage;
    engine::Ref<engine::Button> mLinkButton;
    engine::RenderTexturePtr mRenderTextureCache;
};

}  // namespace brume
