#include "ui/ScroViewCell.h"

#include <charconv>

#include "core/MusicManager.h"
#include "engine/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "ui/ScroViewList.h"

void ScroViewCell::SetIsUse(bool use) {
    isUse = use;
    if (node()) node()->SetActive(use);
}

void ScroViewCell::ClickEvent(int type) {
    ScroViewList* list = Scroviewlist;
    if (!list) return;
    if (list->onClickDelegate) {
        if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_cell);
        list->onClickDelegate(CellData, type);
    } else if (list->onClickDelegate2) {
        if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_cell);
        list->onClickDelegate2(this, type);
    }
}

eng::Node* ScroViewCell::Part(std::string_view path) const {
    if (!node()) return nullptr;
    if (path.empty() || path == ".") return node();
    return node()->TryFind(path);
}

void ScroViewCell::WireButtons() {
    for (const auto& [path, type] : buttonTypes) {
        eng::Node* n = Part(path);
        eng::Button* b = n ? n->Get<eng::Button>() : nullptr;
        if (!b) {
            eng::Log::Error("ScroViewCell: no button \"" + path + "\" in row " + (node() ? node()->Path() : ""));
            continue;
        }
        const int t = type;
        b->onClick = [this, t] { ClickEvent(t); };
    }
}

bool ScroViewCell::ParseButtonTypes(std::string_view text, std::vector<std::pair<std::string, int>>& out) {
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
        return s;
    };
    bool ok = true;
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string_view item = trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (item.empty()) continue;
        size_t colon = item.rfind(':');
        if (colon == std::string_view::npos) { ok = false; continue; }
        std::string_view path = trim(item.substr(0, colon));
        std::string_view num = trim(item.substr(colon + 1));
        int type = 0;
        auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), type);
        if (path.empty() || ec != std::errc() || p != num.data() + num.size()) { ok = false; continue; }
        out.emplace_back(std::string(path), type);
    }
    return ok;
}

void ScroViewCell::RegisterLayoutType() {
    eng::RegisterComponentType("ScroViewCell", [](eng::Node* node, const eng::XmlNode& e) {
        ScroViewCell* c = node->AddComponent<ScroViewCell>();
        if (eng::XmlAttr a = e.attribute("buttons")) {
            if (!ParseButtonTypes(a.as_string(), c->buttonTypes))
                eng::Log::Error(std::string("ScroViewCell: bad buttons=\"") + a.as_string() + "\" on " + node->Path());
        }
    });
}
