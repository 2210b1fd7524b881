// The cross-promotion manager against a server on 127.0.0.1: what its download pass fetches and
// when, what a failure costs, what a new list does to a running pass, which files it deletes, and
// which entries it offers.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/CurlWebBackend.h"
#include "engine/device/Web.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/rt/TextHash.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "framework/core/Utility.h"
#include "framework/services/promo/BrPromoManager.h"
#include "support/LocalHttpServer.h"
#include "support/Patience.h"
#include "support/framework/PromoTestKit.h"

namespace brume {
namespace {

using testsupport::PromoEntry;
using testsupport::PromoList;

// Downloads go through the real curl back end to a server on this machine, while the frames are
// run by hand. The server is declared before the harness and so outlives it when the members are
// destroyed in reverse order.
class BrPromoManagerTest : public ::testing::Test {
protected:
    BrPromoManagerTest() {
        server.Answer("/media/clip.mp4", "video bytes", 200, "video/mp4");
        server.Answer("/media/poster.png", testsupport::PngBytes(), 200, "image/png");  // asked with "?v=2"
        server.Answer("/media/other.png", testsupport::PngBytes(), 200, "image/png");
        server.Answer("/media/gone.mp4", "no such video", 404);
        // Announces 4000 bytes, sends 15 and then gives up, so the client sees a transfer that
        // ends before its stated length.
        server.routes().Get("/media/cut.mp4", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(4000, "video/mp4", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;  // the connection drops
                sink.write("the first bytes", 15);
                return true;
            });
        });
        // The request is accepted but left without an answer until the test releases it, which
        // leads the manager into its time-out.
        server.Hold("/media/silent.mp4", "too late", "video/mp4");
        server.Start();
        // Put in place before the manager is created, so that its requests go to curl from the
        // start.
        h.runtime().SetWeb(std::make_unique<engine::Web>(std::make_unique<engine::CurlWebBackend>()));
        manager = engine::SceneObject::Create("Promo")->AddComponent<BrPromoManager>();
        // Short, so that the silent address fails quickly. The test that needs a download to stay
        // open raises it.
        manager->DownloadTimeout = 0.3f;
    }

    std::string Url(const char* path) const { return server.Url(path); }

    // Runs frames until `done` holds; before each frame the network answers what it was asked, so
    // frames never outrun the server.
    bool RunUntil(const std::function<bool()>& done, int frames) {
        // The cast relies on the constructor having installed this type of back end.
        auto& curl = static_cast<engine::CurlWebBackend&>(h.web().backend());
        for (int i = 0; i < frames && !done(); ++i) {
            // Waits for every open request, so a test that holds one back on purpose must not run
            // its frames through here while it is open.
            curl.WaitForAnswers(curl.pendingCount(), testsupport::kPatience);
            h.Tick();
        }
        // Asked once more, so that a condition met by the very last frame still counts.
        return done();
    }
    bool RunPass() {
        // The pass has to be running already: if it is not, the condition holds at once and no
        // frame is run. The limit of 1800 frames is 30 s of game time.
        return RunUntil([this] { return !manager->IsDownloading(); }, 60 * 30);
    }
    // The frame of every request for the address, oldest first.
    std::vector<std::int64_t> Requests(const std::string& url) const {
        std::vector<std::int64_t> frames;
        // The harness gives out its web object through a non-const call alone, hence the cast. The
        // log is just read.
        for (const auto& entry : const_cast<engine::testkit::Harness&>(h).web().requestLog()) {
            if (entry.url == url) frames.push_back(entry.frame);
        }
        return frames;
    }
    // Refers into the current list. Copy what is needed before handing over a new list, which
    // replaces the entries.
    const PromoData& Entry(std::size_t i) const { return *manager->allPromoData()->at(i); }
    std::filesystem::path SaveFolder() const { return Utility::GetSavePath(); }
    std::filesystem::path TempFile() const { return SaveFolder() / BrPromoManager::PromoTempFile; }
    void SetReachability(engine::NetworkReachability reachability) {
        h.device().SetInternetReachability(reachability);
    }

