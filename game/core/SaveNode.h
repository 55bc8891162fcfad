#pragma once
// Reads one parsed save element strictly: every number is parsed whole and
// checked against its domain, and whatever the writer never writes (a bad
// number, a missing attribute, text between child elements, a child the
// writer writes once appearing twice) throws SaveFormatError, so the whole
// file is refused. `what` names the element in the error ("job record").
//
//     SaveNode n(e, "person");
//     Codec().Read(n, *this);                       // the attributes
//     for (const SaveNode& c : n.Children({"w"})) { // a second <w> refuses
//         if (c.Name() == "w") workinfo->Open(c.Node());
//     }
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveDomain.h"
#include "engine/XmlFwd.h"

class SaveNode {
public:
    SaveNode(const eng::XmlNode& node, std::string what);

    eng::XmlNode Node() const;
    std::string Name() const;
    const std::string& What() const { return what_; }

    // Throws SaveFormatError "what: why".
    [[noreturn]] void Refuse(const std::string& why) const;

    // ---- attributes ----
    struct Attribute {
        const char* name;
        const char* value;
    };
    // In document order.
    std::vector<Attribute> Attributes() const;
    bool Has(const char* name) const;
    // A required attribute, whole decimal, within the domain.
    int32_t I32(const char* name, const SaveDomain& domain = SaveDomain::Any()) const;
    int64_t I64(const char* name, const SaveDomain& domain = SaveDomain::Any()) const;
    // The value text of the attribute `name` as an int32 (or, when wide, an
    // int64) within the domain.
    int64_t Number(std::string_view name, const char* text, bool wide, const SaveDomain& domain) const;

    // ---- children ----
    // The child elements in document order; text between them refuses the
    // element, and so does a second child of a name in `once`.
    std::vector<SaveNode> Children(std::initializer_list<std::string_view> once = {}) const;
    // The child elements of a list element whose every child is named `name`.
    std::vector<SaveNode> Records(std::string_view name) const;

private:
    pugi::xml_node_struct* node_ = nullptr;
    std::string what_;
};
