/*
 * Turns the shop sheet into three JSON templates whose parts refer to one another by name.
 * ReadShopSheet checks the sheet and fills a ShopSheet, which the three template functions then
 * read independently. Inside a template the widgets are built from the leaves up, while the path
 * strings to the same widgets are put together by hand, so renaming a child means changing its
 * path too. The previews of the shop screen and the popup find their models through the slot name
 * functions, so the camera holder has to be made from the same sheet as the other two.
 */
#include "content/ShopScreens.h"

#include <set>

#include "content/ScreenWidgets.h"
#include "content/SheetReader.h"

namespace content {
namespace {

using engine::Json;

constexpr const char* kShop = "ShopMenu";
constexpr const char* kPopup = "IAPPackPopup";
constexpr const char* kHolder = "ShopCameraHolder";
constexpr int kMaxPreviews = 4;
constexpr int kMaxStars = 10;
// The card size also sets the spacing of the cards in ShopMenuTemplate and the size of the card's
// Noel overlay.
constexpr float kCardWidth = 520.0f;
constexpr float kCardHeight = 760.0f;

// Reads one pack list in sheet order, which becomes the order of the cards or areas. The caller
// has already entered the list's member, so errors read like /cards/2/pack.
std::vector<ShopPackEntry> ReadEntries(SheetReader& r, const Json& list) {
    std::vector<ShopPackEntry> entries;
    std::set<std::string> seen;
    r.Array(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto at = r.Enter(i);
        r.Object(list[i], {"pack", "previews"});
        ShopPackEntry entry;
        {
            // The inner block ends the "pack" step before "previews" is entered; otherwise the
            // second place would be nested inside the first.
            auto pack = r.Enter("pack");
            entry.pack = r.Text(list[i]["pack"]);
            // Widget names, paths and slot names are derived from the pack name, so a repeated
            // pack would give two siblings the same path.
            if (!seen.insert(entry.pack).second) r.Fail("\"" + entry.pack + "\" is listed twice");
        }
        auto previews = r.Enter("previews");
        entry.previews = r.Integer(list[i]["previews"], 0, kMaxPreviews);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// With `raycast` true the member is left out and the component keeps its default; false is for
// decoration that should not take pointer hits.
Json Image(bool raycast = true) {
    return {{"Image", raycast ? Json::object() : Json{{"raycastTarget", false}}}};
}
Json ButtonParts() { return {{"Image", Json::object()}, {"Button", Json::object()}}; }

// Works on its own copy and returns it, so a widget can be wrapped while it is being passed to
// AddChild.
Json Hidden(Json object) {
    object["active"] = false;
    return object;
}

// Starts from an explicit array so that no paths give [] and not null, as for a pack with 0
// previews.
Json Paths(const std::vector<std::string>& paths) {
    Json list = Json::array();
    for (const std::string& path : paths) list.push_back(path);
    return list;
}

// A sale tag of side `side` with its label.
Json SaleTag(float x, float y, float side, float textHeight, float fontSize) {
    // The label is 10 narrower than the tag, 5 on either side. Its text is left empty, and the
    // templates point their SaleText field at it.
    Json tag = Widget("SaleTag", x, y, side, side, Image(false));
    AddChild(tag, Text("Sale", 0, 0, side - 10, textHeight, fontSize, ""));
    return tag;
}

// A label of a price button, as wide as the button less its margins.
struct PriceLine {
    // Offset of the line's centre from the button's centre; negative is below.
    float y;
    float height;
    float fontSize;
};

// The store's buy button: the price and the crossed-out former price.
Json BuyButton(float y, float w, float h, PriceLine price, PriceLine fake) {
    // The child names Price and FakePrice are part of the contract: the callers write them into
    // their PriceText and FakePromoPrice paths.
    Json buy = Widget("Buy", 0, y, w, h, ButtonParts());
    AddChild(buy, Text("Price", 0, price.y, w - 20, price.height, price.fontSize, ""));
    AddChild(buy, Text("FakePrice", 0, fake.y, w - 20, fake.height, fake.fontSize, ""));
    return buy;
}

// The advertisement button in the buy button's place, hidden: its progress sized like the price.
Json BuyAdsButton(float y, float w, float h, PriceLine price) {
    Json buyAds = Hidden(Widget("BuyAds", 0, y, w, h, ButtonParts()));
    // Height and font size are taken from `price` but not its y: with no former price beneath it,
    // the line sits at the button's centre.
    AddChild(buyAds, Text("PriceAds", 0, 0, w - 20, price.height, price.fontSize, ""));
    return buyAds;
}

// A fighter preview: name, damage and stars; its model lives in the holder's slot of `slot`.
Json Preview(const std::string& path, const std::string& name, const std::string& slot, float x, int stars) {
    // `path` is the full path of the widget the preview will be attached to, counted from the
    // template's root. It has to match where the caller really puts the preview.
    const std::string at = path + "/" + name;
    std::vector<std::string> starPaths;
    Json preview = Widget(name, x, 0, 220, 360, Json::object());
    AddChild(preview, Text("Name", 0, -130, 220, 40, 30, ""));
    AddChild(preview, Text("Dmg", 0, -170, 220, 36, 28, ""));
    for (int s = 0; s < stars; ++s) {
        const std::string star = "Star" + std::to_string(s);
        // Stars are 36 wide and 40 apart, starting at -80, so five of them run from -80 to 80 and
        // are centred. A larger count goes on to the right: the tenth stands at 280.
        AddChild(preview, Widget(star, -80.0f + 40.0f * static_cast<float>(s), 150, 36, 36, Image(false)));
        starPaths.push_back(at + "/" + star);
    }
    // `slot` has to equal the name of a slot made by ShopCameraHolderTemplate, which is why both
    // sides get it from the same functions.
    preview["components"]["ShopFighterItem"] = {{"mNameChangeFighterItem", slot},
                                                {"NameFighterText", at + "/Name"},
                                                {"DmgText", at + "/Dmg"},
                                                {"IconStar", Paths(starPaths)}};
    return preview;
}

// Attaches the entry's previews to `parent` and returns their paths in the same order, for the
// FighterImg field. An entry with 0 previews adds nothing and returns an empty list.
std::vector<std::string> AddPreviews(Json& parent, const std::string& path, const ShopPackEntry& entry,
                                     int stars, bool forCard) {
    std::vector<std::string> paths;
    for (int i = 0; i < entry.previews; ++i) {
        const std::string name = "Fighter" + std::to_string(i);
        // Centres the row whatever its length: two previews stand at -115 and 115, three at -230,
        // 0 and 230. The pitch of 230 leaves 10 between previews that are 220 wide.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(entry.previews - 1)) * 230.0f;
        // A pack may be both a card and an area, and each use has its own model slots.
        const std::string slot = forCard ? CardSlotName(entry.pack, i) : AreaSlotName(entry.pack, i);
        AddChild(parent, Preview(path, name, slot, x, stars));
        paths.push_back(path + "/" + name);
    }
    return paths;
}

// One pack card of the pack tab; `saleTags` and `goldIcons` collect the screen's winter sprites.
Json PackCard(const ShopSheet& sheet, const ShopPackEntry& entry, float x, const std::string& parent,
              std::vector<std::string>& saleTags, std::vector<std::string>& goldIcons) {
    // ShopMenuTemplate puts the same "Card_" name together again for its PackContent list, so the
    // prefix has to be changed in both places.
    const std::string name = "Card_" + entry.pack;
    const std::string at = parent + "/" + name;
    Json card = Widget(name, x, 0, kCardWidth, kCardHeight, Image());
    AddChild(card, Text("Title", 0, 330, 480, 60, 40, ""));
    AddChild(card, SaleTag(200, 330, 120, 90, 24));
    AddChild(card, Widget("GoldIcon", -120, -180, 60, 60, Image(false)));
    AddChild(card, Text("Amount", -40, -180, 160, 50, 34, ""));
    AddChild(card, Text("AmountDice", 120, -180, 160, 50, 34, ""));
    AddChild(card, Text("Description", 0, -230, 480, 50, 26, ""));
    AddChild(card, Text("FirstTimeBonus", 0, -270, 480, 40, 26, ""));
    AddChild(card, Widget("Help", 220, -180, 60, 60, ButtonParts()));
    // The price line is 10 above the button's centre and the former price 30 below it, both 280
    // wide on a button of 300.
    AddChild(card, BuyButton(-330, 300, 90, {10, 50, 34}, {-30, 36, 24}));
    // Built by hand and not with BuyAdsButton because this one also holds an icon on the left and
    // a second line, which push the price text to (20, 10).
    Json buyAds = Hidden(Widget("BuyAds", 0, -330, 300, 90, ButtonParts()));
    AddChild(buyAds, Widget("IconAds", -110, 0, 50, 50, Image(false)));
    AddChild(buyAds, Text("PriceAds", 20, 10, 200, 50, 34, ""));
    AddChild(buyAds, Text("DescriptionAds", 20, -30, 200, 36, 22, "Watch Ads"));
    AddChild(card, std::move(buyAds));
    AddChild(card, Hidden(Widget("Noel", 0, 0, kCardWidth, kCardHeight, Image(false))));
    // The one pack whose name the code knows. Its card gets an extra hidden icon, and the field
    // pointing to that icon is written for this card alone, so no other card holds a path to a
    // missing child.
    const bool removeAds = entry.pack == "removeads";
    if (removeAds) AddChild(card, Hidden(Widget("RemoveAdsIcon", 0, 60, 240, 240, Image(false))));
    const std::vector<std::string> previews = AddPreviews(card, at, entry, sheet.stars, true);

    // Each path repeats the names given to the children above. BG is the card itself, since the
    // background image is a component of the card's own widget.
    Json fields = {{"mPackName", entry.pack},
                   {"BG", at},
                   {"TitlePackText", at + "/Title"},
                   {"SaleText", at + "/SaleTag/Sale"},
                   {"AmountDiceText", at + "/AmountDice"},
                   {"AmountText", at + "/Amount"},
                   {"HelpButton", at + "/Help"},
                   {"BuyButton", at + "/Buy"},
                   {"FirstTimeBonusText", at + "/FirstTimeBonus"},
                   {"FakePromoPrice", at + "/Buy/FakePrice"},
                   {"PriceText", at + "/Buy/Price"},
                   {"DescriptionText", at + "/Description"},
                   {"BuyAdsButton", at + "/BuyAds"},
                   {"DescriptionAdsText", at + "/BuyAds/DescriptionAds"},
                   {"PriceAdsText", at + "/BuyAds/PriceAds"},
                   {"IconAds", at + "/BuyAds/IconAds"},
                   {"FighterImg", Paths(previews)},
                   {"AreaEventNoel", at + "/Noel"}};
    if (removeAds) fields["AreaIconRemoveAds"] = at + "/RemoveAdsIcon";
    card["components"]["ShopPackContentItem"] = std::move(fields);
    // The screen's lists grow in card order, one tag and one icon for each card.
    saleTags.push_back(at + "/SaleTag");
    goldIcons.push_back(at + "/GoldIcon");
    return card;
}

// The gold tab's card template, copied once per row of the gold shop table.
Json GoldCard(const std::string& parent, std::vector<std::string>& saleTags,
              std::vector<std::string>& goldIcons) {
    // `parent` has to be the path of the List node that ShopMenuTemplate attaches this card to.
    const std::string at = parent + "/GoldCard";
    Json card = Widget("GoldCard", 0, 0, 340, 520, Image());
    AddChild(card, Text("Title", 0, 220, 320, 50, 34, ""));
    AddChild(card, SaleTag(120, 220, 110, 80, 24));
    AddChild(card, Widget("Glow", 0, 60, 260, 260, Image(false)));
    AddChild(card, Widget("Glow02", 0, 60, 260, 260, Image(false)));
    AddChild(card, Widget("Icon", 0, 60, 200, 200, Image(false)));
    AddChild(card, Text("Amount", 0, -80, 300, 50, 38, ""));
    Json bonus = Hidden(Widget("FirstPurchase", 0, -130, 200, 44, Image(false)));
    AddChild(bonus, Text("AmountBonus", 0, 0, 200, 44, 28, ""));
    AddChild(card, std::move(bonus));
    // Shared by both buttons so that the price keeps its height and font size when the
    // advertisement button takes the buy button's place.
    const PriceLine price = {10, 44, 32};
    AddChild(card, BuyButton(-210, 260, 80, price, {-24, 30, 22}));
    AddChild(card, BuyAdsButton(-210, 260, 80, price));
    // Takes the same place and size as Buy and BuyAds. Of the three just BuyAds starts hidden, so
    // which one is seen is left to the code that fills the card.
    Json claim = Widget("ClaimAds", 0, -210, 260, 80, ButtonParts());
    AddChild(claim, Text("Label", 0, 0, 240, 44, 32, "Watch Ads"));
    AddChild(card, std::move(claim));
    // FreeMark is a child of the hidden Noel node and so appears and disappears with it.
    Json noel = Hidden(Widget("Noel", 0, 0, 340, 520, Image(false)));
    AddChild(noel, Widget("FreeMark", 0, 240, 120, 60, Image(false)));
    AddChild(card, std::move(noel));
    card["components"]["ShopGoldItem"] = {{"TitlePackText", at + "/Title"},
                                          {"SaleText", at + "/SaleTag/Sale"},
                                          {"AreaGlow", at + "/Glow"},
                                          {"Glow_02", at + "/Glow02"},
                                          {"IconReward", at + "/Icon"},
                                          {"AmountText", at + "/Amount"},
                                          {"AreaFirstPurchase", at + "/FirstPurchase"},
                                          {"AmountBonusText", at + "/FirstPurchase/AmountBonus"},
                                          {"BuyButton", at + "/Buy"},
                                          {"FakePromoPrice", at + "/Buy/FakePrice"},
                                          {"PriceText", at + "/Buy/Price"},
                                          {"BuyAdsButton", at + "/BuyAds"},
                                          {"PriceAdsText", at + "/BuyAds/PriceAds"},
                                          {"ClaimAdsButton", at + "/ClaimAds"},
                                          {"AreaEventNoel", at + "/Noel"}};
    saleTags.push_back(at + "/SaleTag");
    // Here the reward picture is the large Icon in the middle, where a pack card gives its small
    // GoldIcon.
    goldIcons.push_back(at + "/Icon");
    return card;
}

// An image that starts fully transparent.
Json Faded() { return {{"Image", {{"color", Json::array({1, 1, 1, 0})}, {"raycastTarget", false}}}}; }

Json Tab(const std::string& name, float x) {
    // The anchor (0.5, 1) is also the pivot, so x and y are measured from the parent's top centre
    // to the tab's own top centre, and -60 lies below the edge.
    Json tab = Widget(name, x, -60, 360, 110, ButtonParts(), Vec(0.5f, 1));
    // Reaches 10 beyond the tab on each side, whereas Inline covers it exactly. Both have zero
    // alpha until something raises it.
    AddChild(tab, Widget("Glow", 0, 0, 380, 130, Faded()));
    AddChild(tab, Widget("Inline", 0, 0, 360, 110, Faded()));
    return tab;
}

// A node that fills its parent and starts with a group alpha of 0, so its whole content is
// invisible until the alpha is raised. It is not inactive, unlike a node from Hidden.
Json Group(const std::string& name) {
    Json group = {{"name", name},
                  {"components", {{"RectTransform", Stretched()}, {"CanvasGroup", {{"alpha", 0}}}}}};
    return group;
}

}  // namespace

// The prefix differs from that of AreaSlotName, so a pack in both lists does not clash inside the
// one holder: "ShopSlot_removeads_0" beside "PopupSlot_removeads_0".
std::string CardSlotName(const std::string& pack, int preview) {
    return "ShopSlot_" + pack + "_" + std::to_string(preview);
}

std::string AreaSlotName(const std::string& pack, int preview) {
    return "PopupSlot_" + pack + "_" + std::to_string(preview);
}

ShopSheet ReadShopSheet(const std::string& path, const std::string& file) {
    const Json root = ReadSheetFile(path, file);
    SheetReader r(file);
    // Has to come before the lookups below: `root` is const, and indexing a const JSON object by a
    // missing key is not allowed.
    r.Object(root, {"cards", "areas", "stars"});
    ShopSheet sheet;
    {
        // Each list is read in its own block so that its step ends before the next member is
        // entered. The last step may live until the function returns.
        auto at = r.Enter("cards");
        sheet.cards = ReadEntries(r, root["cards"]);
    }
    {
        auto at = r.Enter("areas");
        sheet.areas = ReadEntries(r, root["areas"]);
    }
    auto at = r.Enter("stars");
    sheet.stars = r.Integer(root["stars"], 1, kMaxStars);
    return sheet;
}

// Builds the two content groups first, because PackCard and GoldCard fill the path lists that the
// ShopMenu component is given further down.
Json ShopMenuTemplate(const ShopSheet& sheet) {
    const std::string root = kShop;
    const std::string holder = root + "/Holder";
    std::vector<std::string> saleTags;
    std::vector<std::string> goldIcons;
    std::vector<std::string> cards;

    Json packs = Group("PackContent");
    // Card width plus a gap of 30, so 550 from centre to centre. Three cards stand at -550, 0 and
    // 550, and a single card at 0.
    const float step = kCardWidth + 30.0f;
    for (std::size_t i = 0; i < sheet.cards.size(); ++i) {
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(sheet.cards.size() - 1)) * step;
        AddChild(packs, PackCard(sheet, sheet.cards[i], x, holder + "/PackContent", saleTags, goldIcons));
        cards.push_back(holder + "/PackContent/Card_" + sheet.cards[i].pack);
    }
    Json gold = Group("GoldContent");
    // A plain stretched node between the group and the gold card; it is part of every path below
    // the card.
    Json list = {{"name", "List"}, {"components", {{"RectTransform", Stretched()}}}};
    AddChild(list, GoldCard(holder + "/GoldContent/List", saleTags, goldIcons));
    AddChild(gold, std::move(list));

    Json panel = Group("Holder");
    // Tabs 360 wide at -190 and 190 leave a gap of 20 between them.
    AddChild(panel, Tab("TabPack", -190));
    AddChild(panel, Tab("TabGold", 190));
    // Anchored by its own top left corner to the top left of the panel, 80 in and 60 down.
    AddChild(panel, Widget("Back", 80, -60, 120, 120, ButtonParts(), Vec(0, 1)));
    AddChild(panel, std::move(packs));
    AddChild(panel, std::move(gold));

    Json screen = {{"type", "Template"}, {"name", root}};
    // Taps, GlowImg, InlineImg and ContentPack are parallel lists, with the pack tab first and the
    // gold tab second in each, so a new tab needs an entry at the same index in them all.
    // IconReward and IconSaleTag hold the pack cards' entries first and the gold card's last.
    screen["components"] = {{"RectTransform", Stretched()},
                            {"ShopMenu",
                             {{"_UILayer", 1},
                              {"BG", root + "/BG"},
                              {"Holder", holder},
                              {"Taps", Paths({holder + "/TabPack", holder + "/TabGold"})},
                              {"GlowImg", Paths({holder + "/TabPack/Glow", holder + "/TabGold/Glow"})},
                              {"InlineImg", Paths({holder + "/TabPack/Inline", holder + "/TabGold/Inline"})},
                              {"ContentPack", Paths({holder + "/PackContent", holder + "/GoldContent"})},
                              {"GoldContentPrefab", holder + "/GoldContent/List/GoldCard"},
                              {"PackContent", Paths(cards)},
                              {"BackButton", holder + "/Back"},
                              {"IconReward", Paths(goldIcons)},
                              {"SnowBG", Paths({root + "/Snow"})},
                              {"IconSaleTag", Paths(saleTags)}}}};
    AddChild(screen,
             {{"name", "BG"}, {"components", {{"RectTransform", Stretched()}, {"Image", Json::object()}}}});
    AddChild(screen, Hidden({{"name", "Snow"}, {"components", {{"RectTransform", Stretched()}}}}));
    AddChild(screen, std::move(panel));
    return screen;
}

// Lays the areas of all listed packs over one another in a single popup, each hidden, with the
// sale tag and the buttons shared between them. An empty list still gives a complete popup with an
// empty AreaPacks.
Json PackPopupTemplate(const ShopSheet& sheet) {
    const std::string root = kPopup;
    const std::string holder = root + "/Holder";
    std::vector<std::string> areas;
    std::vector<std::string> goldIcons;

    Json panel = Group("Holder");
    AddChild(panel, Widget("Picture", 0, 120, 900, 600, Image(false)));
    for (const ShopPackEntry& entry : sheet.areas) {
        const std::string name = "Area_" + entry.pack;
        const std::string at = holder + "/" + name;
        Json area = Hidden(Widget(name, 0, 40, 900, 700, Json::object()));
        AddChild(area, Text("Title", 0, 320, 800, 60, 44, ""));
        // The last argument picks the popup's slot names, so these previews use the models made
        // from `areas` and not those made for the cards.
        const std::vector<std::string> previews = AddPreviews(area, at, entry, sheet.stars, false);
        AddChild(area, Widget("GoldIcon", -160, -250, 60, 60, Image(false)));
        AddChild(area, Text("Gold", -60, -250, 200, 50, 34, ""));
        AddChild(area, Text("Dice", 140, -250, 200, 50, 34, ""));
        AddChild(area, Text("Description", 0, -300, 800, 50, 26, ""));
        // An area carries just what differs between packs: texts, amounts and previews. The price,
        // sale and button paths belong to the popup's own component.
        area["components"]["IAPPackItem"] = {
            {"mPackName", entry.pack},       {"TitleText", at + "/Title"},
            {"FighterImg", Paths(previews)}, {"AmountGold", at + "/Gold"},
            {"AmountDice", at + "/Dice"},    {"DescriptionText", at + "/Description"}};
        AddChild(panel, std::move(area));
        areas.push_back(at);
        // Runs in step with `areas`, so index i in both lists means the same pack.
        goldIcons.push_back(at + "/GoldIcon");
    }
    // Added once to the panel, after the areas, and so not repeated for each pack.
    AddChild(panel, SaleTag(380, 360, 150, 100, 28));
    const PriceLine price = {14, 56, 40};
    AddChild(panel, BuyButton(-400, 360, 110, price, {-34, 36, 26}));
    AddChild(panel, BuyAdsButton(-400, 360, 110, price));
    AddChild(panel, Widget("Back", 420, 420, 100, 100, ButtonParts()));
    AddChild(panel, Hidden(Widget("Noel", 0, 0, 1000, 1000, Image(false))));

    Json popup = {{"type", "Template"}, {"name", root}};
    popup["components"] = {{"RectTransform", Stretched()},
                           {"IAPPackPopup",
                            {{"_UILayer", 2},
                             {"Holder", holder},
                             {"AreaPopup", holder + "/Picture"},
                             {"AreaPacks", Paths(areas)},
                             {"BuyButton", holder + "/Buy"},
                             {"FakePromoPrice", holder + "/Buy/FakePrice"},
                             {"PriceText", holder + "/Buy/Price"},
                             {"SaleText", holder + "/SaleTag/Sale"},
                             {"BuyAdsButton", holder + "/BuyAds"},
                             {"PriceAdsText", holder + "/BuyAds/PriceAds"},
                             {"BackButton", holder + "/Back"},
                             {"AreaEventNoel", holder + "/Noel"},
                             {"IconSaleTag", holder + "/SaleTag"},
                             {"IconRewardGold", Paths(goldIcons)}}}};
    AddChild(popup, std::move(panel));
    return popup;
}

// Makes one slot for each preview of either list, in the order cards then areas, below a holder
// that also carries an orthographic camera.
Json ShopCameraHolderTemplate(const ShopSheet& sheet) {
    const std::string root = kHolder;
    Json holder = {{"type", "Template"}, {"name", root}};
    holder["transform"] = {{"position", Vec(0, -100, 0)}};
    holder["components"] = {{"ShopCameraHolder", Json::object()},
                            {"Camera", {{"orthographic", true}, {"orthographicSize", 5}}}};
    // Captured by reference and not reset between the two calls, so no two slots share a place.
    // Cards with 2 and 1 previews and an area with 1 give x = 0, 3, 6 and 9.
    float x = 0.0f;
    const auto addSlots = [&](const std::vector<ShopPackEntry>& entries, bool forCard) {
        for (const ShopPackEntry& entry : entries) {
            for (int i = 0; i < entry.previews; ++i) {
                // The same choice and the same index as in AddPreviews; a difference here would
                // leave a preview naming a slot that does not exist.
                const std::string name = forCard ? CardSlotName(entry.pack, i) : AreaSlotName(entry.pack, i);
                // The slot's component points at the empty child Pos by its full path, so the
                // child's name and the path must change together.
                Json slot = {{"name", name},
                             {"transform", {{"position", Vec(x, 0, 0)}}},
                             {"components", {{"ChangeFighterItem", {{"Pos", root + "/" + name + "/Pos"}}}}},
                             {"children", Json::array({{{"name", "Pos"}}})}};
                AddChild(holder, std::move(slot));
                x += 3.0f;
            }
        }
    };
    addSlots(sheet.cards, true);
    addSlots(sheet.areas, false);
    return holder;
}

}  // namespace content
