/*
 * Downloads sheets over HTTP from a local server and checks the rows, the request and the errors
 * that come out. SetUp registers a handler that chooses its CSV or status by the gid parameter,
 * starts the server and points ReadGoogleSheet at it; the tests then go through FillData2,
 * LoadWebClient or SpreadsheetSheetSource. The service address and the timeout are static settings
 * of ReadGoogleSheet, so TearDown puts them back for whatever runs next.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "game/data/ReadGoogleSheet.h"
#include "game/data/SheetSource.h"
#include "support/LocalHttpServer.h"

namespace game {
namespace {

struct PriceRow {
    int id = 0;
    std::string name;
    float price = 0.0f;
    ENGINE_REFLECT(id, name, price)
};

// A spreadsheet service on 127.0.0.1 that answers the export of two sheets of one document and
// remembers the query it was asked.
class SpreadsheetDownloadTest : public testing::Test {
protected:
    // Made of characters that have a meaning in a URL. Sent unescaped, `&gid=9` would arrive as a
    // second gid parameter, which seenGidCount_ would show, and `#` would cut off the rest of the
    // query.
    static constexpr const char* kKey = "doc key/&gid=9?#";

    void SetUp() override {
        server_.routes().Get("/spreadsheet/ccc", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The handler runs on a server thread while the test body reads these fields on
                // its own. The lock ends before the answer is made, so a held request does not
                // keep the mutex.
                std::lock_guard lock(mutex_);
                seenKey_ = req.get_param_value("key");
                seenGid_ = req.get_param_value("gid");
                seenGidCount_ = req.get_param_value_count("gid");
                seenOutput_ = req.get_param_value("output");
            }
            if (req.get_param_value("key") != kKey) {
                res.status = 404;
                res.set_content("no such document", "text/plain");
                return;
            }
            const std::string gid = req.get_param_value("gid");
            if (gid == "0") {
                res.set_content("id,name,price\r\nId,Name,Price\r\n1,Bolt,2.5\r\n2,\"Fire, ice\",10\r\n",
                                "text/csv");
            } else if (gid == "7") {
                res.set_content("id,name,price\nId,Name,Price\n1,Bolt,2.5\n2,Oops,ten\n", "text/csv");
            } else if (gid == "slow") {
                // Keeps the answer back so that the client's short timeout ends the request first.
                server_.HoldUntilReleased();
                res.set_content("id\nId\n1\n", "text/csv");
            } else {
                res.status = 404;
            }
        });
        server_.Start();
        ReadGoogleSheet::SetServiceAddress(server_.Url("/"));
        // Leaves in the capture just what this test logs, which ExpectKeyNeverShown searches.
        engine::Log::ClearCapture();
    }

    void TearDown() override {
        ReadGoogleSheet::SetServiceAddress({});
        ReadGoogleSheet::SetTimeoutSeconds(30.0);
    }

    // The callback fills a local by reference, so this counts on FillData2 calling it before
    // returning. An import error passes through to the test.
    std::vector<PriceRow> Fetch(const std::string& gid) {
        std::vector<PriceRow> rows;
        ReadGoogleSheet::FillData2<PriceRow>(kKey, gid,
                                             [&rows](const std::vector<PriceRow>& got) { rows = got; });
        return rows;
    }

    // Nothing the importer logged or threw may quote the key.
    void ExpectKeyNeverShown(const std::string& message) {
        // "doc" is the start of kKey up to its first character that needs escaping, so this finds
        // the key in raw and in encoded form.
        EXPECT_EQ(message.find("doc"), std::string::npos) << message;
        for (const auto& line : engine::Log::Captured())
            EXPECT_EQ(line.message.find("doc"), std::string::npos);
    }

    std::mutex mutex_;
    std::string seenKey_, seenGid_, seenOutput_;
    size_t seenGidCount_ = 0;
    // Declared last, so it stops before what its handlers write goes.
    testsupport::LocalHttpServer server_;
};

TEST_F(SpreadsheetDownloadTest, FillsRowsFromTheSheetsExport) {
    const auto rows = Fetch("0");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Bolt");
    EXPECT_EQ(rows[0].price, 2.5f);
    EXPECT_EQ(rows[1].name, "Fire, ice");
    EXPECT_EQ(rows[1].price, 10.0f);
    // The key reached the service whole, as one parameter, and added none of its own.
    std::lock_guard lock(mutex_);
    EXPECT_EQ(seenKey_, kKey);
    EXPECT_EQ(seenGid_, "0");
    EXPECT_EQ(seenGidCount_, 1u);
    EXPECT_EQ(seenOutput_, "csv");
}

TEST_F(SpreadsheetDownloadTest, ABadCellNamesItsRowAndColumn) {
    try {
        Fetch("7");
        FAIL() << "the bad cell was accepted";
    } catch (const SheetImportError& error) {
        // Rows count from 1 and include the two heading lines: Bolt is row 3 and Oops, with the
        // bad price, row 4.
        const std::string message = error.what();
        EXPECT_NE(message.find("row 4, column 3 'price': 'ten' is not a number"), std::string::npos)
            << message;
        ExpectKeyNeverShown(message);
    }
}

TEST_F(SpreadsheetDownloadTest, AFailedDownloadIsAnErrorThatDoesNotQuoteTheAddress) {
    const struct {
        std::string gid;
        double timeout;
        std::string expected;
    } cases[] = {
        {"missing", 30.0, "status 404"},
        {"slow", 0.3, "Timeout"},
    };
    // The missing sheet keeps a long timeout so that its 404 is what fails; the slow one gets 0.3
    // s so that the wait is.
    for (const auto& c : cases) {
        ReadGoogleSheet::SetTimeoutSeconds(c.timeout);
        bool called = false;
        try {
            ReadGoogleSheet::LoadWebClient(kKey, c.gid, [&called](const std::string&) { called = true; });
            ADD_FAILURE() << c.gid << " did not fail";
        } catch (const SheetImportError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            ExpectKeyNeverShown(message);
        }
        // A failure is reported by the exception alone; the callback must not also run with an
        // empty or partial text.
        EXPECT_FALSE(called);
    }
}

TEST_F(SpreadsheetDownloadTest, ASheetSourceNamesSheetsByNameOnly) {
    // Broken is a listed name whose gid the server answers with 404, so its error comes from the
    // download; Unlisted below has no gid at all.
    const SpreadsheetSheetSource source(kKey, {{"Prices", "0"}, {"Broken", "missing"}});
    EXPECT_NE(source.Fetch("Prices").find("Fire, ice"), std::string::npos);
    try {
        source.Fetch("Broken");
        FAIL();
    } catch (const SheetImportError& error) {
        // rfind from position 0 tests for a prefix: the error must begin with the sheet's name,
        // not its gid.
        EXPECT_EQ(std::string(error.what()).rfind("sheet Broken: ", 0), 0u) << error.what();
        ExpectKeyNeverShown(error.what());
    }
    EXPECT_THROW(source.Fetch("Unlisted"), SheetImportError);
}

}  // namespace
}  // namespace game
