/*
 * Reads the layout numbers of the tournament screen from a sheet and builds the screen from them
 * as a JSON tree of widgets. Components refer to other widgets by full path from the root, so the
 * builders of cells, bracket halves and the reward area receive their path and write it into
 * fields while adding the children it names. A widget's name therefore occurs in both the tree and
 * a path, and the two must change together. TournamentScreenTemplate joins two mirrored halves,
 * the champion's cell, the reward and the buttons under one holder.
 */
#include "content/TournamentScreen.h"

#include "content/ContentText.h"
#include "content/ScreenWidgets.h"
#include "content/SheetReader.h"

namespace content {
namespace {

using engine::Json;

// The template's name and also the first part of each widget path, so the two cannot drift apart.
constexpr const char* kRoot = "TournamentMenu";
// Cells of one half by round. Two halves of four make eight starting fighters, and the single cell
// of the last round is that half's finalist.
constexpr int kCellsPerRound[] = {4, 2, 1};
constexpr int kMaxStars = 10;
constexpr int kMaxLeaves = 8;
constexpr float kMaxSpan = 4000.0f;

// Raycasts are off unless asked for, so decoration does not catch touches meant for the buttons.
Json Picture(const std::string& name, float x, float y, float w, float h, bool touched = false) {
    return Widget(name, x, y, w, h, {{"Image", {{"raycastTarget", touched}}}});
}

// Takes the widget by value and returns the changed copy, so it can wrap a builder call inside
// AddChild.
Json Hidden(Json widget) {
    widget["active"] = false;
    return widget;
}

// The size is fixed and the caption is a child widget. Without an anchor a null Json is handed on
// to Widget.
Json Button(const std::string& name, float x, float y, const std::string& caption, Json anchor = Json()) {
    Json button = Widget(name, x, y, 260, 110, {{"Image", Json::object()}, {"Button", Json::object()}},
                         std::move(anchor));
    AddChild(button, Text("Text", 0, 0, 240, 100, 40, caption));
    return button;
}

// One fighter cell at `path`. `lineSide` points its bracket line towards the next round (0 for the
// champion, which has none).
Json Cell(const TournamentScreenSheet& sheet, const std::string& name, const std::string& path, float x,
          float y, float lineSide) {
    const float w = sheet.cellSize.x;
    const float h = sheet.cellSize.y;
    Json stars = Json::array();
    Json lines = Json::array();
    // These paths must match the names given to the children below. AreaLineWin, LineNormal and
    // IconStar are added later, because they depend on `lineSide` and the star count.
    Json fields = {{"OutGlowFrame", path + "/OutGlowFrame"},
                   {"BG", path + "/BG"},
                   {"Avatar", path + "/Avatar"},
                   {"IconTick", path + "/IconTick"},
                   {"Frame", path + "/Frame"},
                   {"NameFighterBG", path + "/NameFighterBG"},
                   {"NameFighterText", path + "/NameFighterBG/NameFighterText"},
                   {"DmgText", path + "/DmgText"},
                   {"QuestionText", path + "/QuestionText"},
                   {"IconDmg", path + "/IconDmg"}};
    Json cell = Widget(name, x, y, w, h, Json::object());
    if (lineSide != 0.0f) {
        // The line is centred 0.6 widths out and is 0.4 wide. For a cell 100 wide it runs from 40
        // to 80, so its first 10 units overlap the cell, whose edge is at 50.
        AddChild(cell, Picture("LineNormal", lineSide * w * 0.6f, 0, w * 0.4f, 8));
        lines.push_back(path + "/LineNormal");
        // The winning line lies over the normal one inside a group with alpha 0, so it starts
        // invisible and can be shown through that one value.
        Json win =
            Widget("AreaLineWin", lineSide * w * 0.6f, 0, w * 0.4f, 8, {{"CanvasGroup", {{"alpha", 0}}}});
        AddChild(win, Picture("Line", 0, 0, w * 0.4f, 8));
        AddChild(cell, std::move(win));
        fields["AreaLineWin"] = path + "/AreaLineWin";
    }
    // Reaches 12 units past the cell on each side, and its colour starts fully transparent.
    AddChild(cell, Widget("OutGlowFrame", 0, 0, w + 24, h + 24,
                          {{"Image", {{"color", Json::array({1, 1, 1, 0})}, {"raycastTarget", false}}}}));
    AddChild(cell, Picture("BG", 0, 0, w, h));
    // Both sides are taken from the width, which keeps the avatar square whatever the cell's
    // height.
    AddChild(cell, Picture("Avatar", 0, h * 0.1f, w * 0.8f, w * 0.8f));
    AddChild(cell, Picture("Frame", 0, 0, w, h));
    Json label = Picture("NameFighterBG", 0, -h * 0.32f, w, h * 0.18f);
    AddChild(label, Text("NameFighterText", 0, 0, w, h * 0.18f, 24, ""));
    AddChild(cell, std::move(label));
    AddChild(cell, Picture("IconDmg", -w * 0.3f, -h * 0.45f, h * 0.12f, h * 0.12f));
    AddChild(cell, Text("DmgText", w * 0.1f, -h * 0.45f, w * 0.6f, h * 0.12f, 20, ""));
    // The stars share the cell's width equally; the sheet reader guarantees at least one, so the
    // division is valid. A width of 200 with 4 stars gives 50 each, centred at -75, -25, 25 and
    // 75.
    const float starW = w / static_cast<float>(sheet.stars);
    for (int k = 0; k < sheet.stars; ++k) {
        const std::string star = "IconStar" + std::to_string(k + 1);
        const float sx = -w * 0.5f + starW * (static_cast<float>(k) + 0.5f);
        AddChild(cell, Picture(star, sx, h * 0.45f, starW, starW));
        stars.push_back(path + "/" + star);
    }
    AddChild(cell, Text("QuestionText", 0, h * 0.1f, w, h * 0.5f, 80, "?"));
    // Covers the same area as the avatar and starts inactive.
    AddChild(cell, Hidden(Picture("IconTick", 0, h * 0.1f, w * 0.8f, w * 0.8f)));
    fields["LineNormal"] = std::move(lines);
    fields["IconStar"] = std::move(stars);
    // Attached last, since the line and star paths are gathered while the children are built.
    cell["components"]["TournamentFighterItem"] = std::move(fields);
    return cell;
}

// One half of the bracket; `side` is -1 on the left and 1 on the right.
Json Side(const TournamentScreenSheet& sheet, const std::string& name, const std::string& parent,
          float side) {
    const std::string path = parent + "/" + name;
    Json half = Widget(name, 0, 0, 0, 0, Json::object());
    // Replaces the rectangle made from the zero size above. The rounds are stretched the same way,
    // so cell positions in different rounds share one origin.
    half["components"]["RectTransform"] = Stretched();
    Json matches = Json::array();
    float gap = sheet.rowGap;
    for (int r = 0; r < 3; ++r) {
        const std::string round = "Round" + std::to_string(r);
        const std::string roundPath = path + "/" + round;
        Json match = Widget(round, 0, 0, 0, 0, Json::object());
        match["components"]["RectTransform"] = Stretched();
        Json cells = Json::array();
        const int count = kCellsPerRound[r];
        for (int k = 0; k < count; ++k) {
            const std::string cell = "Cell" + std::to_string(k);
            // Rows are centred on zero and the gap doubles each round, which puts a cell midway
            // between the two that feed it. With a rowGap of 100 the heights are 150, 50, -50,
            // -150, then 100 and -100, then 0.
            const float y = gap * (static_cast<float>(count - 1) * 0.5f - static_cast<float>(k));
            // A side's x mirrors the left's; the line points at the middle.
            AddChild(match, Cell(sheet, cell, roundPath + "/" + cell, -side * sheet.columns[r], y, -side));
            cells.push_back(roundPath + "/" + cell);
        }
        // The paths run from top to bottom, and the rounds below from first to last, so list
        // positions follow the bracket.
        match["components"]["TournamentMatchItem"] = {{"FighterItem", std::move(cells)}};
        AddChild(half, std::move(match));
        matches.push_back(roundPath);
        gap *= 2.0f;
    }
    half["components"]["TournamentBoardSide"] = {{"VSFighterItem", std::move(matches)}};
    return half;
}

// `path` must be the place where the caller hangs this area, as the fields are built from it.
Json RewardArea(const std::string& path) {
    Json area = Widget("AreaReward", 0, -360, 280, 160,
                       {{"RewardItems",
                         {{"AreaIcon", path + "/AreaIcon"},
                          {"IconReward", path + "/AreaIcon/IconReward"},
                          {"AmountBG", path + "/AmountBG"},
                          {"RewardText", path + "/AmountBG/RewardText"}}}});
    Json icon = Widget("AreaIcon", -60, 0, 120, 120, Json::object());
    AddChild(icon, Picture("IconReward", 0, 0, 110, 110));
    AddChild(area, std::move(icon));
    Json amount = Picture("AmountBG", 70, 0, 150, 70);
    AddChild(amount, Text("RewardText", 0, 0, 140, 60, 40, "0"));
    AddChild(area, std::move(amount));
    return area;
}

}  // namespace

TournamentScreenSheet ReadTournamentScreenSheet(const std::string& path, const std::string& file) {
    const Json root = ReadSheetFile(path, file);
    SheetReader r(file);
    r.Object(root, {"cell", "columns", "rowGap", "leaves"});
    TournamentScreenSheet sheet;
    {
        // The braces end each step before the next member is entered. The last member needs none,
        // because the function ends with it.
        auto at = r.Enter("cell");
        const Json& cell = r.Object(root["cell"], {"size", "stars"});
        {
            auto size = r.Enter("size");
            sheet.cellSize = r.Vector2(cell["size"], 10.0f, kMaxSpan);
        }
        auto stars = r.Enter("stars");
        // Zero is refused because Cell divides the width by this count.
        sheet.stars = r.Integer(cell["stars"], 1, kMaxStars);
    }
    {
        auto at = r.Enter("columns");
        const Json& columns = r.Array(root["columns"], 3);
        for (std::size_t i = 0; i < 3; ++i) {
            auto column = r.Enter(i);
            // Negative values are allowed because a column is the x of the left half: -700 puts
            // the left cells at -700 and the right ones at 700.
            sheet.columns[i] = r.Number(columns[i], -kMaxSpan, kMaxSpan);
        }
    }
    {
        auto at = r.Enter("rowGap");
        sheet.rowGap = r.Number(root["rowGap"], 0.0f, kMaxSpan);
    }
    auto at = r.Enter("leaves");
    sheet.leaves = r.Integer(root["leaves"], 0, kMaxLeaves);
    return sheet;
}

Json TournamentScreenTemplate(const TournamentScreenSheet& sheet) {
    const std::string holder = std::string(kRoot) + "/Holder";
    const std::string content = holder + "/ContentCanvas";
    Json leaves = Json::array();
    // Paths are written before the widgets exist, so the names added below have to agree with
    // them. The "Leaf" list follows once the leaves are made.
    Json menu = {{"_UILayer", 1},
                 {"BG", holder + "/BG"},
                 {"Holder", holder},
                 {"ContentCanvas", content},
                 {"topBar", holder + "/TopBar"},
                 {"AreaLeft", content + "/AreaLeft"},
                 {"AreaRight", content + "/AreaRight"},
                 {"FighterItemVictory", content + "/FighterItemVictory"},
                 {"AreaReward", holder + "/BGRewardTournament/AreaReward"},
                 {"BackButton", holder + "/BackButton"},
                 {"ResetButton", holder + "/ResetButton"},
                 {"FightButton", holder + "/FightButton"},
                 {"AreaEventNoel", holder + "/AreaEventNoel"},
                 {"BGRewardTournament", holder + "/BGRewardTournament"},
                 {"TournamentImg", content + "/TournamentImg"},
                 {"FrameReward", holder + "/BGRewardTournament/FrameReward"}};
    Json screen = {{"type", "Template"}, {"name", kRoot}};

    // The holder starts with alpha 0, so the screen's contents stay invisible until that is
    // raised.
    Json panel = {{"name", "Holder"},
                  {"components", {{"RectTransform", Stretched()}, {"CanvasGroup", {{"alpha", 0}}}}}};
    // The one picture here that takes raycasts. Its zero size does not matter, as the rectangle is
    // replaced by a stretched one.
    Json background = Picture("BG", 0, 0, 0, 0, true);
    background["components"]["RectTransform"] = Stretched();
    AddChild(panel, std::move(background));
    AddChild(panel, Hidden(Picture("AreaEventNoel", 0, 0, 1920, 1080)));
    for (int k = 0; k < sheet.leaves; ++k) {
        const std::string leaf = "Leaf" + std::to_string(k + 1);
        // Leaves alternate between left and right, and each pair sits 60 further in: -820, 820,
        // -760, 760. The integer division k / 2 gives both of a pair the same step, and the limit
        // of 8 leaves ends at 640.
        const float x = (k % 2 == 0 ? -1.0f : 1.0f) * (820.0f - 60.0f * static_cast<float>(k / 2));
        AddChild(panel, Hidden(Picture(leaf, x, 460, 200, 140)));
        leaves.push_back(holder + "/" + leaf);
    }
    menu["Leaf"] = std::move(leaves);
    AddChild(panel, Text("TitleText", 0, 470, 800, 90, 60, "Tournament"));
    // The anchor (1, 1) is the top right corner, so negative offsets move the bar inwards.
    AddChild(panel, Widget("TopBar", -40, -20, 420, 100, {{"TopBar", Json::object()}}, Vec(1, 1)));

    Json bracket = {{"name", "ContentCanvas"},
                    {"components", {{"RectTransform", Stretched()}, {"CanvasGroup", Json::object()}}}};
    AddChild(bracket, Side(sheet, "AreaLeft", content, -1.0f));
    AddChild(bracket, Side(sheet, "AreaRight", content, 1.0f));
    AddChild(bracket, Picture("TournamentImg", 0, 260, 200, 200));
    // A line side of 0 leaves out both bracket lines, so this cell has an empty LineNormal list
    // and no AreaLineWin.
    AddChild(bracket, Cell(sheet, "FighterItemVictory", content + "/FighterItemVictory", 0, 40, 0.0f));
    AddChild(panel, std::move(bracket));

    Json prize = Picture("BGRewardTournament", 0, -360, 360, 200);
    AddChild(prize, Picture("FrameReward", 0, 0, 360, 200));
    AddChild(prize, RewardArea(holder + "/BGRewardTournament/AreaReward"));
    // RewardArea places itself at y -360, but its parent is already there, so the position is
    // reset to avoid applying it twice. This must directly follow the AddChild, because back() is
    // the child added last.
    prize["children"].back()["transform"]["position"] = Vec(0, 0, 0);
    AddChild(panel, std::move(prize));
    AddChild(panel, Button("BackButton", 40, -20, "Back", Vec(0, 1)));
    AddChild(panel, Button("ResetButton", -320, -440, "Reset"));
    AddChild(panel, Button("FightButton", 320, -440, "Fight"));

    // The menu is moved in at the end, after its leaf paths have been added.
    screen["components"] = {{"RectTransform", Stretched()}, {"TournamentMenu", std::move(menu)}};
    AddChild(screen, std::move(panel));
    return screen;
}

}  // namespace content
