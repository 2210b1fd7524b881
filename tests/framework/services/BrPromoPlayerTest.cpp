// The promo player on a screen: what it shows of a downloaded entry, what it records when shown,
// and what a tap opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/FakeWebBackend.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "framework/services/promo/BrPromoManager.h"
#include "framework/services/promo/BrPromoPlayer.h"
#include "framework/services/promo/VideoHandler.h"
#include "support/framework/PromoTestKit.h"
#include "support/framework/TrackingTestKit.h"

namespace brume {
namespace {

using testsupport::PromoEntry;
using testsupport::PromoList;

// Plays promo entries on a screen object built by hand and checks the result from outside: the
// image's texture, the calls the attribution service recorded and the addresses the device opened.
// Web answers are set before a list is handed to the manager, which downloads it; Player waits for
// that, then builds the image, the button and the player. The player starts only when a test calls
// Play, so its settings can still change until then.
constexpr const char* kVideo = "https://cdn.example.com/promo/clip.mp4";
constexpr const char* kImage = "https://cdn.example.com/promo/poster.png";

// image and button point at the object the latest Player call built, so a test that builds two
// players must finish checking the first before it asks for the second.
class BrPromoPlayerTest : public ::testing::Test {
protected:
    BrPromoPlayerTest() {
        engine::DeviceSettings settings = h.device().settings();
        // One second is 60 frames at the harness's 1/60 s, so ten frames fall inside the clip and
        // seventy lie past its end.
        settings.video.lengthSeconds = 1.0;
        h.device().SetSettings(settings);
        h.fakeWeb().SetAnswer(kVideo, {.body = "video bytes"});
        // The 64 pixel width differs from the video's 320, so a check of the width tells which of
        // the two is on screen.
        h.fakeWeb().SetAnswer(kImage, {.body = testsupport::PngBytes(64, 32)});
        testsupport::MakeTrackingReady(h);
        manager = engine::SceneObject::Create("Promo")->AddComponent<BrPromoManager>();
    }

    // The list downloaded, and a player of the main menu's location (not yet playing).
    BrPromoPlayer* Player(const std::vector<PromoEntry>& entries, bool loop = false) {
        manager->OnReceivePromoData(PromoList(entries));
        // Ten seconds of frames is the limit for the downloads. The check is an EXPECT because
        // gtest's ASSERT macros return without a value and can't stand in a method that returns a
        // pointer.
        EXPECT_TRUE(h.RunUntil([this] { return !manager->IsDownloading(); }, 60 * 10));
        engine::SceneObject* object = engine::SceneObject::Create("CrossPromo");
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 170});
        image = object->AddComponent<engine::RawImage>();
        button = object->AddComponent<engine::Button>();
        auto* player = object->AddComponent<BrPromoPlayer>();
        player->location = "main_menu";
        player->autoPlay = false;
        player->loop = loop;
        return player;
    }
    std::vector<std::string> Calls(const char* method) const {
        std::vector<std::string> out;
        for (const auto& call : engine::Sdk::Current().simulatedAttribution().calls().calls()) {
            if (call.method == method) out.push_back(call.Text());
        }
        return out;
    }
    void Tap() {
        engine::Ui::Tap(*button);
        h.RunFrames(3);
    }

