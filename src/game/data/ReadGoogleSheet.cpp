#include "game/data/ReadGoogleSheet.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/device/CurlWebBackend.h"
#include "engine/device/Web.h"
#include "engine/scene/StaticReset.h"

namespace game {
namespace {

constexpr double kDefaultTimeoutSeconds = 30.0;

std::string sServiceAddress;
double sTimeoutSeconds = kDefaultTimeoutSeconds;

ENGINE_STATIC_RESET([] {
    sServiceAddress.clear();
    sTimeoutSeconds = kDefaultTimeoutSeconds;
});

// Percent-encodes everything but the unreserved characters, so a key or id can never add query
// parameters or path steps of its own.
std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// What ends an unquoted field: the comma that separates it from the next, or the end of its line.
bool EndsField(char c) { return c == ',' || c == '\r' || c == '\n'; }

// The end of a quoted field starting at `open`: the position of its closing quote, or npos when the
// quote does not open a field. Inside, a doubled quote stands for one quote; without a lone closing
// quote the field ends before the last doubled quote (so `"ab""` is the field `ab`), and a field
// needs at least one character or doubled quote.
size_t ClosingQuote(std::string_view line, size_t open) {
    size_t lastPair = std::string_view::npos;
    size_t i = open + 1;
    while (i < line.size()) {
        if (line[i] != '"') {
            ++i;
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            if (i > open + 1) lastPair = i;
            i += 2;
        } else {
            return i > open + 1 ? i : std::string_view::npos;
        }
    }
    return lastPair;
}

void ReplaceDoubledQuotes(std::string& text) {
    size_t at = 0;
    while ((at = text.find("\"\"", at)) != std::string::npos) {
        text.erase(at, 1);
        ++at;
    }
}

}  // namespace

void ReadGoogleSheet::SetServiceAddress(std::string address) { sServiceAddress = std::move(address); }
const std::string& ReadGoogleSheet::serviceAddress() { return sServiceAddress; }
void ReadGoogleSheet::SetTimeoutSeconds(double seconds) { sTimeoutSeconds = seconds; }
double ReadGoogleSheet::timeoutSeconds() { return sTimeoutSeconds; }

void ReadGoogleSheet::GetTable(std::string_view id, std::string_view gridId,
                               const std::function<void(const SheetRows&)>& callBack) {
    LoadWebClient(id, gridId, [&callBack](const std::string& text) {
        callBack(ReadCsvSheet(text, "downloaded sheet").rows);
    });
}

void ReadGoogleSheet::LoadWebClient(std::string_view id, std::string_view gridId,
                                    const std::function<void(const std::string&)>& callBack) {
    LoadWebClient(ExportAddress(id, gridId), callBack);
}

void ReadGoogleSheet::LoadWebClient(const std::string& url,
                                    const std::function<void(const std::string&)>& callBack) {
    LoadWebClient3(url, callBack);
}

void ReadGoogleSheet::LoadWebClient3(const std::string& url,
                                     const std::function<void(const std::string&)>& callBack) {
    engine::Web web(std::make_unique<engine::CurlWebBackend>());
    const auto started = std::chrono::steady_clock::now();
    auto request = web.Get(url, sTimeoutSeconds);
    int64_t polls = 0;
    while (!request->isDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        web.Poll(++polls, elapsed.count());
    }
    // The address carries the document key, so neither it nor the client's text (which may quote
    // it) goes into the message.
    if (request->failed()) {
        std::string problem = std::string("sheet download failed (") + engine::ToString(request->errorKind());
        if (request->statusCode() != 0) problem += ", status " + std::to_string(request->statusCode());
        throw SheetImportError(problem + ")");
    }
    callBack(request->text());
    engine::Log::Info("Sheet downloaded: " + std::to_string(request->text().size()) + " bytes");
}

std::string ReadGoogleSheet::ExportAddress(std::string_view id, std::string_view gridId) {
    if (sServiceAddress.empty()) throw SheetImportError("no spreadsheet service address is set");
    std::string base = sServiceAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/spreadsheet/ccc?key=" + UrlEncode(id) +
           "&usp=sharing&output=csv&id=KEY&gid=" + UrlEncode(gridId);
}

std::vector<std::string> ReadGoogleSheet::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    size_t pos = 0;
    // A field ends at a comma, which it takes along; a line break ends it without being taken.
    const auto takeComma = [&] {
        if (pos < line.size() && line[pos] == ',') ++pos;
    };
    while (pos < line.size()) {
        const char c = line[pos];
        if (EndsField(c)) {
            fields.emplace_back();
            ++pos;
            continue;
        }
        if (c == '"') {
            // An empty quoted field is empty, not a lone quote.
            if (pos + 1 < line.size() && line[pos + 1] == '"' &&
                (pos + 2 == line.size() || EndsField(line[pos + 2]))) {
                fields.emplace_back();
                pos += 2;
                takeComma();
                continue;
            }
            const size_t close = ClosingQuote(line, pos);
            if (close != std::string_view::npos) {
                fields.emplace_back(line.substr(pos + 1, close - pos - 1));
                pos = close + 1;
                takeComma();
                continue;
            }
        }
        size_t end = pos;
        while (end < line.size() && !EndsField(line[end])) ++end;
        fields.emplace_back(line.substr(pos, end - pos));
        pos = end;
        takeComma();
    }
    return fields;
}

CsvGrid ReadGoogleSheet::SplitCsvGrid(std::string_view csvText) {
    std::vector<std::vector<std::string>> lines;
    size_t start = 0;
    while (true) {
        const size_t end = csvText.find('\n', start);
        lines.push_back(
            SplitCsvLine(csvText.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    size_t width = 0;
    for (const auto& fields : lines) width = std::max(width, fields.size());
    CsvGrid grid(width + 1, std::vector<std::optional<std::string>>(lines.size() + 1));
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = 0; j < lines[i].size(); ++j) {
            std::string cell = lines[i][j];
            ReplaceDoubledQuotes(cell);
            grid[j][i] = std::move(cell);
        }
    }
    return grid;
}

SheetRows ReadGoogleSheet::GridRows(const CsvGrid& grid) {
    SheetRows rows;
    if (grid.empty()) return rows;
    const size_t columns = grid.size() - 1;
    const size_t height = grid[0].size();
    for (size_t r = 0; r + 1 < height; ++r) {
        SheetRow row(columns);
        for (size_t c = 0; c < columns; ++c) row[c] = grid[c][r];
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ReadGoogleSheet::CellProblem(std::string_view sourceName, size_t row, size_t column,
                                         std::string_view name, std::string_view problem) {
    return std::string(sourceName) + ": row " + std::to_string(row) + ", column " +
           std::to_string(column + 1) + " '" + std::string(name) + "': " + std::string(problem);
}

}  // namespace game
