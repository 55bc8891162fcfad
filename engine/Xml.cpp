/*
 * Parses text with pugixml, turning a failure into a message with its position, and escapes text
 * for hand-written XML.
 */
#include "engine/Xml.h"

#include <algorithm>

namespace eng {

bool ParseXml(XmlDoc& doc, std::string_view text, std::string* error) {
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(),
                                               pugi::parse_default, pugi::encoding_utf8);
    if (r) return true;
    if (error) {
        size_t off = r.offset < 0 ? 0 : static_cast<size_t>(r.offset);
        off = std::min(off, text.size());
        size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(off), '\n'));
        *error = std::string(r.description()) + " at offset " + std::to_string(off) + " (line " +
                 std::to_string(line) + ")";
    }
    return false;
}

std::string XmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        // A raw line break or tab in an attribute value is read back as a space by XML parsers; a
        // character reference survives.
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        case '\t': out += "&#9;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

} // namespace eng
