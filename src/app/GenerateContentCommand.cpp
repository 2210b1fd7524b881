/*
 * Loads the fighter and arena tables from an assets folder, builds the content files from them and
 * the sheets, and writes the files out. Both tables must load with the expected type before
 * building starts. Any standard exception becomes one error line and exit code 1.
 */
#include "app/GenerateContentCommand.h"

#include <ostream>
#include <stdexcept>

#include "content/ContentGenerator.h"
#include "engine/io/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Runtime.h"
#include "game/data/ConfigFighter.h"
#include "game/data/ConfigMap.h"
#include "game/shell/RegisterGameTypes.h"

namespace duel {

// The source folder is fixed at compile time, so the default does not depend on the working
// directory.
GenerateContentOptions DefaultGenerateContentOptions() {
    const std::filesystem::path assets = std::filesystem::path(DUEL_SOURCE_DIR) / "assets";
    return {assets, assets};
}

int RunGenerateContent(const GenerateContentOptions& options, std::ostream& out, std::ostream& err) {
    try {
        engine::Runtime runtime;
        game::RegisterGameTypes();
        engine::Resources& resources = engine::Resources::Current();
        resources.SetRoot(options.assets);
        const engine::LoadResult table = resources.TryLoadAsset("DataTable/ConfigFighter");
        // The cast gives null both for a missing asset and for one of another type; the load's own
        // error text, when there is one, tells them apart.
        const auto* fighters = dynamic_cast<const game::ConfigFighter*>(table.asset.get());
        if (fighters == nullptr) {
            throw std::runtime_error(table.error.empty() ? "DataTable/ConfigFighter is not a fighter table"
                                                         : table.error);
        }
        const engine::LoadResult map = resources.TryLoadAsset("DataTable/ConfigMap");
        const auto* arenas = dynamic_cast<const game::ConfigMap*>(map.asset.get());
        if (arenas == nullptr) {
            throw std::runtime_error(map.error.empty() ? "DataTable/ConfigMap is not an arena table"
                                                       : map.error);
        }
        // The table pointers borrow from the two load results, which stay in scope until the work
        // is done.
        const auto files = content::BuildContent(options.assets / "sheets", *fighters, *arenas);
        const int written = content::WriteContent(files, options.out);
        out << files.size() << " content files built, " << written << " written into " << options.out.string()
            << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "duel generate-content: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace duel
