#pragma once
// The XML names a header needs to declare functions that take or hand out
// nodes, without pulling in the parser. Files that walk or build nodes
// include engine/Xml.h.

namespace pugi {
class xml_document;
class xml_node;
class xml_attribute;
struct xml_node_struct;
}  // namespace pugi

namespace eng {

using XmlDoc = pugi::xml_document;
using XmlNode = pugi::xml_node;
using XmlAttr = pugi::xml_attribute;

}  // namespace eng
