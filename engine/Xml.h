#pragma once
// XML: pugixml is the DOM. Writers that build XML as text use the escaping helper.
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/XmlFwd.h"

namespace eng {

// Parses a whole text; on failure returns false and fills `error` with the
// reason and the byte offset.
bool ParseXml(XmlDoc& doc, std::string_view text, std::string* error = nullptr);

// Escapes text for an attribute value or element text: & < > " ' and line
// feeds, carriage returns and tabs as character references.
std::string XmlEscape(std::string_view text);

} // namespace eng
