/*
 * Reads the dice board's sheet and builds the JSON template of its screen: a ring of reward cells
 * in four sides, a lap bar with a milestone template, the roll buttons and the die.
 * ReadDiceBoardScreenSheet checks ranges and fills the sheet struct, and DiceBoardScreenTemplate
 * assembles the tree from the helpers. The screen's component refers to widgets by full path, so
 * names used in the helpers reappear as strings in the path lists and must be kept equal.
 */
#include "content/DiceBoardScreen.h"

#include <array>

#include "content/ContentText.h"
#include "content/ScreenWidgets.h"
#include "content/SheetReader.h"
#include "engine/tween/Tween.h"

namespace content {
namespace {

using engine::Json;

constexpr const char* kRoot = "DiceEventMenu";
constexpr int kMaxCells = 40;
constexpr float kMaxSeconds = 10.0f;
constexpr float kMaxPixels = 4000.0f;

// Turns a path below the screen into a full one: "Holder/Board" becomes
// "DiceEventMenu/Holder/Board".
std::string At(const std::string& path) { return std::string(kRoot) + "/" + path; }

Json Picture(const std::string& name, float x, float y, float w, float h, Json image = Json::object()) {
    // Set after the caller's image settings are taken in, so it overrides any raycastTarget passed
    // in and keeps the rest, such as the lap bar's fill type.
    image["raycastTarget"] = false;
    return Widget(name, x, y, w, h, {{"Image", std::move(image)}});
}

Json Press(const std::string& name, float x, float y, float w, float h) {
    // Leaves raycastTarget out of the image, where Picture turns it off; a clickable widget should
    // be made with this helper and not with Picture.
    return Widget(name, x, y, w, h, {{"Image", Json::object()}, {"Button", Json::object()}});
}

// Takes the object by value and hands it back, so it can wrap a widget while it is being passed to
// AddChild.
Json Hidden(Json object) {
    object["active"] = false;
    return object;
}

// A ring cell, its side's template: the reward icon and amount, or the fighter's portrait.
Json CellTemplate(const DiceBoardScreenSheet& sheet, const std::string& path) {
    const float w = sheet.cell.x;
    const float h = sheet.cell.y;
    // The path must be the one the caller attaches the cell under, because the component's
    // references, including the one to the cell itself, are built from it.
    Json cell = Widget("Cell", 0, 0, w, h,
                       {{"DiceRewardItem",
                         {{"thisRectTrans", path},
                          {"BG", path + "/BG"},
                          {"RewardIcon", path + "/RewardIcon"},
                          {"AreaCharacter", path + "/AreaCharacter"},
                          {"Avatar", path + "/AreaCharacter/Avatar"},
                          {"AmountText", path + "/AmountText"}}}});
    AddChild(cell, Picture("BG", 0, 0, w, h));
    AddChild(cell, Picture("RewardIcon", 0, h * 0.1f, w * 0.6f, h * 0.6f));
    // The portrait starts hidden, so an untouched copy of the cell shows a reward.
    Json area = Hidden(Widget("AreaCharacter", 0, 0, w, h, Json::object()));
    AddChild(area, Picture("Avatar", 0, 0, w * 0.8f, h * 0.8f));
    AddChild(cell, std::move(area));
    AddChild(cell, Text("AmountText", 0, -h * 0.3f, w, h * 0.3f, 32, "0"));
    return cell;
}

// Places one side of the ring by the centre of its first cell. The index must be 0 to 3, as the
// array lookup does not check it.
Json Side(const DiceBoardScreenSheet& sheet, int index) {
    const float w = sheet.cell.x;
    const float h = sheet.cell.y;
    // Centres of the ring's top left cell. For 4 by 3 cells of 100 by 100, left is -200 and top is
    // 150.
    const float left = -static_cast<float>(sheet.x) * w * 0.5f;
    const float top = static_cast<float>(sheet.y) * h * 0.5f;
    struct Place {
        float x, y;
        bool vertical;
    };
    // In order: top, right, bottom, left. With the same numbers the first cells are at (-200,
    // 150), (200, 150), (-100, -150) and (-200, 50). The last two start one cell in from the left
    // column and the top row, so that with x cells to the right or y cells down per side no corner
    // is used twice.
    const std::array<Place, 4> places = {
        Place{left, top, false}, Place{left + static_cast<float>(sheet.x) * w, top, true},
        Place{left + w, top - static_cast<float>(sheet.y) * h, false}, Place{left, top - h, true}};
    const Place& p = places[static_cast<std::size_t>(index)];
    const std::string name = "Side" + std::to_string(index);
    const std::string path = At("Holder/Board/" + name);
    // The side is only one cell in size; its component gets the cell template and the direction,
    // and no count of cells.
    Json side =
        Widget(name, p.x, p.y, w, h,
               {{"RowDiceRewardItem", {{"DiceRewardItemPrefab", path + "/Cell"}, {"Vertical", p.vertical}}}});
    AddChild(side, CellTemplate(sheet, path + "/Cell"));
    return side;
}

Json Board(const DiceBoardScreenSheet& sheet) {
    const float w = sheet.cell.x;
    const float h = sheet.cell.y;
    // One cell more than the counts each way, because positions are cell centres: 4 by 3 cells of
    // 100 span centres from -200 to 200, which takes a width of 500 once the half cells at both
    // ends are included.
    Json board = Widget("Board", 0, 0, static_cast<float>(sheet.x + 1) * w,
                        static_cast<float>(sheet.y + 1) * h, Json::object());
    for (int side = 0; side < 4; ++side) AddChild(board, Side(sheet, side));
    // Centred 0.6 of a cell above the centre of Side0's first cell, so it follows the ring when
    // the counts or the cell size change.
    AddChild(board, Picture("IconFlagOnBoard", -static_cast<float>(sheet.x) * w * 0.5f,
                            static_cast<float>(sheet.y) * h * 0.5f + h * 0.6f, w * 0.5f, h * 0.5f));
    AddChild(board, Picture("DiceOnBoard", 0, 0, w * 1.2f, h * 1.2f));
    AddChild(board, Widget("TopLayerBoard", 0, 0, 0, 0, Json::object()));
    // The token waits on the board until the screen puts it on its cell.
    Json token = Widget("Token", 0, 0, w * 0.6f, h * 0.6f, Json::object());
    // The shadow is a child of the token and not of HolderChess, so moving HolderChess lifts the
    // piece while the shadow stays where it is.
    AddChild(token, Picture("ShadowChess", 0, -h * 0.25f, w * 0.5f, h * 0.15f));
    Json holder = Widget("HolderChess", 0, 0, w * 0.6f, h * 0.6f, Json::object());
    AddChild(holder, Picture("IconChess", 0, 0, w * 0.6f, h * 0.6f));
    AddChild(token, std::move(holder));
    AddChild(board, std::move(token));
    return board;
}

// The milestone cell template, placed along the bar by its lap count.
Json Milestone(const DiceBoardScreenSheet& sheet) {
    const std::string path = At("Holder/ProgressBar/HookIndex");
    // A square of 0.8 of the cell's width; everything in the milestone scales from it, so the
    // cell's height has no effect here.
    const float size = sheet.cell.x * 0.8f;
    Json hook = Widget("HookIndex", 0, 0, size, size,
                       {{"InfoRewardProgress",
                         {{"ClaimButton", path + "/ClaimButton"},
                          {"HookAmountText", path + "/HookAmountText"},
                          {"GlowOutLine", path + "/GlowOutLine"},
                          {"BG", path + "/BG"},
                          {"Glow", path + "/Glow"},
                          {"RewardIcon", path + "/RewardIcon"},
                          {"AreaCharacter", path + "/AreaCharacter"},
                          {"Avatar", path + "/AreaCharacter/Avatar"},
                          {"EffectSelect", path + "/EffectSelect"},
                          {"AmountBG", path + "/AmountBG"},
                          {"Frame", path + "/Frame"},
                          {"AmountText", path + "/AmountBG/AmountText"}}}});
    // The two glows are larger than the cell, 1.2 and 1.4 times its size, so they reach past its
    // edges when shown. They come before BG among the children.
    AddChild(hook, Hidden(Picture("GlowOutLine", 0, 0, size * 1.2f, size * 1.2f)));
    AddChild(hook, Hidden(Picture("Glow", 0, 0, size * 1.4f, size * 1.4f)));
    AddChild(hook, Picture("BG", 0, 0, size, size));
    AddChild(hook, Picture("RewardIcon", 0, 0, size * 0.6f, size * 0.6f));
    Json area = Hidden(Widget("AreaCharacter", 0, 0, size, size, Json::object()));
    AddChild(area, Picture("Avatar", 0, 0, size * 0.8f, size * 0.8f));
    AddChild(hook, std::move(area));
    // The amount's text is a child of its background, so hiding AmountBG hides both, and the
    // text's path has to go through AmountBG.
    Json amount = Picture("AmountBG", 0, -size * 0.4f, size, size * 0.3f);
    AddChild(amount, Text("AmountText", 0, 0, size, size * 0.3f, 28, "0"));
    AddChild(hook, std::move(amount));
    AddChild(hook, Picture("Frame", 0, 0, size, size));
    AddChild(hook, Hidden(Widget("EffectSelect", 0, 0, size, size, Json::object())));
    // Centred one full size to the left, outside the cell, beside the bar's milestone.
    AddChild(hook, Text("HookAmountText", -size, 0, size * 0.6f, size * 0.4f, 30, "0"));
    // Covers the whole cell and is added last, after the pictures it shares that area with.
    AddChild(hook, Press("ClaimButton", 0, 0, size, size));
    return hook;
}

Json LapBar(const DiceBoardScreenSheet& sheet) {
    // Filled upwards (vertical fill from the bottom).
    const Json fill = {{"type", 3}};
    // This picture is also the parent of the white bar and the milestone template, so their
    // positions count from the bar's centre and their paths run through ProgressBar.
    Json bar = Picture("ProgressBar", -720, 0, 60, sheet.barHeight, fill);
    AddChild(bar, Picture("ProgressBarWhite", 0, 0, 60, sheet.barHeight, fill));
    // The entire template is hidden, separately from the parts that Milestone hides inside it;
    // activating the cell does not reveal those.
    AddChild(bar, Hidden(Milestone(sheet)));
    return bar;
}

// The gold bar, laid out as the shared widget is.
Json GoldBar() {
    const std::string path = At("Holder/TopBar");
    Json bar = Widget("TopBar", 0, -60, 420, 100,
                      {{"TopBar",
                        {{"SoftCurrencyIcon", path + "/Icon"},
                         {"SoftCurrencyText", path + "/Amount"},
                         {"PlusButton", path + "/PlusButton"}}}},
                      Vec(0.5f, 1));
    AddChild(bar, Picture("Icon", -160, 0, 80, 80));
    Json amount = Text("Amount", 0, 0, 220, 70, 40, "0");
    // Written into the finished widget, since the Text call above passes no alignment.
    amount["components"]["Label"]["alignment"] = 4;
    AddChild(bar, std::move(amount));
    AddChild(bar, Press("PlusButton", 170, 0, 80, 80));
    return bar;
}

Json RollButtons() {
    Json buttons = Widget("Rolls", 600, -300, 400, 300, Json::object());
    // The two roll buttons are 120 high and centred at 80 and -80, which leaves 40 between them.
    Json free = Press("ShakeDiceFreeButton", 0, 80, 360, 120);
    AddChild(free, Text("ShakeDiceFreeText", 100, 0, 100, 80, 44, "1"));
    // Its top edge, at -90 plus 30, meets the button's lower edge at -60, so the text hangs
    // directly below the button. It starts hidden, as does the icon after it.
    AddChild(free, Hidden(Text("DurationAddFreeText", 0, -90, 360, 60, 32, "")));
    AddChild(free, Hidden(Picture("IconFreeAds", -120, 0, 70, 70)));
    AddChild(buttons, std::move(free));
    Json gold = Press("ShakeDiceGoldButton", 0, -80, 360, 120);
    AddChild(gold, Text("ShakeDiceGoldText", 100, 0, 100, 80, 44, "1"));
    AddChild(buttons, std::move(gold));
    return buttons;
}

// The die the board rolls: hidden by its own creation step until the board opens.
Json Die() {
    // Built by hand and not through Widget, so the die gets only the component named here. Its
    // valueShake settings are filled in by DiceBoardScreenTemplate.
    Json die = {{"name", "Die"}, {"components", {{"ShakeDice", Json::object()}}}};
    die["components"]["ShakeDice"]["Dice"] = At("Holder/Die/Cube");
    AddChild(die, {{"name", "Cube"}, {"components", {{"Rigidbody3D", {{"useGravity", false}}}}}});
    return die;
}

Json DiePreset(const DiceBoardScreenSheet& sheet) {
    // The cast drops any fraction, so a force of 12.7 is stored as 12. The ease is fixed here and
    // cannot be set from the sheet.
    return {{"IntEnd", static_cast<int>(sheet.dieForce)},
            {"Duration", Num(sheet.dieSeconds)},
            {"FloatEnd", Num(sheet.dieStrength)},
            {"ease", static_cast<int>(engine::Ease::OutQuad)},
            {"Delay", Num(sheet.dieDelay)}};
}

}  // namespace

DiceBoardScreenSheet ReadDiceBoardScreenSheet(const std::string& path, const std::string& file) {
    const Json root = ReadSheetFile(path, file);
    SheetReader r(file);
    r.Object(root, {"board", "bar", "token", "die"});
    DiceBoardScreenSheet sheet;
    Member(r, root, "board", [&](const Json& board) {
        r.Object(board, {"cells", "cell"});
        Member(r, board, "cells", [&](const Json& v) {
            // The counts are read as a float pair, because that is how the reader returns two
            // numbers. The range check comes first, so the casts below stay between 1 and 40.
            const engine::Vector2 cells = r.Vector2(v, 1.0f, static_cast<float>(kMaxCells));
            sheet.x = static_cast<int>(cells.x);
            sheet.y = static_cast<int>(cells.y);
            // Converting back and comparing finds fractions: 4.5 becomes 4, which is not equal to
            // 4.5, so the sheet is refused.
            if (static_cast<float>(sheet.x) != cells.x || static_cast<float>(sheet.y) != cells.y)
                r.Fail("the cell counts must be whole numbers");
        });
        Member(r, board, "cell", [&](const Json& v) { sheet.cell = r.Vector2(v, 10.0f, kMaxPixels); });
    });
    Member(r, root, "bar", [&](const Json& bar) {
        r.Object(bar, {"height", "seconds", "ease", "flash"});
        Member(r, bar, "height", [&](const Json& v) { sheet.barHeight = r.Number(v, 10.0f, kMaxPixels); });
        Member(r, bar, "seconds", [&](const Json& v) { sheet.barSeconds = r.Number(v, 0.0f, kMaxSeconds); });
        Member(r, bar, "ease", [&](const Json& v) { sheet.barEase = ReadEase(r, v); });
        Member(r, bar, "flash", [&](const Json& v) { sheet.flash = r.Number(v, 0.0f, 1.0f); });
    });
    Member(r, root, "token", [&](const Json& token) {
        r.Object(token, {"hop", "seconds", "shadow"});
        Member(r, token, "hop", [&](const Json& v) { sheet.hop = r.Number(v, 0.0f, kMaxPixels); });
        // Unlike the other times in this sheet, a hop may not take zero seconds; the least is
        // 0.01.
        Member(r, token, "seconds",
               [&](const Json& v) { sheet.hopSeconds = r.Number(v, 0.01f, kMaxSeconds); });
        Member(r, token, "shadow", [&](const Json& v) { sheet.shadow = r.Number(v, 0.0f, 10.0f); });
    });
    Member(r, root, "die", [&](const Json& die) {
        r.Object(die, {"force", "seconds", "strength", "delay"});
        // The upper limit also keeps the value well inside the range of int, which DiePreset casts
        // it to.
        Member(r, die, "force", [&](const Json& v) { sheet.dieForce = r.Number(v, 0.0f, 100000.0f); });
        Member(r, die, "seconds", [&](const Json& v) { sheet.dieSeconds = r.Number(v, 0.0f, kMaxSeconds); });
        Member(r, die, "strength", [&](const Json& v) { sheet.dieStrength = r.Number(v, 0.0f, 360.0f); });
        Member(r, die, "delay", [&](const Json& v) { sheet.dieDelay = r.Number(v, 0.0f, kMaxSeconds); });
    });
    return sheet;
}

Json DiceBoardScreenTemplate(const DiceBoardScreenSheet& sheet) {
    // The names repeat those Side makes from its index, in the same order, so AreaRow's entry 0 is
    // the top side and the rest follow clockwise.
    Json sides = Json::array();
    for (int side = 0; side < 4; ++side) sides.push_back(At("Holder/Board/Side" + std::to_string(side)));
    Json screen = {{"type", "Template"}, {"name", kRoot}};
    // Sheet values that the layout does not use, such as the bar's timing and the token's hop,
    // reach the screen only through the two value entries here. The hop height loses its fraction
    // in the cast to int, and the V2End offset follows the cell's height.
    screen["components"] = {
        {"RectTransform", Stretched()},
        {"DiceEventMenu",
         {{"_UILayer", 1},
          {"BG", At("BG")},
          {"Holder", At("Holder")},
          {"topBar", At("Holder/TopBar")},
          {"BackButton", At("Holder/BackButton")},
          {"ProgressBarImg", At("Holder/ProgressBar")},
          {"ProgressBarImgWhite", At("Holder/ProgressBar/ProgressBarWhite")},
          {"AmountProgressText", At("Holder/AmountProgressText")},
          {"HookIndexPrefab", At("Holder/ProgressBar/HookIndex")},
          {"IconFlagOnBoard", At("Holder/Board/IconFlagOnBoard")},
          {"TopLayerBoard", At("Holder/Board/TopLayerBoard")},
          {"DiceOnBoard", At("Holder/Board/DiceOnBoard")},
          {"AreaRow", sides},
          {"TransChessObj", At("Holder/Board/Token")},
          {"HolderChess", At("Holder/Board/Token/HolderChess")},
          {"ShadowChess", At("Holder/Board/Token/ShadowChess")},
          {"IconChess", At("Holder/Board/Token/HolderChess/IconChess")},
          {"ShakeDiceFreeButton", At("Holder/Rolls/ShakeDiceFreeButton")},
          {"DurationAddFreeText", At("Holder/Rolls/ShakeDiceFreeButton/DurationAddFreeText")},
          {"ShakeDiceFreeText", At("Holder/Rolls/ShakeDiceFreeButton/ShakeDiceFreeText")},
          {"IconFreeAds", At("Holder/Rolls/ShakeDiceFreeButton/IconFreeAds")},
          {"ShakeDiceGoldButton", At("Holder/Rolls/ShakeDiceGoldButton")},
          {"ShakeDiceGoldText", At("Holder/Rolls/ShakeDiceGoldButton/ShakeDiceGoldText")},
          {"valueFillAmountProgress",
           {{"FloatEnd", Num(sheet.flash)},
            {"Duration", Num(sheet.barSeconds)},
            {"ease", static_cast<int>(sheet.barEase)}}},
          {"valueChessObj",
           {{"V2End", Vec(0, sheet.cell.y * 0.25f)},
            {"IntEnd", static_cast<int>(sheet.hop)},
            {"FloatEnd", Num(sheet.shadow)},
            {"Duration", Num(sheet.hopSeconds)},
            {"ease", static_cast<int>(engine::Ease::OutQuad)},
            {"loopType", static_cast<int>(engine::LoopType::Yoyo)},
            {"TimePlay", 2}}},
          {"CheatFlagButton", At("Holder/Cheats/CheatFlagButton")},
          {"CheatFreeShakeButton", At("Holder/Cheats/CheatFreeShakeButton")}}}};

    AddChild(screen, Widget("BG", 0, 0, 0, 0, {{"Image", {{"raycastTarget", false}}}}));
    // BG is created with no size and then given a stretched rectangle in place of the one Widget
    // made. Index 0 is right only while BG is the first child added to the screen.
    screen["children"][0]["components"]["RectTransform"] = Stretched();
    Json holder = {{"name", "Holder"},
                   {"components", {{"RectTransform", Stretched()}, {"CanvasGroup", {{"alpha", 0}}}}}};
    AddChild(holder, GoldBar());
    AddChild(holder, Press("BackButton", -760, 440, 120, 120));
    AddChild(holder, LapBar(sheet));
    // Follows the top of the bar: with a height of 600 the bar ends at 300 and this text is
    // centred at 350, which leaves 20 between them.
    AddChild(holder, Text("AmountProgressText", -720, sheet.barHeight * 0.5f + 50, 160, 60, 40, "0"));
    AddChild(holder, Board(sheet));
    AddChild(holder, RollButtons());
    Json cheats = Widget("Cheats", 0, -480, 400, 100, Json::object());
    AddChild(cheats, Press("CheatFlagButton", -100, 0, 180, 80));
    AddChild(cheats, Press("CheatFreeShakeButton", 100, 0, 180, 80));
    AddChild(holder, std::move(cheats));
    Json die = Die();
    // Has to be set before the die is moved into the holder, since the local object is given up
    // there.
    die["components"]["ShakeDice"]["valueShake"] = DiePreset(sheet);
    AddChild(holder, std::move(die));
    AddChild(screen, std::move(holder));
    return screen;
}

}  // namespace content
