// The purchase service: its product groups, the store's answers reaching the calling screen through
// the main-thread queue, and the store's local prices.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/RecordJson.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"
#include "framework/core/SaveGameManager.h"
#include "framework/services/iap/IAPManager.h"
#include "support/framework/TrackingTestKit.h"

namespace brume {
namespace {

using engine::PurchaseScript;

// Runs purchases against the simulated store and reads the outcome from one list of notes. The
// service under test writes its grants and refreshes there and the callbacks of the screens write
// their answers, with the frame of each grant and answer, so a single comparison covers order and
// timing. A test that needs a special answer queues a script for the store first, then buys, then
// runs frames; scripts are used up in the order of the purchases. Taking the notes empties the
// list, so a check sees what came since the last one.
struct Product {
    std::string name;
    std::string id;
    eProductType type = eProductType::Consumable;
};

std::shared_ptr<FrameworkGlobalConfig> Config(const std::vector<Product>& products) {
    auto catalogue = std::make_shared<IAPPackages>();
    for (const Product& p : products) {
        PackageInfo info;
        info.PackageName = p.name;
        // The id is pasted into the JSON text as it is, so it must hold no quote or backslash.
        EXPECT_TRUE(engine::FromJson(R"({"android": ")" + p.id + R"("})", info.PackageIdentifier));
        info.Type = p.type;
        info.Price = 0.99;
        info.Currency = "USD";
        // Two rewards for every product mean two grant notes for one purchase, gold before badge.
        info.Rewards = {{"gold", 100}, {"badge", 1}};
        catalogue->Data.push_back(info);
    }
    auto config = std::make_shared<FrameworkGlobalConfig>();
    config->_IAPConfig = engine::AssetRef<IAPPackages>(catalogue);
    return config;
}

// A service that writes down every grant, the frame of each, and every refresh.
class RecordingIAP : public IAPManager {
public:
    // The base method is not called, so a grant leaves a note and nothing else.
    void HandleReward(const std::string& rewardName, std::int32_t rewardAmount) override {
        notes->push_back("grant " + rewardName + " " + std::to_string(rewardAmount) + " @" +
                         std::to_string(engine::Time::frameCount()));
    }
    void OnIAPPackRefreshed() override {
        notes->push_back("refresh");
        IAPManager::OnIAPPackRefreshed();
    }
    void ShowLoadingPopup() override { loading = true; }
    void HideLoadingPopup() override { loading = false; }

    // Belongs to the fixture and has to be set before the first grant or refresh, as both write
    // through it.
    std::vector<std::string>* notes = nullptr;
    bool loading = false;
};

// A saved record that counts how often a save reads it.
struct SavedRecord : ISaveData {
    std::string GetData() override {
        ++reads;
        return "{}";
    }
    void SetData(const std::string&) override {}
    void OnAllDataLoaded() override {}
    void RegisterSaveData() override {}
    bool DataChanged() const override { return true; }
    void SetDataChanged(bool) override {}
    int reads = 0;
};

// The first and third ids have four parts and the second has five, so goldsale joins the group of
// gold and noads has its own.
const std::vector<Product> kShop = {
    {"gold", "com.example.duel.gold"},
    {"goldsale", "com.example.duel.gold.sale"},
    {"noads", "com.example.duel.noads", eProductType::NonConsumable},
};

class IAPManagerTest : public ::testing::Test {
protected:
    RecordingIAP* Open(const std::vector<Product>& products = kShop) {
        engine::SceneObject* holder = engine::SceneObject::Create("IAP");
        // The service is added to an inactive holder so that the configuration and the notes are
        // in place before it becomes active.
        holder->SetActive(false);
        auto* service = holder->AddComponent<RecordingIAP>();
        service->_Config = engine::AssetRef<FrameworkGlobalConfig>(Config(products));
        service->notes = &notes;
        holder->SetActive(true);
        h.RunFrames(2);
        return service;
    }
    engine::SimulatedStore& Store() { return engine::Sdk::Current().simulatedStore(); }
    // The callback of a purchase, writing down what it heard.
    IAPManager::CallbackDelegate Heard(const std::string& who) {
        // The name is copied into the callback, since the answer can come frames after Heard has
        // returned. A success in frame 12 reads "shop ok gold @12", a failure "shop failed Card
        // declined @12".
        return [this, who](bool success, const std::string& text) {
            notes.push_back(who + (success ? " ok " : " failed ") + text + " @" +
                            std::to_string(engine::Time::frameCount()));
        };
    }
    std::vector<std::string> Notes() { return std::exchange(notes, {}); }
    std::string At(std::int64_t frame) { return " @" + std::to_string(frame); }

