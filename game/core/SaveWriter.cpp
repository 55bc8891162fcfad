/*
 * Appends pieces of markup to one string in call order; it keeps no record of open tags, so
 * balancing them is the caller's job.
 */
#include "core/SaveWriter.h"

#include "engine/Xml.h"

void SaveWriter::Begin(std::string_view name) {
    text_ += '<';
    text_ += name;
}

void SaveWriter::Attr(std::string_view name, int64_t v) {
    text_ += ' ';
    text_ += name;
    text_ += "=\"";
    text_ += std::to_string(v);
    text_ += '"';
}

void SaveWriter::AttrText(std::string_view name, std::string_view text) {
    text_ += ' ';
    text_ += name;
    text_ += "=\"";
    // Only the value is escaped; the name goes in as given.
    text_ += eng::XmlEscape(text);
    text_ += '"';
}

void SaveWriter::End(std::string_view name) {
    text_ += "</";
    text_ += name;
    text_ += '>';
}