    testsupport::LocalHttpServer server;
    engine::testkit::Harness h;
    BrPromoManager* manager = nullptr;
};

TEST_F(BrPromoManagerTest, MediaAreFetchedOnlyOverALocalAreaNetworkAndSavedUnderTheirHash) {
    SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    manager->OnReceivePromoData(
        PromoList({{.videoUrl = Url("/media/clip.mp4"), .imageUrl = Url("/media/poster.png?v=2")}}));
    // A condition that does not come true simply runs the frames, here 2 s of them.
    RunUntil([] { return false; }, 120);
    EXPECT_TRUE(h.web().requestLog().empty()) << "nothing over mobile data";
    EXPECT_FALSE(manager->IsDataReady("main_menu"));

    // The waiting pass goes on by itself once the network changes; the list is not sent again.
    SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(RunPass());
    EXPECT_EQ(Entry(0).VideoFileDownloaded, BrPromoManager::LocalPath(Url("/media/clip.mp4"), "mp4"));
    // Images are saved with the extension "api", whatever the address ends in.
    EXPECT_EQ(Entry(0).ImageFileDownloaded, BrPromoManager::LocalPath(Url("/media/poster.png?v=2"), "api"));
    EXPECT_EQ(engine::Files::ReadAll(Entry(0).VideoFileDownloaded), "video bytes");
    // The number is joined directly to the folder, so the save path has to end with a separator.
    EXPECT_EQ(Entry(0).VideoFileDownloaded,
              SaveFolder().string() + std::to_string(engine::Fnv1a32("clip")) + ".mp4")
        << "named by the hash of the file's base name";
    EXPECT_TRUE(manager->IsDataReady("main_menu"));
    EXPECT_FALSE(manager->IsDataReady("shop"));
    EXPECT_FALSE(engine::Files::Exists(TempFile()));
}

TEST_F(BrPromoManagerTest, AFailedDownloadWaitsThreeSecondsGoesOnAndLeavesItsMediumWithoutAPath) {
    // Three ways to fail: an error status, a connection that drops halfway and an answer that does
    // not come within the time-out.
    for (const char* path : {"/media/gone.mp4", "/media/cut.mp4", "/media/silent.mp4"}) {
        SCOPED_TRACE(path);
        manager->OnReceivePromoData(
            PromoList({{.videoUrl = Url(path), .imageUrl = Url("/media/other.png")}}));
        ASSERT_TRUE(RunPass());
        EXPECT_EQ(Entry(0).VideoFileDownloaded, "");
        EXPECT_FALSE(engine::Files::Exists(BrPromoManager::LocalPath(Url(path), "mp4")));
        EXPECT_NE(Entry(0).ImageFileDownloaded, "");
        // The other image is requested in each round, so the last entry is the one that belongs to
        // this round.
        const std::int64_t video = Requests(Url(path)).back();
        const std::int64_t image = Requests(Url("/media/other.png")).back();
        EXPECT_GE(image - video, 180) << "3 s of frames after the failure";
        // Four frames on top of the 180 are allowed for noticing the failure and starting the next
        // request.
        EXPECT_LE(image - video, 184);
        EXPECT_FALSE(engine::Files::Exists(TempFile()));
        // A medium on the disk is not requested again. Without this, the next round would compare
        // its video with the image request of this one.
        engine::Files::Delete(Entry(0).ImageFileDownloaded);
    }
}