    engine::testkit::Harness h;
    std::vector<std::string> notes;
};

TEST_F(IAPManagerTest, FiveAndFourPartIdsFormGroupsOnlyWhenBothLengthsAreThere) {
    struct Case {
        const char* name;
        std::vector<Product> products;
        std::vector<std::string> groups;
    };
    // With ids of one length each product is its own group, even c.e.d.a.x and c.e.d.a.y, which
    // share four parts. In the mixed case c.e.d.a.sale joins c.e.d.a, whose id is its first four
    // parts.
    const Case cases[] = {
        {"four parts only", {{"a", "c.e.d.a"}, {"b", "c.e.d.b"}}, {"a", "b"}},
        {"five parts only", {{"a", "c.e.d.a.x"}, {"b", "c.e.d.a.y"}}, {"a", "b"}},
        {"mixed", {{"a", "c.e.d.a"}, {"asale", "c.e.d.a.sale"}, {"b", "c.e.d.b"}}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.Relaunch();
        IAPManager* service = Open(c.products);
        std::vector<std::string> groups;
        for (const auto& [name, group] : service->mActivePackages) groups.push_back(name);
        EXPECT_EQ(groups, c.groups);
    }
    // The service of the last case, the mixed one, is still running, so the checks below work on
    // its group of a and asale.
    IAPManager* service = IAPManager::I();
    const ActivePackageInfo* group = service->PackageIdentifierToActivePackage("c.e.d.a.sale");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->CurrentActivePackage()->PackageName, "a");
    EXPECT_EQ(group->mPackageList.size(), 2u);
    // Only the group's current package changes; the group keeps the name a, under which it is
    // found afterwards.
    service->SetActivePackages({"c.e.d.a.sale"});
    EXPECT_EQ(service->mActivePackages.Find("a")->CurrentActivePackage()->PackageName, "asale");
}

TEST_F(IAPManagerTest, ASuccessFromTheStoresThreadGrantsSavesAnswersAndRefreshesOnTheMainThread) {
    RecordingIAP* service = Open();
    SavedRecord record;
    SaveGameManager::I()->RegisterMandatoryData("record", &record);
    service->PurchaseItem("gold", Heard("shop"), "Menu/ShopMenu");
    EXPECT_TRUE(service->loading);
    const std::int64_t start = engine::Time::frameCount();
    // The store answers in frame start+1 and the queue runs it then; the routine waits one frame.
    h.RunFrames(1);
    EXPECT_TRUE(Notes().empty());
    h.RunFrames(2);
    // A purchase in frame start is answered in start + 1 and granted in start + 2. The screen
    // hears of it after both rewards are granted, and the refresh comes last.
    EXPECT_EQ(Notes(),
              (std::vector<std::string>{"grant gold 100" + At(start + 2), "grant badge 1" + At(start + 2),
                                        "shop ok gold" + At(start + 2), "refresh"}));
    EXPECT_FALSE(service->loading);
    EXPECT_EQ(service->LastIAPPack(), "com.example.duel.gold");
    EXPECT_EQ(record.reads, 1) << "the profile is saved with the grant";
}

TEST_F(IAPManagerTest, EachStartedPurchaseHearsOnlyItsOwnResult) {
    RecordingIAP* service = Open();
    // The first purchase takes three frames and the second fails sooner, so the answers arrive in
    // the reverse order of the purchases and each must still find its own callback.
    Store().QueuePurchaseScript({.frames = 3});
    Store().QueuePurchaseScript({.outcome = PurchaseScript::Outcome::Failure, .message = "Card declined"});
    service->PurchaseItem("gold", Heard("first"), "Menu/ShopMenu");
    service->PurchaseItem("noads", Heard("second"), "Popup/RemoveAdsPopup");
    h.RunFrames(5);
    const std::vector<std::string> heard = Notes();
    std::vector<std::string> answers;
    for (const std::string& note : heard) {
        // rfind with position 0 matches only at the start of the note. Cutting at " @" drops the
        // frame, which doesn't matter here.
        if (note.rfind("grant", 0) != 0 && note != "refresh")
            answers.push_back(note.substr(0, note.find(" @")));
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"second failed Card declined", "first ok gold"}));
    EXPECT_EQ(service->WaitingPurchaseCount(), 0u);
}

