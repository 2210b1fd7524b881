#pragma once
// Why an import of spreadsheet rows stopped: a sheet that could not be fetched, or a cell that does
// not parse (the message names the sheet, the row and the column).

#include <stdexcept>

namespace game {

class SheetImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