TEST_F(BrPromoManagerTest, ANewListStopsTheRunningPassAndItsDownloadAndLeavesNoPartialFile) {
    // Long enough for the silent download to be still open when the second list arrives.
    manager->DownloadTimeout = 30.0f;
    manager->OnReceivePromoData(
        PromoList({{.videoUrl = Url("/media/silent.mp4"), .imageUrl = Url("/media/other.png")}}));
    // Runs the harness's own loop, because the fixture's would wait for the answer the server is
    // holding back.
    ASSERT_TRUE(h.RunUntil([this] { return !Requests(Url("/media/silent.mp4")).empty(); }, 10));
    // Makes sure that the request has reached the server and not merely been logged.
    ASSERT_TRUE(server.WaitForHeldRequests(1));
    ASSERT_TRUE(engine::Files::WriteAll(TempFile(), "half a video"))
        << "as a download cut short would leave it";

    manager->OnReceivePromoData(
        PromoList({{.videoUrl = Url("/media/clip.mp4"), .imageUrl = Url("/media/poster.png?v=2")}}));
    // Checked before another frame runs, so the deletion has to happen inside the call that hands
    // over the list.
    EXPECT_FALSE(engine::Files::Exists(TempFile())) << "deleted before the new pass begins";
    ASSERT_TRUE(RunPass());
    // Let go after the new pass is over, to see whether a late answer still does something.
    server.ReleaseHeld();
    // 5 s are longer than the 3 s pause after a failure, so an old pass still alive would have
    // asked for its image by now.
    RunUntil([] { return false; }, 60 * 5);

    EXPECT_NE(Entry(0).VideoFileDownloaded, "");
    EXPECT_FALSE(engine::Files::Exists(TempFile()));
    EXPECT_FALSE(engine::Files::Exists(BrPromoManager::LocalPath(Url("/media/silent.mp4"), "mp4")));
    EXPECT_TRUE(Requests(Url("/media/other.png")).empty()) << "the old pass never went on";
    EXPECT_EQ(Requests(Url("/media/silent.mp4")).size(), 1u);
}

TEST_F(BrPromoManagerTest, MediaNoEntryNamesAreDeletedAtTheEndOfThePassAndOtherFilesAreLeftAlone) {
    manager->OnReceivePromoData(
        PromoList({{.videoUrl = Url("/media/clip.mp4"), .imageUrl = Url("/media/poster.png?v=2")}}));
    ASSERT_TRUE(RunPass());
    // Copied, because the next list replaces the entry these paths are read from.
    const std::string video = Entry(0).VideoFileDownloaded;
    const std::string image = Entry(0).ImageFileDownloaded;
    // These have the extensions of saved media but names that are not numbers alone, which marks
    // them as files of someone else.
    for (const char* other : {"notes.mp4", "12ab.mp4", "save.api"}) {
        ASSERT_TRUE(engine::Files::WriteAll(SaveFolder() / other, "kept"));
    }
    // A number with a media extension looks like a saved medium, and since no entry refers to it,
    // it goes.
    ASSERT_TRUE(engine::Files::WriteAll(SaveFolder() / "99.api", "an old image"));

    manager->OnReceivePromoData(PromoList({{.imageUrl = Url("/media/poster.png?v=2")}}));
    ASSERT_TRUE(RunPass());
    EXPECT_FALSE(engine::Files::Exists(video)) << "the dropped video";
    EXPECT_FALSE(engine::Files::Exists(SaveFolder() / "99.api"));
    EXPECT_TRUE(engine::Files::Exists(image));
    for (const char* other : {"notes.mp4", "12ab.mp4", "save.api"}) {
        EXPECT_TRUE(engine::Files::Exists(SaveFolder() / other)) << other;
    }
    // The one request dates from the first pass; the second finds the file by its name and sets
    // the path from it.
    EXPECT_EQ(Requests(Url("/media/poster.png?v=2")).size(), 1u)
        << "a medium on the disk is not fetched again";
    EXPECT_EQ(Entry(0).ImageFileDownloaded, image);
}

