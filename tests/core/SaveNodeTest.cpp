/*
 * Checks how a SaveNode lists its children and turns attributes into numbers, and that input
 * outside the rules throws SaveFormatError instead of giving a default. Each test parses a short
 * text and starts from its root node. The label given to the root passes to the children and opens
 * the error messages.
 */
#include "core/SaveNode.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/SaveFormatError.h"
#include "engine/Xml.h"

namespace {

struct Parsed {
    eng::XmlDoc doc;
    explicit Parsed(const char* text) { EXPECT_TRUE(eng::ParseXml(doc, text)) << text; }
    SaveNode Root() const { return SaveNode(doc.first_child(), "toy"); }
};

}  // namespace

TEST(SaveNodeTest, ChildrenOnceAndRecordsOfOneName) {
    Parsed p("<p><w/><s/><x/><x/></p>");
    // Only the listed names are limited to one appearance. Text and CDATA between the elements are
    // refused as well.
    std::vector<SaveNode> kids = p.Root().Children({"w", "s"});
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_EQ(kids[2].Name(), "x");  // names outside the once list may repeat
    EXPECT_EQ(kids[0].What(), "toy");

    for (const char* bad : {"<p><w/><s/><w/></p>", "<p>text<w/></p>", "<p><w/><![CDATA[x]]></p>"}) {
        Parsed b(bad);
        EXPECT_THROW(b.Root().Children({"w", "s"}), SaveFormatError) << bad;
    }

    Parsed list("<skill><s id=\"1\"/><s id=\"2\"/></skill>");
    // Records is stricter than Children: one element of another name makes it throw.
    std::vector<SaveNode> recs = list.Root().Records("s");
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[1].I32("id", SaveDomain::Range(0, 5)), 2);
    EXPECT_THROW(recs[1].I32("id", SaveDomain::Range(0, 1)), SaveFormatError);
    EXPECT_THROW(recs[1].I64("lv"), SaveFormatError);
    for (const char* bad : {"<skill><s/><g/></skill>", "<skill><s/>x</skill>"}) {
        Parsed b(bad);
        EXPECT_THROW(b.Root().Records("s"), SaveFormatError) << bad;
    }
}

TEST(SaveNodeTest, NumbersAreWholeAndWithinTheirDomain) {
    // 2147483648 is one past the int32 maximum, so I32 refuses it and I64 reads it. The empty d
    // and a missing attribute throw too; neither counts as 0.
    Parsed p("<t a=\"-2147483648\" b=\"2147483648\" d=\"\"/>");
    SaveNode n = p.Root();
    EXPECT_EQ(n.I32("a"), std::numeric_limits<int32_t>::min());
    EXPECT_THROW(n.I32("b"), SaveFormatError);
    EXPECT_EQ(n.I64("b"), 2147483648LL);
    EXPECT_THROW(n.I64("b", SaveDomain::Range(0, 2147483647)), SaveFormatError);
    EXPECT_THROW(n.I32("d"), SaveFormatError);
    EXPECT_THROW(n.I32("missing"), SaveFormatError);
    try {
        n.I32("b");
        ADD_FAILURE();
    } catch (const SaveFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("toy: "), std::string::npos) << e.what();
    }
}