TEST_F(IAPManagerTest, CancelFailureAndUnknownIdsNeverReachTheScreenAsSuccess) {
    struct Case {
        const char* name;
        PurchaseScript script;
        std::string heard;
    };
    // A cancel has a text of its own, a failure passes on the store's message, and a result under
    // an id the catalogue lacks fails too, although gold was asked for.
    const Case cases[] = {
        {"cancel", {.outcome = PurchaseScript::Outcome::Cancel}, "shop failed Purchase cancelled"},
        {"failure",
         {.outcome = PurchaseScript::Outcome::Failure, .message = "Card declined"},
         "shop failed Card declined"},
        {"an id outside the catalogue",
         {.reportedId = "com.example.other.thing"},
         "shop failed unknow package id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.Relaunch();
        RecordingIAP* service = Open();
        Store().QueuePurchaseScript(c.script);
        service->PurchaseItem("gold", Heard("shop"), "Menu/ShopMenu");
        h.RunFrames(4);
        const std::vector<std::string> heard = Notes();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard[0].substr(0, heard[0].find(" @")), c.heard);
        EXPECT_EQ(heard.size(), 1u) << "nothing granted";
        EXPECT_FALSE(service->loading);
    }
    RecordingIAP* service = IAPManager::I() ? static_cast<RecordingIAP*>(IAPManager::I()) : nullptr;
    ASSERT_NE(service, nullptr);
    const std::size_t purchases = Store().calls().Count("Purchase");
    // No frame runs between this call and the check of the notes: an unknown name is answered
    // inside PurchaseItem itself.
    service->PurchaseItem("nosuchpack", Heard("shop"), "Menu/ShopMenu");
    EXPECT_EQ(Notes(),
              (std::vector<std::string>{"shop failed unknown package" + At(engine::Time::frameCount())}));
    EXPECT_EQ(Store().calls().Count("Purchase"), purchases) << "the store is never asked";
}

TEST_F(IAPManagerTest, APendingPurchaseGrantsNothingUntilTheStoreReleasesIt) {
    RecordingIAP* service = Open();
    Store().QueuePurchaseScript({.outcome = PurchaseScript::Outcome::Pending});
    service->PurchaseItem("noads", Heard("popup"), "Popup/RemoveAdsPopup");
    h.RunFrames(30);
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(service->loading);
    // With the 30 frames before, this makes 10.5 s, just past the overlay's limit.
    h.RunFrames(600);
    EXPECT_FALSE(service->loading) << "the overlay goes by itself 10 s after the purchase";
    EXPECT_TRUE(Notes().empty());
    // The callback outlives the overlay: after the release the notes are two grants, the answer
    // and the refresh, so the answer is at index 2.
    ASSERT_TRUE(Store().ReleasePending("com.example.duel.noads"));
    h.RunFrames(3);
    const std::vector<std::string> heard = Notes();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[2].substr(0, heard[2].find(" @")), "popup ok noads");
}

TEST_F(IAPManagerTest, AResultNoPurchaseWaitsForGrantsAndSavesButAnswersNoScreenAndIsNotReported) {
    engine::testkit::Harness& harness = h;
    TrackingManager::I();
    testsupport::MakeTrackingReady(harness);
    RecordingIAP* service = Open();
    service->PurchaseItem("noads", Heard("popup"), "Popup/RemoveAdsPopup");
    // No purchase of gold is waiting, only the popup's noads, so this result must not be taken for
    // the popup's.
    Store().DeliverUnrequested("com.example.duel.gold");
    h.RunFrames(4);
    std::vector<std::string> answers;
    for (const std::string& note : Notes()) {
        // Both products grant gold, so the first grant belongs to noads and the second to the
        // delivered pack; badge and refresh notes are left out.
        if (note.rfind("popup", 0) == 0 || note.rfind("grant gold", 0) == 0) {
            answers.push_back(note.substr(0, note.find(" @")));
        }
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"grant gold 100", "popup ok noads", "grant gold 100"}));
    int bought = 0;
    for (const auto& event : testsupport::BackendEvents()) bought += event.name == "IAP_BOUGHT";
    EXPECT_EQ(bought, 1) << "only the purchase the popup started is reported";
}

TEST_F(IAPManagerTest, TheStoresLocalPriceReplacesTheShownOneThroughTheQueue) {
    IAPManager* service = Open();
    // The pointer is taken before the prices come in, so the later check shows the package
    // changing in place.
    const PackageInfo* product = service->mActivePackages.Find("gold")->CurrentActivePackage();
    EXPECT_EQ(product->DisplayPrice, "0.99 USD");
    // Dollars end up with the sign in front and no code, euros as amount and code. The id outside
    // the catalogue must not disturb the two known ones.
    Store().ReportPrice("com.example.duel.gold", 4.99, "USD");
    Store().ReportPrice("com.example.duel.noads", 5.49, "EUR");
    Store().ReportPrice("com.example.duel.unknown", 1.0, "EUR");
    h.RunFrames(2);
    EXPECT_EQ(product->DisplayPrice, "$4.99");
    EXPECT_EQ(service->mActivePackages.Find("noads")->CurrentActivePackage()->DisplayPrice, "5.49 EUR");
    EXPECT_EQ(service->PackageIdentifierToPackageInfo("com.example.duel.gold", true)->Price, 0.99)
        << "the configured copy keeps its price";
}

}  // namespace
}  // namespace brume
