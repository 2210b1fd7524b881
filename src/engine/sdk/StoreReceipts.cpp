/*
 * Converts stored receipts between JSON text and a list, in both directions. Reading is all or
 * nothing: the first fault found ends it through Damaged, whose result carries an error and an
 * empty list, so entries already read are dropped. The writer emits the shape that the reader
 * checks for.
 */
#include "engine/sdk/StoreReceipts.h"

#include "engine/io/Json.h"

namespace engine {
namespace {

StoreReceiptsRead Damaged(std::string_view fileName, const std::string& what) {
    return {{}, std::string(fileName) + ": " + what};
}

}  // namespace

StoreReceiptsRead ReadStoreReceipts(std::string_view text, std::string_view fileName) {
    const std::optional<Json> root = ParseJson(text);
    if (!root) return Damaged(fileName, "not valid JSON");
    if (!root->is_object()) return Damaged(fileName, "expected a JSON object");
    const auto list = root->find("receipts");
    if (list == root->end() || !list->is_array()) return Damaged(fileName, "/receipts: expected a list");

    StoreReceiptsRead read;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string at = "/receipts/" + std::to_string(i);
        if (!entry.is_object()) return Damaged(fileName, at + ": expected an object");
        const auto id = entry.find("id");
        const auto receipt = entry.find("receipt");
        // The string test must precede the get, which needs a string value. An empty id is refused
        // here, while an empty receipt passes the next check.
        if (id == entry.end() || !id->is_string() || id->get<std::string>().empty()) {
            return Damaged(fileName, at + "/id: expected a store id");
        }
        if (receipt == entry.end() || !receipt->is_string()) {
            return Damaged(fileName, at + "/receipt: expected a text");
        }
        read.receipts.push_back({id->get<std::string>(), receipt->get<std::string>()});
    }
    return read;
}

// An empty list still gives a "receipts" array, which reads back as no receipts and no error.
std::string StoreReceiptsToJson(const std::vector<StoreReceipt>& receipts) {
    Json list = Json::array();
    for (const StoreReceipt& r : receipts) list.push_back(Json{{"id", r.id}, {"receipt", r.receipt}});
    return Json{{"receipts", list}}.dump(2) + "\n";
}

}  // namespace engine
