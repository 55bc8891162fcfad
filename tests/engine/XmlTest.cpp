/*
 * Puts ParseXml and XmlEscape through round trips and failures. Names and values outside ASCII
 * must survive a parse, a save and a second parse, malformed input must fail with a message that
 * gives offset and line, and escaped text must read back unchanged. The tests share no state, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/Xml.h"

using namespace eng;

TEST(Xml, NonAsciiAttributeNamesRoundTrip) {
    const std::string text =
        "<tavilo 官方QQ群=\"123456789\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" version=\"Android Version 2.2\" "
        "day=\"361\" gameinitseed=\"42\" >\n<peoplemanager><p nd=\"7\"/></peoplemanager>\n<tail  time=\"x\"/>\n</tavilo>";
    XmlDoc doc;
    std::string err;
    ASSERT_TRUE(ParseXml(doc, text, &err)) << err;
    XmlNode root = doc.child("tavilo");
    ASSERT_TRUE(root);
    EXPECT_STREQ(root.attribute("官方QQ群").value(), "123456789");
    EXPECT_STREQ(root.attribute("郑重声明").value(), "为了避免存档失效，请勿随意修改存档");
    EXPECT_EQ(root.attribute("day").as_int(), 361);
    // Whitespace between elements is no node: the last child is the tail.
    EXPECT_STREQ(root.last_child().name(), "tail");
    int children = 0;
    for (XmlNode c : root.children()) {
        (void)c;
        ++children;
    }
    EXPECT_EQ(children, 2);

    // Written out and parsed again, the names and values survive.
    std::ostringstream os;
    // format_raw adds no indentation or line breaks, so the second parse sees only what the
    // document held.
    doc.save(os, "", pugi::format_raw);
    XmlDoc again;
    ASSERT_TRUE(ParseXml(again, os.str(), &err)) << err;
    EXPECT_STREQ(again.child("tavilo").attribute("官方QQ群").value(), "123456789");
    EXPECT_STREQ(again.child("tavilo").child("peoplemanager").child("p").attribute("nd").value(), "7");
}

TEST(Xml, ErrorsGiveReasonOffsetAndLine) {
    // An offset of 0 means no exact check: the loop then looks only for the word "offset" and the
    // line text. In the first case 8 is the "a" of "</a>", after three characters each for "<a>"
    // and "<b>" and two for "</".
    struct Case {
        const char* text;
        size_t offset;
        const char* line;
    };
    const Case cases[] = {
        {"<a><b></a>", 8, "line 1"},
        {"<a>\n<b x=\"1></b>\n</a>", 0, "line"},  // unterminated attribute value
        {"<a>\n\n<</a>", 6, "line 3"},
        {"", 0, "line 1"},  // no root element
    };
    for (const Case& c : cases) {
        XmlDoc doc;
        std::string err;
        EXPECT_FALSE(ParseXml(doc, c.text, &err)) << c.text;
        EXPECT_NE(err.find("offset"), std::string::npos) << err;
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
        if (c.offset) {
            EXPECT_NE(err.find("offset " + std::to_string(c.offset)), std::string::npos) << err;
        }
    }
    XmlDoc doc;
    EXPECT_FALSE(ParseXml(doc, "<a>"));  // no error text wanted
}

TEST(Xml, EscapedTextReadsBackExactly) {
    // The line feed, carriage return and tab matter here: a parser turns them into blanks when
    // they stand bare in an attribute, so they survive only as character references.
    const std::string raw = "a&b<c>d\"e'f\ng\rh\ti 张三";
    EXPECT_EQ(XmlEscape("&<>\"'"), "&amp;&lt;&gt;&quot;&apos;");
    EXPECT_EQ(XmlEscape("x\ny"), "x&#10;y");
    XmlDoc doc;
    std::string xml = "<r s=\"" + XmlEscape(raw) + "\">" + XmlEscape(raw) + "</r>";
    ASSERT_TRUE(ParseXml(doc, xml));
    EXPECT_EQ(std::string(doc.child("r").attribute("s").value()), raw);
    EXPECT_EQ(std::string(doc.child("r").text().get()), raw);
}
