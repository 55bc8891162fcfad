/*
 * Gives access to one element of a parsed save file, turning attribute text into range-checked
 * numbers and child elements into further SaveNodes. I32 and I64 look the attribute up and leave
 * parsing and the domain test to Number; Children and Records hand their own what_ on to each
 * child they wrap. Failed checks end in Refuse, which throws, so the code after a check may rely
 * on it having passed.
 */
#include "core/SaveNode.h"

#include <algorithm>

#include "core/SaveFormatError.h"
#include "engine/Format.h"
#include "engine/Xml.h"

// Keeps only the pugixml handle, not the document, so the document must outlive this object and
// the nodes made from it.
SaveNode::SaveNode(const eng::XmlNode& node, std::string what)
    : node_(node.internal_object()), what_(std::move(what)) {}

eng::XmlNode SaveNode::Node() const { return eng::XmlNode(node_); }

std::string SaveNode::Name() const { return Node().name(); }

void SaveNode::Refuse(const std::string& why) const { throw SaveFormatError(what_ + ": " + why); }

// The pairs point into the document's own text and are valid only as long as it is.
std::vector<SaveNode::Attribute> SaveNode::Attributes() const {
    std::vector<Attribute> out;
    for (eng::XmlAttr a = Node().first_attribute(); a; a = a.next_attribute()) out.push_back({a.name(), a.value()});
    return out;
}

bool SaveNode::Has(const char* name) const { return static_cast<bool>(Node().attribute(name)); }

int64_t SaveNode::Number(std::string_view name, const char* text, bool wide, const SaveDomain& domain) const {
    int64_t v = 0;
    bool ok = false;
    if (wide) {
        ok = eng::ParseInt64(text, v);
    } else {
        int32_t n = 0;
        ok = eng::ParseInt32(text, n);
        v = n;
    }
    // Must come before the domain test: after a failed parse v can be a plain 0, which many
    // domains would accept.
    if (!ok) Refuse("bad number in " + std::string(name) + "=\"" + text + "\"");
    if (!domain.Holds(v)) Refuse(std::string(name) + "=\"" + text + "\" is out of range");
    return v;
}

int32_t SaveNode::I32(const char* name, const SaveDomain& domain) const {
    eng::XmlAttr a = Node().attribute(name);
    if (!a) Refuse(std::string("missing ") + name);
    // The cast loses nothing, since with wide false the result comes from an int32_t.
    return static_cast<int32_t>(Number(name, a.value(), false, domain));
}

int64_t SaveNode::I64(const char* name, const SaveDomain& domain) const {
    eng::XmlAttr a = Node().attribute(name);
    if (!a) Refuse(std::string("missing ") + name);
    return Number(name, a.value(), true, domain);
}

std::vector<SaveNode> SaveNode::Children(std::initializer_list<std::string_view> once) const {
    std::vector<SaveNode> out;
    std::vector<std::string_view> seen;
    for (eng::XmlNode c = Node().first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) Refuse(std::string("stray text inside <") + Node().name() + ">");
        // Comments and other non-element nodes are skipped here, while Records refuses them.
        if (c.type() != pugi::node_element) continue;
        const std::string_view n = c.name();
        // Only names in `once` are remembered. With once = {"w"}, the first <w> enters seen and
        // the second refuses, while other names may repeat freely.
        if (std::find(once.begin(), once.end(), n) != once.end()) {
            if (std::find(seen.begin(), seen.end(), n) != seen.end()) Refuse("<" + std::string(n) + "> repeated");
            seen.push_back(n);
        }
        out.emplace_back(c, what_);
    }
    return out;
}

std::vector<SaveNode> SaveNode::Records(std::string_view name) const {
    std::vector<SaveNode> out;
    for (eng::XmlNode c = Node().first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element || name != c.name())
            Refuse("unknown element in <" + std::string(Node().name()) + ">");
        out.emplace_back(c, what_);
    }
    return out;
}
