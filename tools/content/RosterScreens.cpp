/*
 * Reads the roster screens' sheet and turns it into two JSON screen templates, one for skins and
 * one for fusion. Each builder creates its widgets and, alongside, the path strings by which the
 * screen's component finds them, so the two have to stay in step. Both screens share the fighter
 * cards, the statistics panel and the pair of model views. Widgets are values moved into their
 * parents, so a widget is completed before it is added, and the finished holder goes into the
 * screen last.
 */
#include "content/RosterScreens.h"

#include "content/ContentText.h"
#include "content/ScreenWidgets.h"
#include "content/SheetReader.h"
#include "game/data/SharedEnums.h"

namespace content {
namespace {

using engine::Json;

// Each root name is used three times: as the template's name, as the name of the screen's
// component in ScreenRoot, and as the first segment of the object paths.
constexpr const char* kSkinRoot = "SkinMenu";
constexpr const char* kFusionRoot = "FusionMenu";
constexpr int kMaxStars = 8;
constexpr int kMaxHats = 16;
constexpr int kMinSlots = 2;
constexpr int kMaxSlots = 4;
constexpr float kMaxSeconds = 60.0f;

// The price currencies a fusion buy button exists for, in CurrencyType order.
constexpr const char* kPriceKinds[] = {"GOLD",   "DIAMOND", "ADS",       "REAL_MONEY",
                                       "CASINO", "STORY",   "RANDOM_ADS"};
// Only the count is checked. A new currency stops the build until it gets a name here, but the
// order has to be kept by hand, because the buy button and price arrays are filled in this order.
static_assert(std::size(kPriceKinds) == static_cast<size_t>(game::CurrencyType::LENGTH));

Json Image(const std::string& name, float x, float y, float w, float h) {
    return Widget(name, x, y, w, h, {{"Image", Json::object()}});
}

Json ButtonWidget(const std::string& name, float x, float y, float w, float h) {
    return Widget(name, x, y, w, h, {{"Image", Json::object()}, {"Button", Json::object()}});
}

Json Hidden(Json widget) {
    widget["active"] = false;
    return widget;
}

// The ease is written as its enum number, although the sheet gives it by name, so renumbering
// engine::Ease changes what generated files mean.
Json Fade(const RosterScreensSheet& sheet) {
    return {{"Duration", Num(sheet.fadeDuration)}, {"ease", static_cast<int>(sheet.fadeEase)}};
}

// A fighter card (FighterItems) at `path`: glow, avatar, advertisement mark, name, damage, stars.
Json FighterCard(const RosterScreensSheet& sheet, const std::string& path, const std::string& name, float x,
                 float y) {
    // The card's own path, and the prefix of all its references. FighterButton points to the card
    // itself because the Button component sits on it.
    const std::string at = path + "/" + name;
    const float w = sheet.tileSize.x;
    const float h = sheet.tileSize.y;
    Json stars = Json::array();
    Json starRow = Widget("Stars", 0, -h * 0.4f, w, h * 0.15f, Json::object());
    // With no stars the loop does not run, so the division by `stars` is not reached; the row is
    // still made and IconStar is an empty array.
    for (int k = 0; k < sheet.stars; ++k) {
        const std::string star = "Star" + std::to_string(k);
        const float step = w / static_cast<float>(sheet.stars);
        // Shifts each star by half a step so that the row is centred. A card 160 wide with 5 stars
        // has a step of 32: the first star is at -80 + 16 = -64 and the last at -80 + 144 = 64.
        AddChild(starRow, Image(star, -w * 0.5f + step * (static_cast<float>(k) + 0.5f), 0, step, h * 0.15f));
        stars.push_back(at + "/Stars/" + star);
    }
    Json card = Widget(name, x, y, w, h,
                       {{"Image", Json::object()},
                        {"Button", Json::object()},
                        {"FighterItems",
                         {{"FighterButton", at},
                          {"GlowFrame", at + "/Glow"},
                          {"FighterImg", at + "/Avatar"},
                          {"IconAds", at + "/IconAds"},
                          {"NameFighterText", at + "/Name"},
                          {"DmgText", at + "/Dmg"},
                          {"IconStar", stars}}}});
    AddChild(card, Hidden(Image("Glow", 0, 0, w * 1.1f, h * 1.1f)));
    AddChild(card, Image("Avatar", 0, h * 0.1f, w * 0.8f, h * 0.6f));
    // Both sides are taken from the width, which keeps the icon square whatever the tile's
    // proportions: 40 by 40 on a tile 160 wide.
    AddChild(card, Hidden(Image("IconAds", w * 0.35f, h * 0.4f, w * 0.25f, w * 0.25f)));
    AddChild(card, Text("Name", 0, -h * 0.25f, w, h * 0.15f, 24, ""));
    AddChild(card, Text("Dmg", 0, -h * 0.32f, w, h * 0.1f, 20, ""));
    AddChild(card, std::move(starRow));
    return card;
}

// The statistics panel (bars and counters only: these screens dress their models themselves).
Json StatsPanel(const RosterScreensSheet& sheet, const std::string& path, float x, float y) {
    // The name is fixed, so a holder can take one such panel; both screens refer to it as
    // "/AreaP1" under their holder.
    const std::string at = path + "/AreaP1";
    // The bar and text paths have to equal the names the loop below puts together from "Bar" or
    // "Stat" and the statistic. The counters' animation is fixed at 0.4 seconds, while the change
    // of fighter uses the sheet's fade.
    Json panel =
        Widget("AreaP1", x, y, 520, 300,
               {{"StatFighterItems",
                 {{"NameFighter", at + "/Name"},
                  {"BarHP", at + "/BarHP"},
                  {"StatHPText", at + "/StatHP"},
                  {"BarMP", at + "/BarMP"},
                  {"StatMPText", at + "/StatMP"},
                  {"BarDMG", at + "/BarDMG"},
                  {"StatDMGText", at + "/StatDMG"},
                  {"valueAnim", {{"Duration", 0.4}, {"ease", static_cast<int>(engine::Ease::OutQuad)}}},
                  {"valueFighterAnim", Fade(sheet)}}}});
    AddChild(panel, Text("Name", 0, 120, 500, 50, 40, ""));
    const char* stats[] = {"HP", "MP", "DMG"};
    for (int i = 0; i < 3; ++i) {
        // Rows are 70 apart, starting at 40: HP at 40, MP at -30, DMG at -100. The bars start with
        // a fill of 0.
        const float row = 40.0f - 70.0f * static_cast<float>(i);
        AddChild(panel, Widget(std::string("Bar") + stats[i], -40, row, 360, 30,
                               {{"Image", {{"type", 3}, {"fillAmount", 0}, {"raycastTarget", false}}}}));
        AddChild(panel, Text(std::string("Stat") + stats[i], 200, row, 120, 30, 28, ""));
    }
    return panel;
}

// The two model views the panel cross-fades, each a canvas group over its model slot's picture.
void AddModelViews(Json& holder, const std::string& path, Json& refs) {
    // Replaces whatever the caller had in `refs`; callers pass a Json that is still null and may
    // use it only after this call.
    refs = Json::array();
    for (int i = 0; i < 2; ++i) {
        const std::string name = "FighterView" + std::to_string(i);
        // Both views have the same position and size, so one can fade in exactly over the other,
        // and both start with alpha 0. Each group sits on the same object as its picture, so
        // fading the group fades that view alone.
        AddChild(holder, Widget(name, -300, 0, 600, 800,
                                {{"CanvasGroup", {{"alpha", 0}}}, {"RawImage", {{"raycastTarget", false}}}}));
        refs.push_back(path + "/" + name);
    }
}

Json ScreenRoot(const char* root, Json component) {
    Json screen = {{"type", "Template"}, {"name", root}};
    screen["components"] = {{"RectTransform", Stretched()}, {root, std::move(component)}};
    return screen;
}

// Starts with alpha 0, so the whole content of a screen is transparent until something raises it.
// Being a group, it covers the background, cards and buttons at once.
Json HolderGroup() {
    return {{"name", "Holder"},
            {"components", {{"RectTransform", Stretched()}, {"CanvasGroup", {{"alpha", 0}}}}}};
}

}  // namespace

RosterScreensSheet ReadRosterScreensSheet(const std::string& path, const std::string& file) {
    const Json root = ReadSheetFile(path, file);
    SheetReader r(file);
    r.Object(root, {"tile", "skin", "fusion", "fade"});
    // Starts from the defaults of RosterScreensSheet, and each callback below writes its value
    // straight into it, so a field whose callback does not run keeps its default.
    RosterScreensSheet sheet;
    Member(r, root, "tile", [&](const Json& tile) {
        r.Object(tile, {"size", "stars"});
        Member(r, tile, "size", [&](const Json& v) { sheet.tileSize = r.Vector2(v, 10.0f, 2000.0f); });
        Member(r, tile, "stars", [&](const Json& v) { sheet.stars = r.Integer(v, 0, kMaxStars); });
    });
    Member(r, root, "skin", [&](const Json& skin) {
        r.Object(skin, {"hats"});
        Member(r, skin, "hats", [&](const Json& v) { sheet.hats = r.Integer(v, 0, kMaxHats); });
    });
    Member(r, root, "fusion", [&](const Json& fusion) {
        r.Object(fusion, {"slots"});
        // The lower bound is 2, unlike the stars and hats, which may be 0. The upper bound also
        // keeps the row within its width for moderate tiles: see the spacing in
        // FusionScreenTemplate.
        Member(r, fusion, "slots", [&](const Json& v) { sheet.slots = r.Integer(v, kMinSlots, kMaxSlots); });
    });
    Member(r, root, "fade", [&](const Json& fade) {
        r.Object(fade, {"duration", "ease"});
        Member(r, fade, "duration",
               [&](const Json& v) { sheet.fadeDuration = r.Number(v, 0.0f, kMaxSeconds); });
        Member(r, fade, "ease", [&](const Json& v) { sheet.fadeEase = ReadEase(r, v); });
    });
    return sheet;
}

Json SkinScreenTemplate(const RosterScreensSheet& sheet) {
    const std::string holder = std::string(kSkinRoot) + "/Holder";
    const std::string tiles = holder + "/Tiles";
    Json hats = Json::array();
    Json container = Widget("Tiles", 500, 0, 800, 900, Json::object());
    // The template card lives in the same container as the hats but is not put into `hats`, so
    // FighterSkinMask lists hat cards only. All of these cards are created at 0, 0; the hat count
    // changes how many there are, not where they stand.
    AddChild(container, FighterCard(sheet, tiles, "FighterPrefab", 0, 0));
    for (int i = 0; i < sheet.hats; ++i) {
        const std::string name = "Hat" + std::to_string(i);
        AddChild(container, FighterCard(sheet, tiles, name, 0, 0));
        hats.push_back(tiles + "/" + name);
    }

    Json display = HolderGroup();
    Json views;
    AddChild(display, Image("Background", 0, 0, 2400, 1080));
    AddChild(display, {{"name", "TopBar"},
                       {"components", {{"RectTransform", Json::object()}, {"TopBar", Json::object()}}}});
    // Has to come before ScreenRoot below, which copies `views` into the component.
    AddModelViews(display, holder, views);
    AddChild(display, std::move(container));
    AddChild(display, StatsPanel(sheet, holder, -500, -300));
    AddChild(display, ButtonWidget("BackButton", -1050, 450, 140, 140));
    // This button and the advertisement button after it have the same place and size and both
    // start inactive, so they are alternatives: showing both would stack them.
    Json buy = Hidden(ButtonWidget("BuySkinButton", 500, -470, 320, 110));
    AddChild(buy, Text("Price", 30, 0, 200, 80, 40, ""));
    AddChild(display, std::move(buy));
    Json ads = Hidden(ButtonWidget("BuySkinAdsButton", 500, -470, 320, 110));
    AddChild(ads, Text("PriceAds", 30, 0, 240, 80, 40, ""));
    // Lies exactly over PriceAds, which starts active while this one does not; swapping the two
    // flags switches the button from a price to "Free".
    AddChild(ads, Hidden(Text("FreeAds", 30, 0, 240, 80, 40, "Free")));
    AddChild(display, std::move(ads));
    AddChild(display, Hidden(Image("AreaEventNoel", 0, 0, 2400, 1080)));

    // Each path repeats the nesting built above. The price texts are children of their buttons, so
    // their paths run through the button's name, and moving a text elsewhere means changing its
    // path here.
    Json screen = ScreenRoot(kSkinRoot, {{"_UILayer", 1},
                                         {"BG", holder + "/Background"},
                                         {"Holder", holder},
                                         {"topBar", holder + "/TopBar"},
                                         {"BackButton", holder + "/BackButton"},
                                         {"BuySkinButton", holder + "/BuySkinButton"},
                                         {"PriceText", holder + "/BuySkinButton/Price"},
                                         {"BuySkinAdsButton", holder + "/BuySkinAdsButton"},
                                         {"PriceAdsText", holder + "/BuySkinAdsButton/PriceAds"},
                                         {"FreeAdsText", holder + "/BuySkinAdsButton/FreeAds"},
                                         {"FighterPrefab", tiles + "/FighterPrefab"},
                                         {"FighterSkinMask", hats},
                                         {"AreaP1", holder + "/AreaP1"},
                                         {"RectTranFighterAnim", views},
                                         {"AreaEventNoel", holder + "/AreaEventNoel"}});
    AddChild(screen, std::move(display));
    return screen;
}

Json FusionScreenTemplate(const RosterScreensSheet& sheet) {
    const std::string holder = std::string(kFusionRoot) + "/Holder";
    // Spells out the nesting made below: the tile goes into Content, Content into
    // FighterScrollView, and that into the holder.
    const std::string grid = holder + "/FighterScrollView/Content";
    const float w = sheet.tileSize.x;
    const float h = sheet.tileSize.y;

    const std::string item = grid + "/FighterFusionItemPrefab";
    // A lighter tile than FighterCard: it has a glow, an avatar and a lock, but no name, damage,
    // stars or advertisement mark, and its component is FighterFusionItem.
    Json tile = Widget("FighterFusionItemPrefab", 0, 0, w, h,
                       {{"Image", Json::object()},
                        {"Button", Json::object()},
                        {"FighterFusionItem",
                         {{"GlowFrame", item + "/Glow"},
                          {"FighterImg", item + "/Avatar"},
                          {"LockIcon", item + "/Lock"},
                          {"FighterButton", item}}}});
    AddChild(tile, Hidden(Image("Glow", 0, 0, w * 1.1f, h * 1.1f)));
    AddChild(tile, Image("Avatar", 0, 0, w * 0.9f, h * 0.9f));
    AddChild(tile, Hidden(Image("Lock", w * 0.3f, h * 0.35f, w * 0.3f, w * 0.3f)));
    Json content = Widget("Content", 0, 0, 400, 900, Json::object());
    AddChild(content, std::move(tile));
    Json scroll = Widget("FighterScrollView", 700, 0, 400, 900, {{"ScrollRect", Json::object()}});
    AddChild(scroll, std::move(content));

    Json slots = Json::array();
    Json slotRow = Widget("Slots", -400, 380, 800, h, Json::object());
    for (int i = 0; i < sheet.slots; ++i) {
        const std::string name = "Slot" + std::to_string(i);
        // Centres the slots around 0 with a gap of 40. Tiles 160 wide are 200 apart: two slots
        // stand at -100 and 100, three at -200, 0 and 200. Four reach from -300 to 300, and with
        // half a tile on each side they take 760 of the row's 800.
        const float x = (static_cast<float>(i) - static_cast<float>(sheet.slots - 1) * 0.5f) * (w + 40.0f);
        AddChild(slotRow, FighterCard(sheet, holder + "/Slots", name, x, 0));
        slots.push_back(holder + "/Slots/" + name);
    }

    // Filled in the same pass, so one index means the same currency in both arrays, following the
    // order of kPriceKinds.
    Json buttons = Json::array();
    Json prices = Json::array();
    // Hidden on two levels: the row is inactive and so is each button in it, so a buy button shows
    // only when both are activated.
    Json buyRow = Hidden(Widget("HolderBuyButton", -400, -470, 400, 120, Json::object()));
    for (const char* kind : kPriceKinds) {
        const std::string button = std::string("Buy_") + kind;
        const std::string label = std::string("Price_") + kind;
        AddChild(buyRow, Hidden(ButtonWidget(button, 0, 0, 320, 110)));
        // The label is a sibling of its button, not a child, so the button's active flag does not
        // reach it; label and button each have a path of their own. All currencies share one spot
        // in the row.
        AddChild(buyRow, Text(label, 30, 0, 240, 80, 40, ""));
        buttons.push_back(holder + "/HolderBuyButton/" + button);
        prices.push_back(holder + "/HolderBuyButton/" + label);
    }
    AddChild(buyRow, Hidden(Text("FreeText", 30, 0, 240, 80, 40, "Free")));

    Json display = HolderGroup();
    Json views;
    AddChild(display, Image("Background", 0, 0, 2400, 1080));
    AddModelViews(display, holder, views);
    AddChild(display, std::move(scroll));
    AddChild(display, std::move(slotRow));
    AddChild(display, StatsPanel(sheet, holder, -400, -250));
    AddChild(display, ButtonWidget("BackButton", -1050, 450, 140, 140));
    // Has the same position in the holder as the buy row, and both start inactive, so fusing and
    // buying take turns in one place. "FUSE" is only the text it starts with, as the component
    // also gets a reference to the label.
    Json fuse = Hidden(ButtonWidget("FuseButton", -400, -470, 320, 110));
    AddChild(fuse, Text("PriceFusion", 0, 0, 240, 80, 40, "FUSE"));
    AddChild(display, std::move(fuse));
    AddChild(display, std::move(buyRow));
    AddChild(display, Hidden(Image("AreaEventNoel", 0, 0, 2400, 1080)));

    // Unlike on the skin screen, PriceText is an array here, parallel to BuyButton, and there is
    // no top bar. FighterFuse lists the slots from the lowest x to the highest.
    Json screen = ScreenRoot(kFusionRoot, {{"_UILayer", 1},
                                           {"BG", holder + "/Background"},
                                           {"Holder", holder},
                                           {"BackButton", holder + "/BackButton"},
                                           {"FuseButton", holder + "/FuseButton"},
                                           {"PriceFusionText", holder + "/FuseButton/PriceFusion"},
                                           {"FighterFuse", slots},
                                           {"AreaP1", holder + "/AreaP1"},
                                           {"RectTranFighterAnim", views},
                                           {"FighterScrollView", holder + "/FighterScrollView"},
                                           {"FighterFusionItemPrefab", item},
                                           {"HolderBuyButton", holder + "/HolderBuyButton"},
                                           {"BuyButton", buttons},
                                           {"PriceText", prices},
                                           {"FreeText", holder + "/HolderBuyButton/FreeText"},
                                           {"AreaEventNoel", holder + "/AreaEventNoel"}});
    AddChild(screen, std::move(display));
    return screen;
}

}  // namespace content