TEST_F(BrPromoManagerTest, AVideoSizeThatIsNotTwoWholeNumbersFromOneTo4096LeavesTheEntryWithoutItsVideo) {
    const struct {
        const char* width;
        const char* height;
        // Whether the video is kept. 4096 and 1 are the limits and both pass; 4097, 0 and a
        // negative number do not, nor does a text with a unit, a leading space or nothing in it.
        bool video;
    } cases[] = {{"4096", "1", true}, {"4097", "180", false}, {"-1", "180", false},  {"12px", "180", false},
                 {"320", "", false},  {"0", "180", false},    {" 320", "180", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        // The check below looks for the warning in both directions, so one left over from the
        // previous case would mislead it.
        engine::Log::ClearCapture();
        manager->OnReceivePromoData(PromoList({{.width = c.width,
                                                .height = c.height,
                                                .videoUrl = Url("/media/clip.mp4"),
                                                .imageUrl = Url("/media/other.png")}}));
        ASSERT_TRUE(RunPass());
        EXPECT_EQ(!Entry(0).VideoFileDownloaded.empty(), c.video);
        // A bad size costs the entry its video and nothing more; the image is still fetched.
        EXPECT_NE(Entry(0).ImageFileDownloaded, "");
        EXPECT_EQ(engine::Log::Contains(engine::LogLevel::Warning, "video size"), !c.video);
        if (!c.video) {
            // The first case did save this file. A later pass has to remove it, as a refused video
            // no longer counts as named by its entry.
            EXPECT_FALSE(engine::Files::Exists(BrPromoManager::LocalPath(Url("/media/clip.mp4"), "mp4")));
        }
    }
}

TEST_F(BrPromoManagerTest, OnlyEntriesAtOrBelowTheStoredStageAreOfferedAndEachIsDrawnAsOften) {
    manager->OnReceivePromoData(PromoList({
        {.game_name = "video and image",
         .videoUrl = Url("/media/clip.mp4"),
         .imageUrl = Url("/media/poster.png?v=2")},
        {.game_name = "image only", .imageUrl = Url("/media/other.png")},
        {.game_name = "later", .max_stage = 1, .imageUrl = Url("/media/other.png")},
        {.game_name = "elsewhere", .location = "shop", .max_stage = 1, .imageUrl = Url("/media/other.png")},
    }));
    ASSERT_TRUE(RunPass());
    // The entry's image has been downloaded, so the stage is what keeps it back.
    EXPECT_FALSE(manager->IsDataReady("shop")) << "a threshold of 1 while no stage is stored";
    EXPECT_EQ(manager->GetPromoDataForLocation("shop"), nullptr);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 400; ++i) drawn[manager->GetPromoDataForLocation("main_menu")->game_name] += 1;
    // Asked with count(), because the index operator would add the name to the map.
    EXPECT_EQ(drawn.count("later"), 0u);
    // With equal chances each entry comes up about 200 times in 400 draws, give or take 10. A
    // limit of 150 is far enough away not to fail by chance, yet an entry with two media drawn
    // twice as often would leave the other near 133.
    EXPECT_GT(drawn["video and image"], 150);
    EXPECT_GT(drawn["image only"], 150);
}

TEST_F(BrPromoManagerTest, AListThatIsNotAListRemovesTheListAndIsNotAnnounced) {
    int announced = 0;
    BrPromoManager::EventOnDataChanged.Add(this, [&] { ++announced; });
    manager->OnReceivePromoData(PromoList({{.imageUrl = Url("/media/other.png")}}));
    ASSERT_TRUE(RunPass());
    ASSERT_TRUE(manager->IsDataReady("main_menu"));
    // An object, an empty text, a list that breaks off and a list whose elements are not entries.
    // The last one still is a list.
    for (const char* text : {R"({"game_name":"x"})", "", "[{", "[1, 2]"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(manager->OnReceivePromoData(text));
        // The result is left unchecked; what matters is that the location has nothing to offer
        // afterwards.
        RunPass();
        EXPECT_FALSE(manager->IsDataReady("main_menu"));
    }
    // The object, the empty text and the broken list are not announced, so of the four texts just
    // "[1, 2]" adds to the count.
    EXPECT_EQ(announced, 1 + 1) << "the first list, and the list of two non-entries";
}

}  // namespace
}  // namespace brume
