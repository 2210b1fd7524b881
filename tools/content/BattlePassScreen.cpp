#include "content/BattlePassScreen.h"

#include "content/ContentText.h"
#include "content/ScreenWidgets.h"
#include "content/SheetReader.h"

namespace content {
namespace {

using engine::Json;

constexpr const char* kRoot = "BattlePassMenu";
constexpr int kRewardTypes = 8;  // GOLD to DICE
constexpr float kMaxSeconds = 60.0f;

Json Node(const std::string& name, float x, float y, Json rect, Json components, bool active = true) {
    Json ordered = {{"RectTransform", std::move(rect)}};
    ordered.update(components);
    Json node = {{"name", name}};
    if (!active) node["active"] = false;
    node["transform"] = {{"position", Vec(x, y, 0)}};
    node["components"] = std::move(ordered);
    return node;
}

Json Sized(float w, float h) { return {{"sizeDelta", Vec(w, h)}}; }

Json Picture(const std::string& name, float x, float y, float w, float h, bool active = true) {
    return Node(name, x, y, Sized(w, h), {{"Image", {{"raycastTarget", false}}}}, active);
}

Json Caption(const std::string& name, float x, float y, float w, float h, float size,
             const std::string& text) {
    return Node(
        name, x, y, Sized(w, h),
        {{"Label", {{"text", text}, {"fontSize", Num(size)}, {"alignment", 4}, {"raycastTarget", false}}}});
}

Json Button(const std::string& name, float x, float y, float w, float h, const std::string& caption,
            bool active = true) {
    Json button =
        Node(name, x, y, Sized(w, h), {{"Image", Json::object()}, {"Button", Json::object()}}, active);
    if (!caption.empty())
        button["children"] = Json::array({Caption("Text", 0, 0, w - 10, h - 10, 30, caption)});
    return button;
}

// One tier template, placed by the screen along its track; the special track's tiers also light
// their price plate.
Json Tier(const BattlePassScreenSheet& sheet, const std::string& parent, const std::string& name,
          bool special, bool gold) {
    const std::string path = parent + "/" + name;
    const engine::Vector2 size = gold ? sheet.goldSize : sheet.tierSize;
    const float w = size.x;
    const float h = size.y;
    Json icons = Json::array();
    Json frame = Node("AreaFrame", 0, 0, Sized(w, h), Json::object());
    AddChild(frame, Picture("FrameBottom", 0, 0, w, h));
    AddChild(frame, Picture("FrameTop", 0, h * 0.45f, w, h * 0.1f));
    AddChild(frame, Picture("GlowFrame", 0, 0, w + 20, h + 20, false));
    AddChild(frame, Node("AreaGlow", 0, 0, Sized(w + 30, h + 30), Json::object(), false));
    for (int i = 0; i < sheet.icons; ++i) {
        const std::string icon = "IconReward" + std::to_string(i);
        AddChild(frame, Picture(icon, 0, h * 0.1f, w * 0.6f, w * 0.6f, false));
        icons.push_back(path + "/AreaFrame/" + icon);
    }
    AddChild(frame, Picture("EffectGlow", 0, h * 0.1f, w * 0.8f, w * 0.8f, false));
    AddChild(frame, Caption("AmountText", 0, -h * 0.2f, w, h * 0.2f, 30, ""));
    AddChild(frame, Picture("IconAds", w * 0.35f, h * 0.35f, w * 0.25f, w * 0.25f, false));

    Json plate = Picture("PriceBG", 0, -h * 0.5f - 30, 80, 50);
    if (special) AddChild(plate, Picture("PriceBG_Enable", 0, 0, 80, 50, false));
    AddChild(plate, Caption("PriceText", 0, 0, 80, 50, 28, ""));

    Json fields = {{"AmountText", path + "/AreaFrame/AmountText"},
                   {"PriceText", path + "/PriceBG/PriceText"},
                   {"AreaFrame", path + "/AreaFrame"},
                   {"GlowFrame", path + "/AreaFrame/GlowFrame"},
                   {"AreaGlow", path + "/AreaFrame/AreaGlow"},
                   {"IconReward", icons},
                   {"EffectGlow", path + "/AreaFrame/EffectGlow"}};
    if (special) fields["PriceBG_Enable"] = path + "/PriceBG/PriceBG_Enable";
    fields["ClaimButton"] = path + "/ClaimButton";
    fields["IconAds"] = path + "/AreaFrame/IconAds";
    fields["mIsSpecial"] = special;
    fields["mIsBig"] = gold;
    fields["FrameTop"] = path + "/AreaFrame/FrameTop";
    fields["FrameBottom"] = path + "/AreaFrame/FrameBottom";
    fields["PriceBG"] = path + "/PriceBG";

    Json anchor = {{"sizeDelta", Vec(w, h)}, {"anchorMin", Vec(0, 0.5f)}, {"anchorMax", Vec(0, 0.5f)}};
    Json tier = Node(name, 0, 0, anchor, {{"BattlePassItem", fields}});
    AddChild(tier, std::move(frame));
    AddChild(tier, std::move(plate));
    AddChild(tier, Button("ClaimButton", 0, -h * 0.5f + 30, w * 0.8f, 50, "Claim", false));
    return tier;
}

struct TrackNames {
    const char* area;
    const char* icon;
    const char* content;
    const char* level;
    const char* claimAll;
    const char* help;
    const char* helpText;
    const char* helpArea;
    const char* scroll;
    const char* bar;
    const char* prefab;
    const char* goldPrefab;
};

constexpr TrackNames kNormal = {"Top",
                                "IconBP_Normal",
                                "TransProgressBPNormal",
                                "LevelNormalText",
                                "ClaimAllNormalButton",
                                "HelpNormalButton",
                                "ContentNormalText",
                                "AreaContentNormal",
                                "ScrollViewTop",
                                "ProgressBP_Normal",
                                "BPItemNormalPrefab",
                                "BPItemNormalGoldPrefab"};
constexpr TrackNames kSpecial = {"Bottom",
                                 "IconBP_Special",
                                 "TransProgressBPSpecial",
                                 "LevelSpecialText",
                                 "ClaimAllSpecialButton",
                                 "HelpSpecialButton",
                                 "ContentSpecialText",
                                 "AreaContentSpecial",
                                 "ScrollViewBottom",
                                 "ProgressBP_Special",
                                 "BPItemSpecialPrefab",
                                 "BPItemSpecialGoldPrefab"};

// A track's row, and the screen's fields that point into it, added in their declared order.
Json Track(const BattlePassScreenSheet& sheet, const TrackNames& n, bool special, float y, Json& fields) {
    const std::string row = std::string(kRoot) + "/Holder/" + n.area;
    const std::string scroll = row + "/" + n.scroll;
    const std::string content = scroll + "/Viewport/" + n.content;
    const float h = sheet.trackHeight;

    Json area = Node(n.area, 0, y, Sized(1900, h), Json::object());
    AddChild(area, Picture(n.icon, -880, 0, 120, 120));
    AddChild(area, Caption(n.level, -880, -100, 120, 50, 36, "0"));
    AddChild(area, Button(n.claimAll, 860, -h * 0.35f, 180, 70, "Claim All", false));
    AddChild(area, Button(n.help, 860, h * 0.35f, 70, 70, "?"));
    Json help = Node(n.helpArea, 0, 0, Sized(900, h * 0.6f),
                     {{"CanvasGroup", {{"alpha", 0}, {"blocksRaycasts", false}}}});
    AddChild(help,
             Caption(n.helpText, 0, 0, 880, h * 0.5f, 32, special ? "" : "Win story fights\nto get rewards"));
    if (special) {
        Json buy = Button("BuyPremiumButton", 860, 0, 180, 80, "");
        AddChild(buy, Caption("PricePremiumText", 0, 0, 170, 70, 32, ""));
        AddChild(area, std::move(buy));
    }

    Json bar = Node(n.bar, 0, 0,
                    {{"anchorMin", Vec(0, 0.5f)}, {"anchorMax", Vec(1, 0.5f)}, {"sizeDelta", Vec(0, 24)}},
                    {{"Image", {{"type", 3}, {"fillAmount", 0}, {"raycastTarget", false}}}});
    Json contentNode = Node(n.content, 0, 0, Sized(0, h), Json::object());
    AddChild(contentNode, std::move(bar));
    AddChild(contentNode, Tier(sheet, content, n.prefab, special, false));
    AddChild(contentNode, Tier(sheet, content, n.goldPrefab, special, true));
    Json viewport = Node("Viewport", 0, 0, Stretched(), Json::object());
    AddChild(viewport, std::move(contentNode));
    Json view = Node(
        n.scroll, 0, 0, Sized(1560, h),
        {{"ScrollRect", {{"vertical", false}, {"horizontal", true}, {"horizontalNormalizedPosition", 0}}}});
    AddChild(view, std::move(viewport));
    AddChild(area, std::move(view));
    AddChild(area, std::move(help));

    fields[n.icon] = row + "/" + n.icon;
    fields[n.content] = content;
    fields[n.level] = row + "/" + n.level;
    fields[n.claimAll] = row + "/" + n.claimAll;
    if (special) {
        fields["BuyPremiumButton"] = row + "/BuyPremiumButton";
        fields["PricePremiumText"] = row + "/BuyPremiumButton/PricePremiumText";
    }
    fields[n.help] = row + "/" + n.help;
    fields[n.helpText] = row + "/" + n.helpArea + "/" + n.helpText;
    fields[n.helpArea] = row + "/" + n.helpArea;
    fields[n.scroll] = scroll;
    fields[n.bar] = content + "/" + n.bar;
    fields[n.prefab] = content + "/" + n.prefab;
    fields[n.goldPrefab] = content + "/" + n.goldPrefab;
    return area;
}

}  // namespace

BattlePassScreenSheet ReadBattlePassScreenSheet(const std::string& path, const std::string& file) {
    const Json root = ReadSheetFile(path, file);
    SheetReader r(file);
    r.Object(root, {"tier", "icons", "track", "fill"});
    BattlePassScreenSheet sheet;
    Member(r, root, "tier", [&](const Json& tier) {
        r.Object(tier, {"size", "goldSize"});
        Member(r, tier, "size", [&](const Json& v) { sheet.tierSize = r.Vector2(v, 10.0f, 1000.0f); });
        Member(r, tier, "goldSize", [&](const Json& v) { sheet.goldSize = r.Vector2(v, 10.0f, 1000.0f); });
    });
    Member(r, root, "icons", [&](const Json& v) { sheet.icons = r.Integer(v, 1, kRewardTypes); });
    Member(r, root, "track", [&](const Json& track) {
        r.Object(track, {"height"});
        Member(r, track, "height", [&](const Json& v) { sheet.trackHeight = r.Number(v, 100.0f, 1000.0f); });
    });
    Member(r, root, "fill", [&](const Json& fill) {
        r.Object(fill, {"duration", "ease"});
        Member(r, fill, "duration",
               [&](const Json& v) { sheet.fillDuration = r.Number(v, 0.0f, kMaxSeconds); });
        Member(r, fill, "ease", [&](const Json& v) { sheet.fillEase = ReadEase(r, v); });
    });
    return sheet;
}

Json BattlePassScreenTemplate(const BattlePassScreenSheet& sheet) {
    const std::string holder = std::string(kRoot) + "/Holder";
    // The fields are added in the screen's declared order (each track adds its own in that order),
    // so the file reads like the class.
    Json fields = {{"_UILayer", 1},
                   {"BG", std::string(kRoot) + "/BG"},
                   {"Holder", holder},
                   {"BackButton", holder + "/BackButton"}};
    Json holderNode = Node("Holder", 0, 0, Stretched(), {{"CanvasGroup", Json::object()}});
    AddChild(holderNode, Button("BackButton", -880, 470, 110, 110, ""));
    AddChild(holderNode, Node("AreaProgress", 0, 470, Sized(600, 100), Json::object()));
    AddChild(holderNode, Node("AreaNoelProgress", 0, 470, Sized(600, 100), Json::object(), false));
    AddChild(holderNode, Track(sheet, kNormal, false, sheet.trackHeight * 0.55f, fields));
    AddChild(holderNode, Track(sheet, kSpecial, true, -sheet.trackHeight * 0.55f, fields));
    fields["AreaProgress"] = Json::array({holder + "/AreaProgress"});
    fields["AreaNoelProgress"] = Json::array({holder + "/AreaNoelProgress"});
    fields["valueFillAmountProgress"] = {{"Duration", Num(sheet.fillDuration)},
                                         {"ease", static_cast<int>(sheet.fillEase)}};

    Json screen = {{"type", "Template"}, {"name", kRoot}};
    screen["components"] = {{"RectTransform", Stretched()}, {"BattlePassMenu", std::move(fields)}};
    screen["children"] =
        Json::array({Node("BG", 0, 0, Stretched(), {{"Image", Json::object()}}), std::move(holderNode)});
    return screen;
}

}  // namespace content