    engine::testkit::Harness h;
    BrPromoManager* manager = nullptr;
    engine::RawImage* image = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(BrPromoPlayerTest, AGameLinkRecordsItsImpressionAndATapOpensItsStoreAndAnAddressOpensOnlyForTheWeb) {
    const struct {
        const char* promoUrl;
        // Doubles as the expectation for the store call: a game link gives one of each, the other
        // entries none.
        bool impression;
        std::vector<std::string> opened;
    } cases[] = {
        {"game:org.other.game",
         true,
         {std::string(engine::SimulatedAttribution::kStoreLinkPrefix) + "org.other.game"}},
        {"link:https://example.com/other-game", false, {"https://example.com/other-game"}},
        {"link:javascript:alert(1)", false, {}},
        {"link:file:///data/save", false, {}},
        {"https://example.com/no-prefix", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.promoUrl);
        // The cases compare whole lists of calls and addresses, so each starts from a relaunch,
        // and the answer, tracking and manager it needs are set up again.
        h.Relaunch();
        h.fakeWeb().SetAnswer(kImage, {.body = testsupport::PngBytes()});
        testsupport::MakeTrackingReady(h);
        manager = engine::SceneObject::Create("Promo")->AddComponent<BrPromoManager>();
        BrPromoPlayer* player = Player({{.imageUrl = kImage, .promoUrl = c.promoUrl}});
        player->Play();
        EXPECT_TRUE(image->enabled());
        EXPECT_EQ(Calls("RecordCrossPromoteImpression").size(), c.impression ? 1u : 0u);
        Tap();
        EXPECT_EQ(Calls("AttributeAndOpenStore").size(), c.impression ? 1u : 0u);
        EXPECT_EQ(h.device().openedUrls(), c.opened);
    }
}

TEST_F(BrPromoPlayerTest, AVideoThatEndsGivesWayToItsImage) {
    BrPromoPlayer* player = Player({{.game_name = "Other Game", .videoUrl = kVideo, .imageUrl = kImage}});
    player->Play();
    ASSERT_TRUE(image->enabled());
    const auto texture = std::dynamic_pointer_cast<engine::RenderTexture>(image->texture());
    ASSERT_NE(texture, nullptr) << "the video is drawn into a render texture of its size";
    EXPECT_EQ(texture->width, 320);
    EXPECT_EQ(texture->height, 180);
    EXPECT_EQ(texture->depth(), 16);
    h.RunFrames(10);
    EXPECT_TRUE(player->videoHandler()->IsPlaying());
    EXPECT_EQ(image->gameObject().GetComponent<engine::AudioSource>()->volume(), 0.0f) << "without sound";

    h.RunFrames(60);
    EXPECT_FALSE(player->videoHandler()->IsPlaying());
    // The texture carries the entry's game name once the downloaded poster has replaced the render
    // texture.
    EXPECT_EQ(image->textureName(), "Other Game");
    EXPECT_EQ(image->texture()->width, 64);
}

TEST_F(BrPromoPlayerTest, ALoopingVideoKeepsPlayingAndNothingReadyLeavesThePlayerHidden) {
    BrPromoPlayer* looping = Player({{.videoUrl = kVideo, .imageUrl = kImage}}, true);
    looping->Play();
    h.RunFrames(60 * 3);
    EXPECT_TRUE(looping->videoHandler()->IsPlaying());
    looping->Stop();
    EXPECT_FALSE(image->enabled());

    // The player's location is main_menu, so an entry for the shop doesn't match and Play creates
    // no video handler.
    BrPromoPlayer* elsewhere = Player({{.location = "shop", .imageUrl = kImage}});
    elsewhere->Play();
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(elsewhere->videoHandler(), nullptr);
}

TEST_F(BrPromoPlayerTest, AKeptRenderTextureIsReusedAndFreeingOnCloseRemovesThePlayback) {
    BrPromoPlayer* player = Player({{.videoUrl = kVideo, .imageUrl = kImage}}, true);
    // This size replaces the video's own 320 by 180: 200.5 lies halfway between 200 and 201 and
    // goes to 200, 99.6 goes to 100.
    player->cacheRenderTextureSize = {200.5f, 99.6f};
    player->freeWhenClose = true;
    player->Play();
    // Holding the texture here keeps it readable after the player has let it go, for the check of
    // released at the end.
    const auto kept = std::dynamic_pointer_cast<engine::RenderTexture>(image->texture());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->width, 200) << "rounded to whole pixels, a half to the even one";
    EXPECT_EQ(kept->height, 100);

    player->Stop();
    h.Tick();
    EXPECT_EQ(image->gameObject().GetComponent<engine::VideoPlayer>(), nullptr);
    EXPECT_EQ(image->gameObject().GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_TRUE(kept->released());
}

}  // namespace
}  // namespace brume
