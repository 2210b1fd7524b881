#pragma once
// `duel generate-content`: builds the fighters' repeated content (templates, models, animator
// controllers, materials, battle assets) from the fighter sheets and the fighter table of an assets
// folder, and writes it into an assets folder (the same one by default).

#include <filesystem>
#include <iosfwd>

namespace duel {

struct GenerateContentOptions {
    std::filesystem::path assets;  // where the sheets (sheets/) and the fighter table are read
    std::filesystem::path out;     // where the files are written
};

GenerateContentOptions DefaultGenerateContentOptions();

int RunGenerateContent(const GenerateContentOptions& options, std::ostream& out, std::ostream& err);

}  // namespace duel
