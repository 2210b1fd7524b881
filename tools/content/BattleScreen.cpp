/*
 * Turns the battle screen's sheet into the JSON tree of its screen template. ReadBattleScreenSheet
 * checks the sheet and fills a BattleScreenSheet, and BattleScreenTemplate lays that out as
 * widgets, calling Panel twice and Banner for each banner. The components find their widgets by
 * full path strings starting at the root name, so a widget's name, its place in the tree and the
 * paths that mention it have to change together.
 */
#include "content/BattleScreen.h"

#include "content/ContentText.h"
#include "content/ScreenWidgets.h"
#include "content/SheetReader.h"

namespace content {
namespace {

using engine::Json;

constexpr const char* kRoot = "BattleMenu";
constexpr int kMaxSegments = 8;
constexpr float kMaxSeconds = 60.0f;

// The banners and the fade share this range, 0 to 60 seconds; zero is accepted.
float Seconds(SheetReader& r, const Json& value) { return r.Number(value, 0.0f, kMaxSeconds); }

Json FilledBar(const std::string& name, float x, float w, float h, Json color) {
    return Widget(name, x, 0, w, h,
                  {{"Image", {{"type", 3}, {"color", std::move(color)}, {"raycastTarget", false}}}});
}

// One fighter's panel; the opponent's is the player's mirrored, from the other top corner. Positions
// inside the panel are from its centre, with x towards the screen's middle on both sides.
Json Panel(const BattleScreenSheet& sheet, const std::string& name, bool mirrored) {
    // Built for a panel that hangs under BattleMenu/Holder. Adding the panel anywhere else would
    // leave the BattleInfo paths below pointing at nothing.
    const std::string path = std::string(kRoot) + "/Holder/" + name;
    const float side = mirrored ? -1.0f : 1.0f;
    const float w = sheet.panelSize.x;
    const float h = sheet.panelSize.y;
    // The avatar is a square, and the bars take the width it leaves less a gap of 20. With the
    // default 760 by 210 panel the avatar is 168 wide, barW is 572 and barX is 94, so the player's
    // bars run from -192 to 380, the panel's inner edge.
    const float avatar = h * 0.8f;
    const float barX = side * (avatar * 0.5f + 10.0f);
    const float barW = w - avatar - 20.0f;

    Json segments = Json::array();
    Json energy = Widget("Energy", barX, -h * 0.3f, barW, h * 0.12f, Json::object());
    // The reader keeps segments at 1 or more, so this never divides by zero for a sheet read from
    // disk.
    const float segmentW = barW / static_cast<float>(sheet.segments);
    for (int k = 0; k < sheet.segments; ++k) {
        // Multiplying by side makes Segment1 the one next to the avatar in both panels. With barW
        // 572 and 3 segments the player's centres are about -190.7, 0 and 190.7, and the
        // opponent's are the same numbers in reverse order.
        const float x = side * (-barW * 0.5f + segmentW * (static_cast<float>(k) + 0.5f));
        const std::string segment = "Segment" + std::to_string(k + 1);
        // Drawing each segment 6 narrower than its share leaves a gap of 6 between neighbours.
        AddChild(energy, FilledBar(segment, x, segmentW - 6.0f, h * 0.12f, Vec(0.2f, 0.6f, 1.0f)));
        // The path list follows the segment numbers, so CurrentMP counts outwards from the avatar
        // in either panel.
        segments.push_back(path + "/Energy/" + segment);
    }

    Json health = Widget("Health", barX, 0, barW, h * 0.2f, {{"Image", {{"color", Vec(0.1f, 0.1f, 0.1f)}}}});
    // The bars in Health cover the same rectangle and differ only in name and colour. BattleInfo
    // tells them apart by path alone.
    AddChild(health, FilledBar("DelayHP", 0, barW, h * 0.2f, Vec(0.9f, 0.2f, 0.1f)));
    AddChild(health, FilledBar("CurrentHP", 0, barW, h * 0.2f, Vec(0.2f, 0.9f, 0.3f)));
    AddChild(health, FilledBar("WhiteHP", 0, barW, h * 0.2f, Vec(1, 1, 1)));

    // The combo counter sits below the panel; the battle screen hands it to the other panel.
    Json combo = Widget("ComboArea", 0, -h, w * 0.5f, h * 0.6f, {{"CanvasGroup", {{"alpha", 0}}}});
    AddChild(combo, Text("ComboText", 0, 0, w * 0.5f, h * 0.6f, 90, ""));

    // The anchor is the top left corner for the player and the top right for the opponent. The x
    // margin changes sign with it, so the default 40 becomes -40 on the right, while the y margin
    // is negated for both because y grows upwards.
    const Json corner = mirrored ? Vec(1, 1) : Vec(0, 1);
    Json panel = Widget(name, side * sheet.panelMargin.x, -sheet.panelMargin.y, w, h,
                        {{"BattleInfo",
                          {{"AvatarImg", path + "/Avatar"},
                           {"FighterName", path + "/FighterName"},
                           {"CurrentHP", path + "/Health/CurrentHP"},
                           {"WhiteHP", path + "/Health/WhiteHP"},
                           {"DelayHP", path + "/Health/DelayHP"},
                           {"PercentValueHp", path + "/PercentHP"},
                           {"CurrentMP", segments},
                           {"AreaTotalHits", path + "/ComboArea"},
                           {"TotalHitText", path + "/ComboArea/ComboText"}}}},
                        corner);
    // Placed on the opposite side from the bars and flush with the panel's outer edge: with the
    // default size the player's avatar is centred at -296 and spans -380 to -212, 20 short of the
    // bars.
    AddChild(panel, Widget("Avatar", -side * (w * 0.5f - avatar * 0.5f), 0, avatar, avatar,
                           {{"Image", {{"raycastTarget", false}}}}));
    AddChild(panel, Text("FighterName", barX, h * 0.3f, barW, h * 0.2f, 44, ""));
    AddChild(panel, std::move(health));
    AddChild(panel, Text("PercentHP", barX, h * 0.3f, barW, h * 0.2f, 36, "100%"));
    AddChild(panel, std::move(energy));
    AddChild(panel, std::move(combo));
    return panel;
}

// Shown by the battle screen; tells it when its animation has run.
Json Banner(const std::string& name, float seconds) {
    Json banner =
        Widget(name, 0, 0, 1200, 360,
               {{"Image", {{"raycastTarget", false}}}, {"BannerAnim", {{"duration", Num(seconds)}}}});
    // Inactive in the template, so a banner shows nothing until it is switched on.
    banner["active"] = false;
    return banner;
}

}  // namespace

BattleScreenSheet ReadBattleScreenSheet(const std::string& path, const std::string& file) {
    const Json root = ReadSheetFile(path, file);
    SheetReader r(file);
    // Each object's permitted keys are listed before its members are read, so a new key needs an
    // entry in this list as well as a Member call.
    r.Object(root, {"panel", "banners", "fade"});
    // Starts from the defaults in the struct; a field whose callback does not run keeps its
    // default.
    BattleScreenSheet sheet;
    Member(r, root, "panel", [&](const Json& panel) {
        r.Object(panel, {"size", "margin", "segments"});
        Member(r, panel, "size", [&](const Json& v) { sheet.panelSize = r.Vector2(v, 10.0f, 4000.0f); });
        Member(r, panel, "margin", [&](const Json& v) { sheet.panelMargin = r.Vector2(v, 0.0f, 4000.0f); });
        Member(r, panel, "segments", [&](const Json& v) { sheet.segments = r.Integer(v, 1, kMaxSegments); });
    });
    Member(r, root, "banners", [&](const Json& banners) {
        r.Object(banners, {"READY", "FIGHT", "KO"});
        Member(r, banners, "READY", [&](const Json& v) { sheet.ready = Seconds(r, v); });
        Member(r, banners, "FIGHT", [&](const Json& v) { sheet.fight = Seconds(r, v); });
        Member(r, banners, "KO", [&](const Json& v) { sheet.ko = Seconds(r, v); });
    });
    Member(r, root, "fade", [&](const Json& fade) {
        r.Object(fade, {"duration", "ease"});
        Member(r, fade, "duration", [&](const Json& v) { sheet.fadeDuration = Seconds(r, v); });
        Member(r, fade, "ease", [&](const Json& v) { sheet.fadeEase = ReadEase(r, v); });
    });
    return sheet;
}

Json BattleScreenTemplate(const BattleScreenSheet& sheet) {
    const std::string holder = std::string(kRoot) + "/Holder";
    Json screen = {{"type", "Template"}, {"name", kRoot}};
    // The banner paths hang from the root and the other paths from Holder, matching where the
    // widgets are added below. The ease is stored as the enum's integer value, so renumbering
    // engine::Ease would change the generated file.
    screen["components"] = {{"RectTransform", Stretched()},
                            {"BattleMenu",
                             {{"_UILayer", 1},
                              {"Holder", holder},
                              {"PauseButton", holder + "/PauseButton"},
                              {"AreaP1", holder + "/AreaP1"},
                              {"AreaP2", holder + "/AreaP2"},
                              {"READY_Anim", std::string(kRoot) + "/READY"},
                              {"FIGHT_Anim", std::string(kRoot) + "/FIGHT"},
                              {"KO_Anim", std::string(kRoot) + "/KO"},
                              {"X2DamgeObj", holder + "/X2Damge"},
                              {"valueCanvasGroup",
                               {{"V2End", Vec(1, 0)},
                                {"Duration", Num(sheet.fadeDuration)},
                                {"ease", static_cast<int>(sheet.fadeEase)}}}}}};

    // The display fades out at the knock-out while the KO banner shows, so the banners stand
    // outside it.
    Json display = {{"name", "Holder"},
                    {"components", {{"RectTransform", Stretched()}, {"CanvasGroup", {{"alpha", 0}}}}}};
    AddChild(display, Panel(sheet, "AreaP1", false));
    AddChild(display, Panel(sheet, "AreaP2", true));
    AddChild(display, Widget("PauseButton", 0, -sheet.panelMargin.y, 140, 140,
                             {{"Image", Json::object()}, {"Button", Json::object()}}, Vec(0.5f, 1)));
    // Sits 160 below the pause button's position, which clears the button's height of 140, and
    // moves with the same top margin.
    Json badge = Widget("X2Damge", 0, -sheet.panelMargin.y - 160, 220, 120,
                        {{"Image", {{"raycastTarget", false}}}}, Vec(0.5f, 1));
    badge["active"] = false;
    AddChild(display, std::move(badge));
    AddChild(screen, std::move(display));
    AddChild(screen, Banner("READY", sheet.ready));
    AddChild(screen, Banner("FIGHT", sheet.fight));
    AddChild(screen, Banner("KO", sheet.ko));
    return screen;
}

}  // namespace content
