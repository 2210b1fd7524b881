#pragma once
// `duel import-tables`: turns the table sheets into the table assets under assets/DataTable, from
// the committed CSV folder or from an online spreadsheet described by a settings file.

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace duel {

struct ImportTablesOptions {
    std::filesystem::path from;    // a folder of <sheet>.csv files
    std::filesystem::path sheets;  // or a settings file naming the spreadsheet (see the .cpp)
    std::filesystem::path out;     // where the table assets go
};

ImportTablesOptions DefaultImportTablesOptions();

int RunImportTables(const ImportTablesOptions& options, std::ostream& out, std::ostream& err);

}  // namespace duel
