// The life log and its file.
#include <gtest/gtest.h>

#include <string>

#include "GameManagerTestEnv.h"
#include "core/RecordManager.h"
#include "engine/Files.h"
#include "engine/Log.h"

TEST(RecordManagerTest, CapDropsTheOldestFiftyPastFiveHundred) {
    struct Case {
        int before;
        int after;
    };
    // The cap looks at the size before the new line goes in and drops 50 lines only when that is
    // past 500. So 500 grows to 501, while 501 becomes 501 - 50 + 1 = 452. It drops once and does
    // not trim down to the cap: 600 becomes 551.
    for (Case c : {Case{0, 1}, Case{499, 500}, Case{500, 501}, Case{501, 452}, Case{600, 551}}) {
        RecordManager r;
        for (int i = 0; i < c.before; ++i) r.recordStrList.emplace_back("line" + std::to_string(i), 0);
        r.AddRecord("new", 0);
        EXPECT_EQ(r.RecordSize(), c.after) << c.before;
        EXPECT_EQ(r.recordStrList.back().showtext, "new");
        if (c.before > 500) {
            // line0 to line49 are gone, so line50 is the oldest left.
            EXPECT_EQ(r.recordStrList.front().showtext, "line50");
        }
    }
}

TEST(RecordManagerTest, AgeLine) {
    RecordManager r;
    r.AddTimeReport(12);
    ASSERT_EQ(r.RecordSize(), 1);
    EXPECT_EQ(r.recordStrList[0].showtext, "♢  年龄: 12岁");
    // The age line is stored with style 1, the number that goes into the t attribute when the log
    // is saved.
    EXPECT_EQ(r.recordStrList[0].style, 1);
}

TEST(RecordManagerTest, EmptyLogFileText) {
    // The text given here comes back in the first attribute of the file. The empty list element is
    // written too, because a file without one is refused on reading.
    CoreTestEnv env("8848");
    RecordManager r;
    EXPECT_EQ(r.BuildFileText(),
              "<tavilo 官方QQ群=\"8848\" 郑重声明=\"为了避免文件失效，请勿随意修改\">\n<recordlist>\n</recordlist>\n"
              "<tail/></tavilo>");
}

TEST(RecordManagerTest, MarkupAndLineBreaksSurviveTheFile) {
    CoreTestEnv env;
    RecordManager r;
    // Holds the characters with a meaning in markup, both kinds of line break and a tab; the text
    // must come back byte for byte.
    const std::string tricky = "他说\"你好\" & <b>'再见'</b>\n第二行\r\n\t第三行";
    r.AddRecord(tricky, 0);
    r.AddRecord("plain", 7);
    ASSERT_TRUE(r.Save());
    std::string text;
    ASSERT_TRUE(eng::Files::ReadText("/vestrama_resport.xml", text));
    EXPECT_NE(text.find("<r t=\"0\" s=\"他说&quot;你好&quot; &amp; &lt;b&gt;&apos;再见&apos;&lt;/b&gt;&#10;第二行"),
              std::string::npos);
    // One line per log line: no raw line break inside an attribute.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);

    RecordManager back;
    EXPECT_EQ(back.Open(), 0);
    ASSERT_EQ(back.RecordSize(), 2);
    EXPECT_EQ(back.recordStrList[0].showtext, tricky);
    EXPECT_EQ(back.recordStrList[1], ShowTextInfo("plain", 7));
    // The line in memory is unchanged by the save.
    EXPECT_EQ(r.recordStrList[0].showtext, tricky);
}

TEST(RecordManagerTest, OldFilesWithHyphensAndRawLineBreaksStillRead) {
    RecordManager r;
    // Here the line break stands raw inside the attribute. It must come back as a break, not
    // folded into a space, and the hyphens must stay hyphens.
    std::string old =
        "<tavilo 官方QQ群=\"1\" 郑重声明=\"为了避免文件失效，请勿随意修改\">\n<recordlist>\n"
        "<r t=\"1\" s=\"♢  年龄: 3岁\"/>\n<r t=\"0\" s=\"他说-你好- - -b-\n第二行\"/>\n</recordlist>\n"
        "<tail/></tavilo>";
    EXPECT_EQ(r.OpenText(old), 0);
    ASSERT_EQ(r.RecordSize(), 2);
    EXPECT_EQ(r.recordStrList[0].style, 1);
    EXPECT_EQ(r.recordStrList[1].showtext, "他说-你好- - -b-\n第二行");
}

