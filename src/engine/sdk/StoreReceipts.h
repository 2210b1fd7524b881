#pragma once
// The receipts of the non-consumable products bought in the simulated store, kept in the data
// folder so that a later run restores them: {"receipts": [{"id": "...", "receipt": "..."}]}.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kStoreReceiptsFileName = "store_receipts.json";

struct StoreReceipt {
    std::string id;
    std::string receipt;

    bool operator==(const StoreReceipt&) const = default;
};

// The receipts of the text, or the error naming `fileName`, the path inside it and what was wrong.
struct StoreReceiptsRead {
    std::vector<StoreReceipt> receipts;
    std::optional<std::string> error;
};
StoreReceiptsRead ReadStoreReceipts(std::string_view text, std::string_view fileName);

std::string StoreReceiptsToJson(const std::vector<StoreReceipt>& receipts);

}  // namespace engine
