/*
 * Loads the descriptions of goods and relief projects from a text file and looks them up by id.
 * The first lookup triggers the single read, whose outcome, good or bad, is final unless Load is
 * called directly. Load parses into a temporary and swaps it in only when each line was accepted,
 * so a damaged text changes nothing.
 */
#include "economy/FamilyAssetTexts.h"

#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Format.h"

namespace {

struct Texts {
    std::map<int, std::string> goods;
    std::map<int, std::string> fupin;
};

Texts& Current() {
    static Texts t;
    return t;
}

// Set once the file was tried (or a text was loaded in its place).
bool tried = false;

void EnsureLoaded() {
    if (tried) return;
    // Set before reading, so a missing or damaged file is tried and logged once, not on each
    // lookup.
    tried = true;
    std::string text;
    if (!eng::Resources::ReadText(FamilyAssetTexts::File, text)) {
        eng::Log::Error(std::string("family asset texts missing: ") + FamilyAssetTexts::File);
        return;
    }
    std::string error;
    // Load's error begins with the line number, so the log reads like "data/family_assets.txt:12:
    // no tab after the id".
    if (!FamilyAssetTexts::Load(text, &error)) eng::Log::Error(std::string(FamilyAssetTexts::File) + ":" + error);
}

const std::string& Lookup(const std::map<int, std::string>& m, int id) {
    // Lives for the whole run, so a reference to it can be returned for an unknown id.
    static const std::string none;
    auto it = m.find(id);
    return it == m.end() ? none : it->second;
}

}  // namespace

const std::string& FamilyAssetTexts::GoodsDes(int goodsid) {
    EnsureLoaded();
    return Lookup(Current().goods, goodsid);
}

const std::string& FamilyAssetTexts::FuPinDes(int id) {
    EnsureLoaded();
    return Lookup(Current().fupin, id);
}

bool FamilyAssetTexts::Load(std::string_view text, std::string* error) {
    Texts read;
    std::map<int, std::string>* section = nullptr;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = std::to_string(lineNo) + ": " + why;
        return false;
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // When the last line has no newline, end is the text size and pos passes it, which ends
        // the loop.
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (line == "[goods]") {
            section = &read.goods;
            continue;
        }
        if (line == "[fupin]") {
            section = &read.fupin;
            continue;
        }
        if (!section) return fail("an entry before the first section");
        size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return fail("no tab after the id");
        int id = 0;
        if (!eng::ParseInt32(line.substr(0, tab), id)) return fail("the id is not a number");
        std::string value;
        std::string_view raw = line.substr(tab + 1);
        // Only a backslash followed by n becomes a line break: the four characters a\nb turn into
        // three. Any other backslash, also one at the end, is kept.
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
                value += '\n';
                ++i;
            } else {
                value += raw[i];
            }
        }
        // Ids must be unique within a section; the same id may stand in both.
        if (!section->emplace(id, std::move(value)).second) return fail("id " + std::to_string(id) + " twice");
    }
    // Replaces both maps, so references returned by earlier lookups into them end here.
    Current() = std::move(read);
    // Keeps a later lookup from reading the file over the text just loaded.
    tried = true;
    return true;
}
