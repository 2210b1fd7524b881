// The simulated store: every purchase answers by its script on the store's own thread, and the
// receipts of non-consumable products outlive the run in the data folder.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/sdk/Sdk.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"

namespace engine {
namespace {

using testkit::Logged;

// Drives the simulated store through a fixture that turns its notices into text. Open() installs
// the listener and starts the store, Purchase() and the other calls ask for answers, running
// frames lets the answers arrive, and Notes() hands over the lines gathered since it was last
// called. The list is filled from the store's thread and read from the test's, so both sides take
// the mutex. The last two tests follow the receipts file: across a relaunch, and when it is
// damaged before the store starts.
class SimulatedStoreTest : public ::testing::Test {
protected:
    // Looked up through Sdk::Current() on each call and not kept, so that code running after
    // h.Relaunch() talks to the new run's store.
    SimulatedStore& Store() { return Sdk::Current().simulatedStore(); }

    // Initialises the store with one consumable and one non-consumable product, noting every notice
    // with the frame it came in and whether it came on the main thread.
    void Open() {
        StoreListener listener;
        listener.onPurchaseSucceeded = [this](const std::string& id, const std::string& receipt,
                                              bool validated) {
            Note("success " + id + (validated ? " validated" : "") + (receipt.empty() ? " no receipt" : ""));
        };
        listener.onPurchaseFailed = [this](const std::string& id, const std::string& message) {
            Note("failure " + id + ": " + message);
        };
        listener.onProductsRefreshed = [this] { Note("refreshed"); };
        listener.onPriceUpdated = [this](const std::string& id, double price, const std::string& currency) {
            // std::to_string gives six decimals, so 0.99 becomes "0.990000" and four characters
            // leave "0.99". This suits prices below ten; 12.50 would be noted as "12.5".
            Note("price " + id + " " + std::to_string(price).substr(0, 4) + " " + currency);
        };
        // The listener goes in before Initialize because a start can itself bring a success: a
        // non-consumable held from an earlier run is reported without a new purchase.
        Store().SetListener(std::move(listener));
        Store().Initialize({{"gold", true}, {"noads", false}});
    }

    void Note(const std::string& what) {
        const std::lock_guard lock(mutex_);
        // The expected texts carry no thread suffix, so an exact match also proves that the notice
        // did not come on the main thread.
        notes_.push_back(what + (std::this_thread::get_id() == mainThread_ ? " on the main thread" : ""));
    }
    std::vector<std::string> Notes() {
        const std::lock_guard lock(mutex_);
        return std::exchange(notes_, {});
    }

    testkit::Harness h;
    std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::vector<std::string> notes_;
};

TEST_F(SimulatedStoreTest, EveryPurchaseAnswersByItsScriptOnTheStoresThread) {
    Open();
    h.RunFrames(1);
    // Three sources of scripts are set up to show their order: a queued script is used first,
    // whatever the product, then the product's own script, then the default. Two scripts are
    // queued, so only the third purchase of "gold" reaches this failure.
    Store().SetPurchaseScript("gold",
                              {.outcome = PurchaseScript::Outcome::Failure, .message = "Card declined"});
    Store().QueuePurchaseScript({.outcome = PurchaseScript::Outcome::Cancel, .frames = 2});
    Store().QueuePurchaseScript({.reportedId = "elsewhere"});
    Store().Purchase("gold");     // the queued cancel
    Store().Purchase("gold");     // the queued success reporting another id
    Store().Purchase("gold");     // the product's own failure
    Store().Purchase("noads");    // the device settings' default: success
    Store().Purchase("restore");  // reserved: never answered
    Store().ReportPrice("gold", 0.99, "EUR");
    Store().RefreshProducts();
    h.RunFrames(1);
    // The cancel was asked for first but waits two frames, so it is missing here and turns up
    // alone after the second frame. The other answers keep the order of the calls.
    EXPECT_EQ(Notes(), (std::vector<std::string>{
                           "success elsewhere validated",
                           "failure gold: Card declined",
                           "success noads validated",
                           "price gold 0.99 EUR",
                           "refreshed",
                       }));
    h.RunFrames(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"failure gold: Purchase cancelled"}));
    EXPECT_TRUE(Store().IsBought("noads"));
    EXPECT_FALSE(Store().IsBought("gold")) << "a consumable is never held";
}

TEST_F(SimulatedStoreTest, APendingPurchaseAnswersOnlyWhenReleased) {
    Open();
    Store().SetPurchaseScript("noads", {.outcome = PurchaseScript::Outcome::Pending});
    Store().Purchase("noads");
    // Five frames are far more than the single frame a default answer takes, so silence here means
    // waiting and not slowness.
    h.RunFrames(5);
    EXPECT_TRUE(Notes().empty());
    EXPECT_FALSE(Store().IsBought("noads"));
    // Releasing a product with nothing waiting returns false and leaves the pending "noads"
    // purchase as it was.
    EXPECT_FALSE(Store().ReleasePending("gold"));

    ASSERT_TRUE(Store().ReleasePending("noads"));
    // Releasing only lets the answer go; a frame is run before the notice is looked for.
    h.RunFrames(1);
    EXPECT_EQ(Notes().size(), 1u);
    EXPECT_TRUE(Store().IsBought("noads"));
    EXPECT_TRUE(Store().pendingPurchases().empty());
}

TEST_F(SimulatedStoreTest, ANonConsumableBoughtInOneRunIsDeliveredAtTheNextLaunch) {
    Open();
    Store().Purchase("noads");
    Store().Purchase("gold");
    h.RunFrames(2);
    // Drops the notices of the first run. The list belongs to the fixture and survives the
    // relaunch, so they would otherwise mix with those of the second.
    Notes();
    const std::optional<std::string> file = Files::ReadAll(Store().receiptsPath());
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(file->find("\"noads\""), std::string::npos);
    EXPECT_EQ(file->find("\"gold\""), std::string::npos);

    h.Relaunch();
    Open();
    // Ownership is known as soon as the store is initialised, before a frame has run; the success
    // notice is checked after one.
    EXPECT_TRUE(Store().IsBought("noads"));
    h.RunFrames(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"success noads validated"}));
}

TEST_F(SimulatedStoreTest, ADamagedReceiptsFileIsReportedAndNeverOverwritten) {
    // Well-formed JSON whose entry lacks its "receipt" field, so the error names that field's path
    // and not a syntax fault.
    const std::string damaged = R"({"receipts": [{"id": "noads"}]})";
    // Written before Open() so that the damaged file is already there when the store starts.
    ASSERT_TRUE(Files::WriteAll(Store().receiptsPath(), damaged));
    Open();
    EXPECT_TRUE(Logged(LogLevel::Error, "/receipts/0/receipt: expected a text"));

    Store().Purchase("noads");
    h.RunFrames(2);
    EXPECT_EQ(Notes().size(), 1u) << "the purchase itself still completes";
    EXPECT_TRUE(Store().IsBought("noads"));
    // The purchase above would normally add "noads" to this file. The text must still be equal to
    // what was written, so the damaged content stays available.
    EXPECT_EQ(Files::ReadAll(Store().receiptsPath()), damaged);
    for (const LogLine& line : Log::Captured()) {
        EXPECT_EQ(line.message.find("simulated:"), std::string::npos)
            << "no receipt in the log: " << line.message;
    }
}

}  // namespace
}  // namespace engine
