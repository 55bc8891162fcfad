/*
 * Builds a tree of UI nodes from an XML layout, with defaults from a style sheet that is parsed
 * once and kept until Style::Reset. For each element, Build gathers the attributes into an
 * AttrSet, applies the rectangle, adds the widgets, runs a registered component factory and then
 * goes down into the child elements. Toggle groups are linked once the tree is complete, and only
 * then does the tree move under the caller's parent. Errors travel as LayoutError with file and
 * line; TryLoadLayout turns them into a log entry and a null result. A component type must be
 * registered before a layout names it.
 */
#include "engine/ui/Layout.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Xml.h"
#include "engine/ui/PressActions.h"
#include "engine/ui/Widgets.h"

namespace eng {

// The base class is initialised before the members, so file is still whole when the message is put
// together and can be moved afterwards. A message reads like "layouts/hud.xml:12: the layout is
// empty".
LayoutError::LayoutError(std::string file, int line, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + what), file_(std::move(file)), line_(line) {}

namespace {

using Attrs = std::vector<std::pair<std::string, std::string>>;

int LineOf(std::string_view text, ptrdiff_t offset) {
    if (offset < 0) return 1;
    int line = 1;
    for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(text.size()); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

// A function-local static is built on first use, so static initialisers in other source files can
// register component types in whatever order they run.
std::map<std::string, ComponentFactory>& Factories() {
    static std::map<std::string, ComponentFactory> f;
    return f;
}

}  // namespace

// ================================================================ style

struct Style::Impl {
    // Names are stored without the leading "@"; AttrSet strips it before it asks.
    std::map<std::string, Color> palette;
    // Sizes are checked to be above zero on loading, which lets the readers pass -1 as fallback to
    // detect an unknown name.
    std::map<std::string, float> fonts;
    std::map<std::string, Attrs> looks;  // with bases resolved
};

namespace {
std::unique_ptr<Style>& StyleSlot() {
    static std::unique_ptr<Style> s;
    return s;
}

// The casts to unsigned char are needed because isspace is undefined for negative values, which
// the bytes of non-ASCII text can be.
void Trim(std::string& s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    s.erase(0, i);
}
}  // namespace

Style::Style() : impl_(std::make_unique<Impl>()) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it.
Style::~Style() = default;

// Destroys the shared style, so references from Get and pointers from Look dangle afterwards. A
// Loader keeps such a reference for its whole life, so this must not run during a load. The next
// Get reads the file again.
void Style::Reset() { StyleSlot().reset(); }

// The slot is filled only once the whole file has been read. If an error is thrown halfway, st is
// dropped, the slot stays empty and the next call parses again.
const Style& Style::Get() {
    auto& slot = StyleSlot();
    if (slot) return *slot;
    std::unique_ptr<Style> st(new Style());
    const std::string file = "layouts/style.xml";
    std::string text;
    if (!Resources::ReadText(file, text)) {
        // No style file: every look is the built-in default.
        Log::Error("没有样式文件 " + file + ", 使用内置样式");
        // The empty style is kept like a loaded one, so the file is not looked for again until
        // Reset.
        slot = std::move(st);
        return *slot;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
    if (!r) throw LayoutError(file, LineOf(text, r.offset), r.description());
    pugi::xml_node root = doc.child("style");
    if (!root) throw LayoutError(file, 1, "the root element must be <style>");
    auto line = [&](const pugi::xml_node& n) { return LineOf(text, n.offset_debug()); };
    for (pugi::xml_node c : root.child("palette").children("color")) {
        Color col;
        if (!Color::Parse(c.attribute("value").value(), col))
            throw LayoutError(file, line(c), std::string("bad colour \"") + c.attribute("value").value() + "\"");
        st->impl_->palette[c.attribute("name").value()] = col;
    }
    for (pugi::xml_attribute a : root.child("fonts").attributes()) {
        char* end = nullptr;
        float v = std::strtof(a.value(), &end);
        // An empty value makes strtof return 0, which the v <= 0 test rejects; *end rejects
        // trailing text, as in "24px".
        if (!end || *end || v <= 0) throw LayoutError(file, line(root.child("fonts")), std::string("bad font size ") + a.name());
        st->impl_->fonts[a.name()] = v;
    }
    // The looks are collected first and resolved in a second pass, so a look may name a base that
    // stands later in the file. The line numbers are kept for errors found in that pass.
    std::map<std::string, std::pair<Attrs, std::string>> raw;
    std::map<std::string, int> lines;
    for (pugi::xml_node l : root.children("look")) {
        std::string name = l.attribute("name").value();
        if (name.empty()) throw LayoutError(file, line(l), "a <look> needs a name");
        Attrs a;
        for (pugi::xml_attribute at : l.attributes()) {
            std::string k = at.name();
            // These two describe the look itself. If name were passed on, elements using the look
            // would take it as their node name.
            if (k == "name" || k == "base") continue;
            a.emplace_back(k, at.value());
        }
        // A second look with the same name replaces the first one.
        raw[name] = {a, l.attribute("base").value()};
        lines[name] = line(l);
    }
    for (auto& [name, v] : raw) {
        // Resolve the chain of bases, base first.
        std::vector<std::string> chain{name};
        std::string b = v.second;
        while (!b.empty()) {
            // The test must come before raw[b], since operator[] would add an entry for an unknown
            // name to the map being walked.
            if (!raw.count(b)) throw LayoutError(file, lines[name], "unknown base look \"" + b + "\"");
            // A circle never reaches an empty base, so the length stops it: the chain starts with
            // the look itself, may take up to 16 bases, and one more throws.
            if (chain.size() > 16) throw LayoutError(file, lines[name], "looks based on each other in a circle");
            chain.push_back(b);
            b = raw[b].second;
        }
        // Attributes are appended from the outermost base inwards and duplicates stay in the list.
        // With color "red" in the base and "blue" in the look, both are stored in that order, and
        // AddLook writes them one after the other, so "blue" remains.
        Attrs merged;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            for (auto& kv : raw[*it].first) merged.push_back(kv);
        st->impl_->looks[name] = merged;
    }
    slot = std::move(st);
    return *slot;
}

Color Style::PaletteColor(std::string_view name, Color fallback) const {
    auto it = impl_->palette.find(std::string(name));
    return it == impl_->palette.end() ? fallback : it->second;
}

float Style::FontSize(std::string_view name, float fallback) const {
    auto it = impl_->fonts.find(std::string(name));
    return it == impl_->fonts.end() ? fallback : it->second;
}

// Returns null for an unknown name. The pointer leads into the style's own map and lasts until
// Reset.
const std::vector<std::pair<std::string, std::string>>* Style::Look(std::string_view name) const {
    auto it = impl_->looks.find(std::string(name));
    return it == impl_->looks.end() ? nullptr : &it->second;
}

// Registering a name a second time replaces the earlier factory.
void RegisterComponentType(const std::string& name, ComponentFactory factory) { Factories()[name] = std::move(factory); }

// ================================================================ loader

namespace {

// The attributes of one element: looks first, the element's own last.
class AttrSet {
public:
    AttrSet(const std::string& file, int line, const Style& style) : file_(file), line_(line), style_(style) {}
    // The flag true marks a value as coming from a look, which frees it from the check in
    // CheckAllUsed. A call made after AddOwn overwrites the element's own values, so Build has to
    // add those again.
    void AddLook(const Attrs& a) {
        for (auto& kv : a) vals_[kv.first] = {kv.second, true};
    }
    void AddOwn(const std::string& k, const std::string& v) { vals_[k] = {v, false}; }
    // Does not count as reading. An attribute that is tested here but not fetched afterwards is
    // still reported as unknown.
    bool Has(const std::string& k) const { return vals_.count(k) > 0; }
    // The getters come through here, and this is where an attribute is marked as used. Returns
    // null when neither a look nor the element sets it.
    const std::string* Raw(const std::string& k) {
        auto it = vals_.find(k);
        if (it == vals_.end()) return nullptr;
        used_.insert(k);
        return &it->second.first;
    }
    // Being noreturn lets Bool and the other readers end in a failing branch without a return
    // value.
    [[noreturn]] void Fail(const std::string& what) const { throw LayoutError(file_, line_, what); }

    std::string Str(const std::string& k, const std::string& def = "") {
        const std::string* v = Raw(k);
        return v ? *v : def;
    }
    // Accepts a plain number or "@name" for a font size from the style. Only an absent attribute
    // gives def; an empty, infinite or partly numeric value such as "12px" is an error.
    float Num(const std::string& k, float def) {
        const std::string* v = Raw(k);
        if (!v) return def;
        std::string s = *v;
        Trim(s);
        if (!s.empty() && s[0] == '@') {
            float f = style_.FontSize(s.substr(1), -1);
            if (f < 0) Fail("unknown font size \"" + s + "\" in " + k);
            return f;
        }
        char* end = nullptr;
        float f = std::strtof(s.c_str(), &end);
        if (s.empty() || *end || !std::isfinite(f)) Fail("\"" + *v + "\" is not a number (" + k + ")");
        return f;
    }
    // Rounds to the nearest whole number, halves away from zero: "2.5" gives 3 and "-2.5" gives
    // -3.
    int Int(const std::string& k, int def) { return static_cast<int>(std::lround(Num(k, static_cast<float>(def)))); }
    bool Bool(const std::string& k, bool def) {
        const std::string* v = Raw(k);
        if (!v) return def;
        if (*v == "true" || *v == "1" || *v == "yes") return true;
        if (*v == "false" || *v == "0" || *v == "no") return false;
        Fail("\"" + *v + "\" is not true or false (" + k + ")");
    }
    // Splits at commas, and each part may be a number or an "@name" size. An absent or empty value
    // gives an empty list, "10,,20" fails on its empty middle part, and "10," gives just 10
    // because getline yields nothing after the last comma.
    std::vector<float> Nums(const std::string& k) {
        const std::string* v = Raw(k);
        std::vector<float> out;
        if (!v) return out;
        std::stringstream ss(*v);
        std::string part;
        while (std::getline(ss, part, ',')) {
            Trim(part);
            if (!part.empty() && part[0] == '@') {
                float f = style_.FontSize(part.substr(1), -1);
                if (f < 0) Fail("unknown size \"" + part + "\" in " + k);
                out.push_back(f);
                continue;
            }
            char* end = nullptr;
            float f = std::strtof(part.c_str(), &end);
            if (part.empty() || *end || !std::isfinite(f)) Fail("\"" + *v + "\" is not a list of numbers (" + k + ")");
            out.push_back(f);
        }
        return out;
    }
    // Leaves out untouched when the attribute is absent, so callers put their default there first.
    // One number serves both axes: "8" gives {8, 8}.
    bool Vec(const std::string& k, Vec2& out) {
        if (!Has(k)) return false;
        auto n = Nums(k);
        if (n.size() == 1) out = {n[0], n[0]};
        else if (n.size() == 2) out = {n[0], n[1]};
        else Fail(k + " needs two numbers \"x,y\"");
        return true;
    }
    // Like Vec, returns false and keeps the caller's colour when the attribute is absent.
    bool Col(const std::string& k, Color& out) {
        const std::string* v = Raw(k);
        if (!v) return false;
        std::string s = *v;
        Trim(s);
        // "@name" or a palette name, "#rrggbb[aa]", a colour name; "@name/0.5" sets alpha.
        float alpha = -1;
        size_t slash = s.find('/');
        if (slash != std::string::npos) {
            char* end = nullptr;
            // Alpha is split off before the name is looked up, so it can follow a palette name as
            // well as a hex value. The -1 set above means that none was given.
            alpha = std::strtof(s.c_str() + slash + 1, &end);
            if (*end || alpha < 0 || alpha > 1) Fail("bad alpha in colour \"" + *v + "\"");
            s = s.substr(0, slash);
        }
        std::string name = !s.empty() && s[0] == '@' ? s.substr(1) : s;
        Color c;
        Color miss{1, 2, 3, 4};
        // The palette is asked first, so a palette entry wins over a built-in colour of the same
        // name. With "@" the name has to be in the palette, as Color::Parse is then not tried.
        Color pc = style_.PaletteColor(name, miss);
        if (!(pc == miss)) c = pc;
        else if (s[0] == '@' || !Color::Parse(s, c)) Fail("unknown colour \"" + *v + "\" (" + k + ")");
        // Replaces the alpha the colour brought along: "/0.5" gives 127.5, rounded to 128.
        if (alpha >= 0) c.a = static_cast<uint8_t>(std::lround(alpha * 255));
        out = c;
        return true;
    }
    // Padding is filled in the order left, right, top, bottom, unlike the order in the XML. With
    // two numbers the first is vertical: "10,20" gives 10 at top and bottom and 20 at left and
    // right.
    Padding Pad(const std::string& k) {
        Padding p;
        auto n = Nums(k);
        if (n.empty()) return p;
        if (n.size() == 1) p = {n[0], n[0], n[0], n[0]};
        else if (n.size() == 2) p = {n[1], n[1], n[0], n[0]};
        else if (n.size() == 4) p = {n[3], n[1], n[0], n[2]};  // top, right, bottom, left
        else Fail(k + " needs 1, 2 or 4 numbers (top,right,bottom,left)");
        return p;
    }
    TextAnchor Align(const std::string& k, TextAnchor def) {
        const std::string* v = Raw(k);
        if (!v) return def;
        static const std::map<std::string, TextAnchor> m = {
            {"top-left", TextAnchor::UpperLeft},     {"top", TextAnchor::UpperCenter},
            {"top-right", TextAnchor::UpperRight},   {"left", TextAnchor::MiddleLeft},
            {"center", TextAnchor::MiddleCenter},    {"right", TextAnchor::MiddleRight},
            {"bottom-left", TextAnchor::LowerLeft},  {"bottom", TextAnchor::LowerCenter},
            {"bottom-right", TextAnchor::LowerRight},
        };
        auto it = m.find(*v);
        if (it == m.end()) Fail("unknown alignment \"" + *v + "\" (top-left, top, top-right, left, center, right, bottom-left, bottom, bottom-right)");
        return it->second;
    }
    // Attributes of the element itself that nothing read.
    void CheckAllUsed(const std::string& element) const {
        // Catches misspelled attributes and ones that have no meaning in the element's current
        // setup. Unread values from looks pass, so one look can serve several kinds of element.
        for (auto& [k, v] : vals_)
            if (!v.second && !used_.count(k)) Fail("unknown attribute " + k + " on <" + element + ">");
    }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
    const Style& style_;
    // Each name maps to its value and to whether a look supplied it.
    std::map<std::string, std::pair<std::string, bool>> vals_;
    std::set<std::string> used_;
};

// A toggle waiting for its group. The group may stand later in the file than the toggle, so Load
// resolves the name once all nodes exist; the line is kept for the error message.
struct PendingGroup {
    Toggle* toggle;
    std::string group;
    int line;
};

class Loader {
public:
    // The loader only views the text, so the caller must keep it alive until Load returns.
    // Fetching the style can itself throw a LayoutError for the style file.
    Loader(std::string file, std::string_view text) : file_(std::move(file)), text_(text), style_(Style::Get()) {}

    Node* Load(Node* parent) {
        pugi::xml_document doc;
        pugi::xml_parse_result r = doc.load_buffer(text_.data(), text_.size());
        if (!r) throw LayoutError(file_, LineOf(text_, r.offset), r.description());
        pugi::xml_node root = doc.document_element();
        if (std::string(root.name()) != "layout") throw LayoutError(file_, Line(root), "the root element must be <layout>");
        pugi::xml_node top;
        for (pugi::xml_node c : root.children()) {
            // Comments and stray text are skipped; a second element is an error, because Load
            // returns a single node.
            if (c.type() != pugi::node_element) continue;
            if (top) throw LayoutError(file_, Line(c), "a layout holds one top node");
            top = c;
        }
        if (!top) throw LayoutError(file_, Line(root), "the layout is empty");
        if (!parent) throw LayoutError(file_, Line(root), "no parent node to load the layout under");
        // Build aside, attach only when the whole file is good.
        auto holder = std::make_unique<Node>("holder");
        // The holder takes the parent's current size, so that the anchors of the top node refer to
        // a rectangle of that size during the build. If something throws, the holder takes the
        // unfinished tree down with it and the parent is left unchanged.
        holder->sizeDelta = parent->RectSize();
        Node* made = Build(top, holder.get());
        for (auto& p : pending_) {
            // The top node may be the group itself, so its own name is compared before FindDeep is
            // asked.
            Node* g = made->Name() == p.group ? made : made->FindDeep(p.group);
            ToggleGroup* tg = g ? g->GetComponent<ToggleGroup>() : nullptr;
            if (!tg) throw LayoutError(file_, p.line, "no toggle group named \"" + p.group + "\"");
            // The state is read before the toggle joins, and a toggle that was on is set on again
            // afterwards, this time with its group in place. In Build, isOn was applied while the
            // toggle had no group.
            bool on = p.toggle->IsOn();
            p.toggle->SetGroup(tg);
            if (on) p.toggle->SetIsOn(true, false);
        }
        made->SetParent(parent);
        return made;
    }

private:
    int Line(const pugi::xml_node& n) const { return LineOf(text_, n.offset_debug()); }

    static std::string Lower(std::string s) {
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    // Later steps override earlier ones: preset, single anchors and pivot, size, width and height,
    // pos, margin. Keep this order, because size and margin look at the final anchors to tell
    // which axes are stretched.
    void ApplyRect(Node* n, AttrSet& a) {
        if (a.Has("anchor")) {
            std::string p = a.Str("anchor");
            struct Preset { const char* name; Vec2 mn, mx, pv; };
            // Values are fractions of the parent, with y = 1 at the top. An axis whose mn and mx
            // differ is stretched, and its size is then cleared: "top-stretch" turns the starting
            // {100, 100} into {0, 100}.
            static const Preset presets[] = {
                {"center", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}},   {"top", {.5f, 1}, {.5f, 1}, {.5f, 1}},
                {"bottom", {.5f, 0}, {.5f, 0}, {.5f, 0}},         {"left", {0, .5f}, {0, .5f}, {0, .5f}},
                {"right", {1, .5f}, {1, .5f}, {1, .5f}},          {"top-left", {0, 1}, {0, 1}, {0, 1}},
                {"top-right", {1, 1}, {1, 1}, {1, 1}},            {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
                {"bottom-right", {1, 0}, {1, 0}, {1, 0}},         {"stretch", {0, 0}, {1, 1}, {.5f, .5f}},
                {"top-stretch", {0, 1}, {1, 1}, {.5f, 1}},        {"bottom-stretch", {0, 0}, {1, 0}, {.5f, 0}},
                {"middle-stretch", {0, .5f}, {1, .5f}, {.5f, .5f}}, {"left-stretch", {0, 0}, {0, 1}, {0, .5f}},
                {"right-stretch", {1, 0}, {1, 1}, {1, .5f}},      {"center-stretch", {.5f, 0}, {.5f, 1}, {.5f, .5f}},
            };
            bool found = false;
            for (auto& pr : presets)
                if (p == pr.name) {
                    n->anchorMin = pr.mn;
                    n->anchorMax = pr.mx;
                    n->pivot = pr.pv;
                    found = true;
                    // Stretched axes start with no inset.
                    if (pr.mn.x != pr.mx.x) n->sizeDelta.x = 0;
                    if (pr.mn.y != pr.mx.y) n->sizeDelta.y = 0;
                }
            if (!found) a.Fail("unknown anchor \"" + p + "\"");
        }
        // These come after the preset, so a layout can take a preset and change only its pivot,
        // for example.
        a.Vec("anchorMin", n->anchorMin);
        a.Vec("anchorMax", n->anchorMax);
        a.Vec("pivot", n->pivot);
        Vec2 size = n->sizeDelta;
        if (a.Vec("size", size)) {
            if (n->anchorMin.x == n->anchorMax.x) n->sizeDelta.x = size.x;
            if (n->anchorMin.y == n->anchorMax.y) n->sizeDelta.y = size.y;
            // On a stretched axis a size is the inset sum (negative shrinks).
            if (n->anchorMin.x != n->anchorMax.x) n->sizeDelta.x = size.x;
            if (n->anchorMin.y != n->anchorMax.y) n->sizeDelta.y = size.y;
        }
        // Read after size, so either one can replace a single axis of it.
        if (a.Has("width")) n->sizeDelta.x = a.Num("width", 0);
        if (a.Has("height")) n->sizeDelta.y = a.Num("height", 0);
        a.Vec("pos", n->anchoredPosition);
        // Acts on stretched axes only and replaces size and pos there. With "stretch" and margin
        // "10,20,30,40", left is 40 and right 20: the width becomes 60 less than the parent's, and
        // x = 40 * 0.5 - 20 * 0.5 = 10 moves the centre so that both gaps come out right.
        // Vertically, the height is 40 less and y = 30 * 0.5 - 10 * 0.5 = 10.
        if (a.Has("margin")) {
            Padding m = a.Pad("margin");
            if (n->anchorMin.x != n->anchorMax.x) {
                n->sizeDelta.x = -(m.left + m.right);
                n->anchoredPosition.x = m.left * (1 - n->pivot.x) - m.right * n->pivot.x;
            }
            if (n->anchorMin.y != n->anchorMax.y) {
                n->sizeDelta.y = -(m.top + m.bottom);
                n->anchoredPosition.y = m.bottom * (1 - n->pivot.y) - m.top * n->pivot.y;
            }
        }
        if (a.Has("scale")) {
            Vec2 s{1, 1};
            a.Vec("scale", s);
            n->localScale = s;
        }
        n->localRotation = a.Num("rotation", 0);
        n->SetActive(a.Bool("active", true));
        n->clipChildren = a.Bool("clip", false);
        // The component is added only when one of the three attributes is present; a preferred
        // size that was not given is passed as -1.
        if (a.Has("preferredHeight") || a.Has("preferredWidth") || a.Has("ignoreLayout")) {
            auto* le = n->AddComponent<LayoutElement>();
            le->preferredHeight = a.Num("preferredHeight", -1);
            le->preferredWidth = a.Num("preferredWidth", -1);
            le->ignoreLayout = a.Bool("ignoreLayout", false);
        }
        // allowSwitchOff is read only here, so on an element without toggleGroup it is reported as
        // unknown.
        if (a.Bool("toggleGroup", false)) {
            auto* g = n->AddComponent<ToggleGroup>();
            g->allowSwitchOff = a.Bool("allowSwitchOff", false);
        }
    }

    // Adds an Image and fills it from the attributes. A prefix is joined in camel case, so "track"
    // and "borderColor" make trackBorderColor; raycast takes no prefix. Colours not given keep the
    // component's defaults, which callers may change afterwards.
    Image* AddImage(Node* n, AttrSet& a, const std::string& prefix = "") {
        auto* img = n->AddComponent<Image>();
        auto k = [&](const char* name) {
            if (prefix.empty()) return std::string(name);
            std::string s = name;
            s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
            return prefix + s;
        };
        a.Col(k("color"), img->color);
        if (a.Has(k("sprite"))) img->SetSprite(a.Str(k("sprite")));
        img->label = a.Str(k("label"));
        img->cornerRadius = a.Num(k("radius"), 0);
        img->borderWidth = a.Num(k("border"), 0);
        a.Col(k("borderColor"), img->borderColor);
        img->fillAmount = a.Num(k("fill"), 1);
        img->raycastTarget = a.Bool("raycast", true);
        return img;
    }

    void SetTextProps(Text* t, AttrSet& a, const std::string& prefix) {
        // In a Text element the props have no prefix; in a button, "text...".
        auto k = [&](const char* name) {
            // On a Text element, "size" already means the rectangle in ApplyRect, so the font size
            // is called fontSize there. With the prefix "text" the same property becomes textSize.
            if (prefix.empty()) return std::string(name) == "size" ? std::string("fontSize") : std::string(name);
            std::string s = name;
            s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
            return prefix + s;
        };
        t->fontSize = a.Num(k("size"), t->fontSize);
        a.Col(k("color"), t->color);
        t->alignment = a.Align(k("align"), t->alignment);
        t->wrap = a.Bool(k("wrap"), t->wrap);
        t->lineSpacing = a.Num(k("lineSpacing"), t->lineSpacing);
        t->minFontSize = a.Num(k("minFontSize"), t->minFontSize);
        t->richText = a.Bool(k("rich"), t->richText);
        if (a.Bool(k("bold"), false)) t->fontStyle = FontStyle::Bold;
    }

    // Centring and wrapping are set before SetTextProps, so the "text..." attributes can change
    // them. Whatever a caller sets on the returned Text is applied last and wins over those
    // attributes.
    Text* AddLabel(Node* parent, const std::string& name, AttrSet& a, const std::string& text, Padding inset) {
        Node* ln = parent->AddChild(name);
        ln->Stretch(inset.left, inset.bottom, inset.right, inset.top);
        auto* t = ln->AddComponent<Text>();
        t->alignment = TextAnchor::MiddleCenter;
        t->wrap = true;
        SetTextProps(t, a, "text");
        t->SetText(text);
        return t;
    }

    // Far beyond any screen; a deeper file is refused before the loader's
    // recursion could run out of stack.
    static constexpr int kMaxDepth = 200;

    // Builds one element with its whole subtree and returns its node. The top element has depth 1,
    // so level 200 is still accepted and level 201 throws.
    Node* Build(const pugi::xml_node& e, Node* parent, int depth = 1) {
        if (depth > kMaxDepth)
            throw LayoutError(file_, Line(e), "elements nested more than " + std::to_string(kMaxDepth) + " deep");
        std::string type = e.name();
        // Element names match in any letter case, while error messages show the name as written.
        // The lower-case form also picks the default look, so a look named "button" applies to
        // each Button, and it names nodes that have no name attribute.
        std::string lt = Lower(type);
        AttrSet a(file_, Line(e), style_);
        static const std::set<std::string> known = {"node", "panel", "image", "text", "button", "toggle",
                                                     "slider", "input", "scroll", "grid", "vlayout", "hlayout", "mesh"};
        if (!known.count(lt))
            a.Fail("unknown element <" + type + "> (Node, Panel, Image, Text, Button, Toggle, Slider, Input, Scroll, Grid, VLayout, HLayout, Mesh)");
        if (const Attrs* def = style_.Look(lt)) a.AddLook(*def);
        for (pugi::xml_attribute at : e.attributes()) a.AddOwn(at.name(), at.value());
        // There are three layers: the default look of the element type, the looks listed here, and
        // the element's own attributes. The looks are separated by spaces and a later one wins
        // over an earlier one. Adding them overwrites own values set above, which is why those are
        // added once more.
        if (a.Has("style")) {
            std::string s = a.Str("style");
            std::stringstream ss(s);
            std::string one;
            while (ss >> one) {
                const Attrs* look = style_.Look(one);
                if (!look) a.Fail("unknown style \"" + one + "\"");
                a.AddLook(*look);
            }
            // The element's own attributes win over its looks.
            for (pugi::xml_attribute at : e.attributes()) a.AddOwn(at.name(), at.value());
            a.Str("style");
        }
        std::string name = a.Str("name", lt);
        Node* n = parent->AddChild(name);
        // The starting size has to be in place before ApplyRect, which changes only what the
        // attributes ask for.
        n->sizeDelta = {100, 100};
        ApplyRect(n, a);
        Node* childParent = n;
        // Text and CDATA pieces are joined in order, even when child elements stand between them.
        // Only the Text element uses the result.
        std::string body;
        for (pugi::xml_node c : e.children())
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) body += c.value();

        if (lt == "panel" || lt == "image") {
            AddImage(n, a);
        } else if (lt == "text") {
            auto* t = n->AddComponent<Text>();
            SetTextProps(t, a, "");
            t->raycastTarget = a.Bool("raycast", false);
            // The attribute wins over the body as soon as it is present, even if it is empty.
            t->SetText(a.Has("text") ? a.Str("text") : body);
        } else if (lt == "button") {
            AddImage(n, a);
            auto* b = n->AddComponent<Button>();
            b->interactable = a.Bool("interactable", true);
            a.Col("pressedColor", b->pressedColor);
            a.Col("disabledColor", b->disabledColor);
            Padding inset = a.Pad("textPadding");
            AddLabel(n, "Text", a, a.Str("text"), inset);
        } else if (lt == "toggle") {
            // The two kinds share the face, the Toggle and the mark, but place and colour the mark
            // differently.
            std::string kind = a.Str("kind", "check");
            if (kind != "check" && kind != "tab") a.Fail("kind is check or tab");
            AddImage(n, a);
            auto* t = n->AddComponent<Toggle>();
            t->interactable = a.Bool("interactable", true);
            Node* mark = n->AddChild("Checkmark");
            if (kind == "tab") {
                // A tab: the face changes colour, a bar marks the selected one.
                t->useColors = true;
                a.Col("onColor", t->onColor);
                a.Col("offColor", t->offColor);
                a.Col("onTextColor", t->onTextColor);
                a.Col("offTextColor", t->offTextColor);
                // The bar spans 20% to 80% of the tab's width and sits 6 above its bottom edge. On
                // a tab 200 wide it is 120 wide, and 8 high unless markHeight says otherwise.
                mark->anchorMin = {0.2f, 0};
                mark->anchorMax = {0.8f, 0};
                mark->pivot = {0.5f, 0};
                mark->sizeDelta = {0, a.Num("markHeight", 8)};
                mark->anchoredPosition = {0, 6};
                auto* mi = mark->AddComponent<Image>();
                // The bar takes the selected text colour unless markColor is given, so onTextColor
                // has to be read before this.
                mi->color = t->onTextColor;
                a.Col("markColor", mi->color);
                mi->cornerRadius = 3;
                mi->raycastTarget = false;
                AddLabel(n, "Label", a, a.Str("text"), {});
                // The label starts in the unselected colour, which replaces a textColor read by
                // AddLabel.
                if (Node* l = n->TryFind("Label")) l->Get<Text>()->color = t->offTextColor;
            } else {
                // The other measures scale with the box. At 64, the corner radius is 12.8, and the
                // mark is inset by 12.8 on each side, which leaves it 38.4 wide.
                float box = a.Num("boxSize", 64);
                Node* bg = n->AddChild("Box");
                bg->anchorMin = bg->anchorMax = {0, 0.5f};
                bg->pivot = {0, 0.5f};
                bg->sizeDelta = {box, box};
                bg->anchoredPosition = {8, 0};
                auto* bi = bg->AddComponent<Image>();
                bi->color = colors::White;
                a.Col("boxColor", bi->color);
                bi->cornerRadius = box * 0.2f;
                bi->borderWidth = 3;
                bi->borderColor = Color{232, 115, 74, 255};
                // One attribute colours both the border and the mark, since the mark copies the
                // border colour below.
                a.Col("checkColor", bi->borderColor);
                bi->raycastTarget = false;
                // The mark was created directly under the toggle for both kinds; here it moves
                // into the box, so that Stretch measures its insets from the box.
                mark->SetParent(bg);
                mark->Stretch(box * 0.2f, box * 0.2f, box * 0.2f, box * 0.2f);
                auto* mi = mark->AddComponent<Image>();
                mi->color = bi->borderColor;
                mi->cornerRadius = box * 0.12f;
                mi->raycastTarget = false;
                // The box starts at 8 and ends at 72 when it is 64 wide; the label's left inset of
                // 64 + 24 = 88 leaves a gap of 16.
                Text* lt2 = AddLabel(n, "Label", a, a.Str("text"), Padding{box + 24, 0, 0, 0});
                lt2->alignment = TextAnchor::MiddleLeft;
            }
            // The mark and the colours are set before SetIsOn, so the first state is applied to a
            // complete toggle.
            t->graphic = mark;
            t->SetIsOn(a.Bool("isOn", false), false);
            if (a.Has("group")) pending_.push_back({t, a.Str("group"), a.line()});
        } else if (lt == "slider") {
            // A slider's own image is its track and reads trackColor, trackRadius and so on; a
            // plain color attribute is reported as unknown.
            auto* bgImg = AddImage(n, a, "track");
            if (!a.Has("trackColor")) bgImg->color = Color{226, 214, 194, 255};
            auto* s = n->AddComponent<Slider>();
            s->minValue = a.Num("min", 0);
            s->maxValue = a.Num("max", 1);
            s->wholeNumbers = a.Bool("whole", false);
            std::string dir = a.Str("direction", "horizontal");
            if (dir == "vertical") s->direction = Slider::Direction::BottomToTop;
            else if (dir != "horizontal") a.Fail("direction is horizontal or vertical");
            s->interactable = a.Bool("interactable", true);
            // Fill and handle get no anchors here; the slider receives them as fillRect and
            // handleRect, and SetLayout is called once both are known.
            Node* fill = n->AddChild("Fill");
            auto* fi = fill->AddComponent<Image>();
            fi->color = Color{232, 115, 74, 255};
            a.Col("fillColor", fi->color);
            fi->cornerRadius = bgImg->cornerRadius;
            fi->raycastTarget = false;
            Node* handle = n->AddChild("Handle");
            float hs = a.Num("handleSize", 56);
            handle->sizeDelta = {hs, hs};
            auto* hi = handle->AddComponent<Image>();
            hi->color = colors::White;
            a.Col("handleColor", hi->color);
            // Half the size as radius makes the handle a circle: 56 gives 28.
            hi->cornerRadius = hs / 2;
            hi->borderWidth = 2;
            hi->borderColor = fi->color;
            s->fillRect = fill;
            s->handleRect = handle;
            // The range, whole-number mode and direction are set before the first value, so
            // SetValue sees the final settings. Without a value attribute the slider starts at its
            // minimum.
            s->SetValue(a.Num("value", s->minValue), false);
            s->SetLayout();
        } else if (lt == "input") {
            AddImage(n, a);
            auto* f = n->AddComponent<InputField>();
            f->characterLimit = a.Int("limit", 0);
            std::string ct = a.Str("contentType", "standard");
            if (ct == "integer") f->contentType = InputField::ContentType::IntegerNumber;
            else if (ct != "standard") a.Fail("contentType is standard or integer");
            Padding inset = a.Pad("textPadding");
            // Without textPadding the text keeps 20 free on the left and right and nothing at top
            // and bottom.
            if (!a.Has("textPadding")) inset = {20, 20, 0, 0};
            Text* t = AddLabel(n, "Text", a, "", inset);
            t->alignment = TextAnchor::MiddleLeft;
            t->wrap = false;
            // The placeholder reads the same "text..." attributes as the typed text, so the two
            // match in font and size; placeholderColor then changes only this one.
            Text* ph = AddLabel(n, "Placeholder", a, a.Str("placeholder"), inset);
            ph->alignment = TextAnchor::MiddleLeft;
            ph->wrap = false;
            a.Col("placeholderColor", ph->color);
            f->textComponent = t;
            f->placeholder = ph->node();
            // The starting text goes through the field, after its text and placeholder are
            // connected. That is why the label above is created empty.
            f->SetText(a.Str("text"), false);
        } else if (lt == "scroll") {
            // Without one of these three the scroll area gets no image. Other image attributes,
            // such as border, are then left unread and reported as unknown.
            if (a.Has("color") || a.Has("sprite") || a.Has("radius")) AddImage(n, a);
            auto* s = n->AddComponent<ScrollRect>();
            s->vertical = a.Bool("vertical", true);
            s->horizontal = a.Bool("horizontal", false);
            s->inertia = a.Bool("inertia", true);
            s->scrollSensitivity = a.Num("wheelStep", s->scrollSensitivity);
            Node* view = n->AddChild("Viewport");
            view->Stretch();
            view->clipChildren = true;
            Node* content = view->AddChild("Content");
            // Only the scrolling direction uses its part: with contentSize "600,1200" and vertical
            // scrolling the height is 1200 and the width follows the viewport. With both
            // directions or neither, the content has the full size given. In all three cases it
            // hangs from the top left corner.
            Vec2 cs{0, 0};
            a.Vec("contentSize", cs);
            if (s->vertical && !s->horizontal) {
                content->anchorMin = {0, 1};
                content->anchorMax = {1, 1};
                content->pivot = {0, 1};
                content->sizeDelta = {0, cs.y};
            } else if (s->horizontal && !s->vertical) {
                content->anchorMin = {0, 0};
                content->anchorMax = {0, 1};
                content->pivot = {0, 1};
                content->sizeDelta = {cs.x, 0};
            } else {
                content->anchorMin = content->anchorMax = {0, 1};
                content->pivot = {0, 1};
                content->sizeDelta = cs;
            }
            content->anchoredPosition = {0, 0};
            std::string cl = a.Str("contentLayout");
            if (cl == "vertical" || cl == "horizontal") {
                // The cast gives both branches of the conditional a common pointer type, as the
                // two layout classes are otherwise unrelated to each other.
                LinearLayout* l = cl == "vertical" ? static_cast<LinearLayout*>(content->AddComponent<VerticalLayout>())
                                                   : content->AddComponent<HorizontalLayout>();
                // A single number here, but up to two for a grid: "8,4" is valid with
                // contentLayout grid and an error with vertical or horizontal.
                l->spacing = a.Num("spacing", 0);
                l->padding = a.Pad("padding");
                // Children are stretched across the scrolling direction only: to full width in a
                // column, to full height in a row.
                l->childForceExpandWidth = cl == "vertical";
                l->childForceExpandHeight = cl == "horizontal";
                l->childControlHeight = a.Bool("controlHeight", false);
                l->fitContent = true;
            } else if (cl == "grid") {
                auto* g = content->AddComponent<GridLayout>();
                a.Vec("cellSize", g->cellSize);
                a.Vec("spacing", g->spacing);
                g->padding = a.Pad("padding");
                g->fitHeight = true;
                if (a.Has("columns")) {
                    g->constraint = GridLayout::Constraint::FixedColumnCount;
                    g->constraintCount = a.Int("columns", 1);
                }
            } else if (!cl.empty()) {
                a.Fail("contentLayout is vertical, horizontal or grid");
            }
            s->content = content;
            // Child elements in the XML go into Content, not under the scroll node itself, so that
            // they move with it and are clipped by the viewport.
            childParent = content;
        } else if (lt == "grid") {
            if (a.Has("color")) AddImage(n, a);
            auto* g = n->AddComponent<GridLayout>();
            a.Vec("cellSize", g->cellSize);
            a.Vec("spacing", g->spacing);
            g->padding = a.Pad("padding");
            g->childAlignment = a.Align("childAlign", TextAnchor::UpperLeft);
            g->fitHeight = a.Bool("fit", false);
            // Columns take precedence. If an element sets both, rows is never read and is reported
            // as unknown.
            if (a.Has("columns")) {
                g->constraint = GridLayout::Constraint::FixedColumnCount;
                g->constraintCount = a.Int("columns", 1);
            } else if (a.Has("rows")) {
                g->constraint = GridLayout::Constraint::FixedRowCount;
                g->constraintCount = a.Int("rows", 1);
            }
        } else if (lt == "vlayout" || lt == "hlayout") {
            if (a.Has("color")) AddImage(n, a);
            LinearLayout* l = lt == "vlayout" ? static_cast<LinearLayout*>(n->AddComponent<VerticalLayout>())
                                              : n->AddComponent<HorizontalLayout>();
            l->spacing = a.Num("spacing", 0);
            l->padding = a.Pad("padding");
            l->childAlignment = a.Align("childAlign", TextAnchor::UpperLeft);
            l->childControlWidth = a.Bool("controlWidth", false);
            l->childControlHeight = a.Bool("controlHeight", false);
            l->childForceExpandWidth = a.Bool("expandWidth", false);
            l->childForceExpandHeight = a.Bool("expandHeight", false);
            l->fitContent = a.Bool("fit", false);
        } else if (lt == "mesh") {
            auto* m = n->AddComponent<MeshGraphic>();
            a.Col("color", m->color);
        } else {  // node
            // A plain node becomes visible only through color; a sprite without color is left
            // unread and reported.
            if (a.Has("color")) AddImage(n, a);
        }
        // The factory sees the node with its rectangle and widgets, but before its child elements
        // are built, before toggle groups are linked and before the tree is under its real parent.
        // Marking all own attributes as read lets a factory define names this loader does not
        // know; in return, misspelled names go unreported on such elements.
        if (a.Has("component")) {
            std::string c = a.Str("component");
            auto it = Factories().find(c);
            if (it == Factories().end()) a.Fail("unknown component \"" + c + "\"");
            it->second(n, e);
            // The factory reads its own attributes.
            for (pugi::xml_attribute at : e.attributes()) a.Raw(at.name());
        }
        // Comes after the factory, so a control added there can carry actions as well.
        for (const char* k : {"onPress", "onRelease"}) {
            if (!a.Has(k)) continue;
            auto* sel = n->GetComponent<Selectable>();
            if (!sel) a.Fail(std::string(k) + " needs a control (Button, Toggle, Slider, Input)");
            std::string action = a.Str(k), an;
            int arg = 0;
            // Parse serves only as a check, so that a bad action fails at load time; the control
            // keeps the full string and the parsed name and number are dropped.
            if (!PressActions::Parse(action, an, arg)) a.Fail("bad action \"" + action + "\" (name or name:number)");
            (std::string(k) == "onPress" ? sel->pressAction : sel->releaseAction) = action;
        }
        // Has to follow the last read of an attribute. A new attribute must be read above this
        // line or layouts using it will fail.
        a.CheckAllUsed(type);
        for (pugi::xml_node c : e.children())
            if (c.type() == pugi::node_element) Build(c, childParent, depth + 1);
        return n;
    }

    std::string file_;
    std::string_view text_;
    const Style& style_;
    std::vector<PendingGroup> pending_;
};

}  // namespace

// The label is used only in error messages. The text has to stay valid just for this call, and a
// fresh Loader is made each time because its list of waiting toggles belongs to one layout.
Node* LoadLayoutText(std::string_view xml, std::string_view fileLabel, Node* parent) {
    Loader l{std::string(fileLabel), xml};
    return l.Load(parent);
}

// The name is given without folder and extension: "hud" reads "layouts/hud.xml".
Node* LoadLayout(std::string_view name, Node* parent) {
    std::string file = "layouts/" + std::string(name) + ".xml";
    std::string text;
    if (name.empty() || !Resources::ReadText(file, text)) throw LayoutError(file, 0, "layout file missing or unreadable");
    return LoadLayoutText(text, file, parent);
}

// Catches LayoutError only, which includes errors in the style file; other exceptions pass through
// to the caller. The error string is written only on failure, so a caller that reuses it should
// rely on the returned pointer instead.
Node* TryLoadLayout(std::string_view name, Node* parent, std::string* error) {
    try {
        return LoadLayout(name, parent);
    } catch (const LayoutError& e) {
        Log::Error(e.what());
        if (error) *error = e.what();
        return nullptr;
    }
}

}  // namespace eng