TEST(RecordManagerTest, ReadingAppendsAfterHeldLines) {
    CoreTestEnv env;
    RecordManager w;
    w.AddRecord("a", 0);
    w.AddRecord("b", 0);
    ASSERT_TRUE(w.Save());
    RecordManager r;
    r.AddRecord("held", 0);
    EXPECT_EQ(r.Open(), 0);
    // Opening adds to what is held and replaces nothing, even for the same file: 1 + 2 + 2 = 5
    // lines. A caller that wants the file alone needs an empty manager.
    EXPECT_EQ(r.Open(), 0);
    ASSERT_EQ(r.RecordSize(), 5);
    EXPECT_EQ(r.recordStrList[0].showtext, "held");
    EXPECT_EQ(r.recordStrList[4].showtext, "b");
}

TEST(RecordManagerTest, LongFileIsReadWholeThenCappedByLaterLines) {
    RecordManager r;
    std::string text = "<tavilo><recordlist>";
    for (int i = 0; i < 600; ++i) text += "<r t=\"0\" s=\"x" + std::to_string(i) + "\"/>";
    text += "</recordlist><tail/></tavilo>";
    EXPECT_EQ(r.OpenText(text), 0);
    // Reading does not apply the cap; the next AddRecord does, and 600 - 50 + 1 gives 551.
    EXPECT_EQ(r.RecordSize(), 600);
    r.AddRecord("new", 0);
    EXPECT_EQ(r.RecordSize(), 551);
}

TEST(RecordManagerTest, MissingFileChangesNothing) {
    CoreTestEnv env;
    RecordManager r;
    r.AddRecord("held", 0);
    // -1 stands for a missing file; one that is there but cannot be understood gives -2.
    EXPECT_EQ(r.Open(), -1);
    EXPECT_EQ(r.RecordSize(), 1);
}

TEST(RecordManagerTest, UnreadableFileGivesNoLinesAndAnErrorLine) {
    const char* bad[] = {
        "",
        "not xml at all",
        "<tavilo><recordlist><r t=\"0\" s=\"a\"/>",                          // truncated
        "<other><recordlist><r t=\"0\" s=\"a\"/></recordlist></other>",      // foreign root
        "<tavilo><tail/></tavilo>",                                          // no list
        "<tavilo><recordlist><r t=\"0\" s=\"a\"/><r s=\"b\"/></recordlist></tavilo>",      // no style
        "<tavilo><recordlist><r t=\"0\" s=\"a\"/><r t=\"1x\" s=\"b\"/></recordlist></tavilo>",  // bad number
        "<tavilo><recordlist><r t=\"0\" s=\"a\"/>text</recordlist></tavilo>",  // not an element
    };
    // Several of these texts start with a valid record "a". The size staying at 1 shows that
    // records read before the fault are not kept, while the held line is.
    for (const char* text : bad) {
        eng::LogCapture log;
        RecordManager r;
        r.AddRecord("held", 0);
        EXPECT_EQ(r.OpenText(text), -2) << text;
        EXPECT_EQ(r.RecordSize(), 1) << text;
        EXPECT_FALSE(log.errors().empty()) << text;
    }
}

TEST(RecordManagerTest, ASecondListIsRefusedNotAppended) {
    RecordManager r;
    r.AddRecord("held", 0);
    // Each list would be valid alone. The refusal covers both, so "a" from the first list is not
    // kept either.
    EXPECT_EQ(r.OpenText("<tavilo><recordlist><r t=\"0\" s=\"a\"/></recordlist>"
                         "<recordlist><r t=\"0\" s=\"b\"/></recordlist><tail/></tavilo>"),
              -2);
    ASSERT_EQ(r.RecordSize(), 1);
    EXPECT_EQ(r.recordStrList[0].showtext, "held");
}
