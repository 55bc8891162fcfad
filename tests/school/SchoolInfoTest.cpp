/*
 * Exercises the school record and the static school tables without any screen. The record is
 * followed from enrolment through Save, which writes XML text, and back through ParseOne and Open,
 * which throws SaveFormatError for text the writer could not have made. Further tests follow one
 * record up the school levels, checking which subjects stay listed and which are still taught. The
 * manager tests pin table rows, entrance lines, offers, majors and fees, including ids just
 * outside the tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SaveFormatError.h"
#include "engine/Xml.h"
#include "people/PeopleInfo.h"
#include "school/SchoolInfo.h"
#include "school/SchoolManager.h"

namespace {
// EXPECT_TRUE is used because the ASSERT macros need a function returning void. The caller owns
// the document and keeps it in scope while the returned node is read.
eng::XmlNode ParseOne(eng::XmlDoc& doc, const std::string& text) {
    EXPECT_TRUE(eng::ParseXml(doc, text));
    return doc.first_child();
}
}  // namespace

TEST(SchoolInfoSave, NeverEnrolledWritesNothing) {
    SchoolInfo s;
    EXPECT_EQ(s.Save(), "");
    EXPECT_EQ(s.GetSchLvl(), 0);
}

TEST(SchoolInfoSave, KindergartenPupilExactText) {
    SchoolInfo s;
    s.SchoolType = 3;
    s.Seed = 4567;
    s.BeginDay = 728641;
    // A null person is accepted, so a record can be enrolled on its own.
    s.EnterSchool(nullptr, 3, 0);
    // Flags and scores that were never set leave no attribute: there is no isf, km, s0 or s1 here,
    // unlike in the full record below.
    EXPECT_EQ(s.Save(),
              "<s i=\"3\" sd=\"4567\" bt=\"728641\" >\n<learns>\n<learn id=\"1\" ising=\"1\" v=\"0\" />\n</learns>\n</s>");
}

TEST(SchoolInfoSave, FullRecordRoundTrips) {
    SchoolInfo s;
    s.SchoolType = 305;
    s.Seed = 12;
    s.BeginDay = 100;
    s.IsFinish = true;
    s.KeMuType = KeMuType_wenke;
    s.SetKaoSiFenShu(700);
    s.SetKaoSiTotalFenShu(750);
    s.EnterSchool(nullptr, 305, 0);
    // Set again after EnterSchool so that the flag is certain to hold when the record is saved.
    s.IsFinish = true;
    s.GetLearnInfo(Learn_math)->AddLearnLevel(1234);
    std::string text = s.Save();
    EXPECT_NE(text.find(" i=\"305\" sd=\"12\" bt=\"100\" isf=\"1\" km=\"2\" s0=\"700\" s1=\"750\" >\n"), std::string::npos);

    eng::XmlDoc doc;
    SchoolInfo r;
    r.Open(ParseOne(doc, text));
    // Comparing the two texts covers every saved attribute at once: a value that Open dropped or
    // changed would alter the second text.
    EXPECT_EQ(r.Save(), text);
    EXPECT_EQ(r.GetLearnInfo(Learn_math)->GetLearnLevel(), 1234);
}

TEST(SchoolInfoOpen, IsfCountsByPresence) {
    eng::XmlDoc doc;
    SchoolInfo r;
    // An unfinished school is saved without isf, so its presence alone means finished and even the
    // value 0 reads as true.
    r.Open(ParseOne(doc, "<s i=\"100\" sd=\"1\" isf=\"0\" >\n</s>"));
    EXPECT_TRUE(r.IsFinish);
}

TEST(SchoolInfoOpen, BadNumberRejectsTheFile) {
    eng::XmlDoc doc;
    SchoolInfo r;
    // The value starts with a digit, so a parser that stops at the first bad character and keeps
    // the 1 would fail here.
    EXPECT_THROW(r.Open(ParseOne(doc, "<s i=\"1x\" sd=\"1\" >\n</s>")), SaveFormatError);
    eng::XmlDoc doc2;
    SchoolInfo r2;
    // This subject has no v attribute; a missing number is refused rather than read as 0.
    EXPECT_THROW(r2.Open(ParseOne(doc2, "<s i=\"1\" sd=\"1\" >\n<learns>\n<learn id=\"2\" ising=\"1\" />\n</learns>\n</s>")),
                 SaveFormatError);
}

TEST(SchoolInfoOpen, WhatTheWriterNeverWritesRejectsTheFile) {
    const char* bad[] = {
        // the same subject twice (one document over two source lines)
        ("<s i=\"100\" sd=\"1\" >\n<learns>\n<learn id=\"2\" ising=\"1\" v=\"5\" />\n"
         "<learn id=\"2\" ising=\"0\" v=\"7\" />\n</learns>\n</s>"),
        // a taught-now flag that is not a number
        "<s i=\"100\" sd=\"1\" >\n<learns>\n<learn id=\"2\" ising=\"yes\" v=\"5\" />\n</learns>\n</s>",
        "<s i=\"100\" sd=\"1\" >\n<learns>\n<learn id=\"2\" v=\"5\" />\n</learns>\n</s>",
        // school ids of no level
        "<s i=\"700\" sd=\"1\" >\n</s>",
        "<s i=\"2147483647\" sd=\"1\" >\n</s>",
        "<s i=\"-1\" sd=\"1\" >\n</s>",
    };
    for (const char* text : bad) {
        eng::XmlDoc doc;
        SchoolInfo r;
        EXPECT_THROW(r.Open(ParseOne(doc, text)), SaveFormatError) << text;
    }
    // The accepted counterparts: a high id that still belongs to a level, the empty record with id
    // 0, and two different subjects of which one is no longer taught.
    const char* good[] = {"<s i=\"614\" sd=\"1\" >\n</s>", "<s i=\"0\" sd=\"0\" >\n</s>",
                          ("<s i=\"100\" sd=\"1\" >\n<learns>\n<learn id=\"2\" ising=\"0\" v=\"5\" />\n"
                           "<learn id=\"3\" ising=\"1\" v=\"6\" />\n</learns>\n</s>")};
    for (const char* text : good) {
        eng::XmlDoc doc;
        SchoolInfo r;
        EXPECT_NO_THROW(r.Open(ParseOne(doc, text))) << text;
    }
}

TEST(SchoolInfo, GradeCountsWholeYearsFromEnrolment) {
    SchoolInfo s;
    s.SchoolType = 207;
    s.BeginDay = 728641;
    // A school year has 360 days and grades start at 1: 0 and 359 days after enrolment give 1, 360
    // days give 2.
    EXPECT_EQ(s.GetGrade(728641), 1);
    EXPECT_EQ(s.GetGrade(728641 + 359), 1);
    EXPECT_EQ(s.GetGrade(728641 + 360), 2);
}

TEST(SchoolInfo, JuniorSchoolKeepsPrimarySubjectsAndAddsTheRest) {
    SchoolInfo s;
    s.EnterSchool(nullptr, 1, 0);
    s.EnterSchool(nullptr, 100, 0);
    s.GetLearnInfo(Learn_chinese)->AddLearnLevel(500);
    s.EnterSchool(nullptr, 200, 0);
    std::vector<SchoolLearnInfo*> all, cur;
    s.GetAllLearnList(all);
    s.GetCurLearnList(cur);
    std::vector<int> allIds, curIds;
    for (auto* l : all) allIds.push_back(l->LearnType);
    for (auto* l : cur) curIds.push_back(l->LearnType);
    // Subjects stand in the order they joined the record, not by id, hence 6 before 5. Subject 1
    // stays in the full list but is missing from the current one because it is no longer taught.
    EXPECT_EQ(allIds, (std::vector<int>{1, 2, 3, 4, 6, 5, 7, 8, 9, 10}));
    EXPECT_EQ(curIds, (std::vector<int>{2, 3, 4, 6, 5, 7, 8, 9, 10}));
    EXPECT_EQ(s.GetLearnInfo(Learn_chinese)->GetLearnLevel(), 500);
    EXPECT_EQ(s.GetZhuanYe(), 0);

    s.EnterSchool(nullptr, 300, 0);
    s.FenKe(KeMuType_like);
    // Cleared so that the size checked next counts this call's subjects alone.
    cur.clear();
    s.GetCurLearnList(cur);
    EXPECT_EQ(cur.size(), 6u);
    all.clear();
    s.GetAllLearnList(all);
    // Choosing a branch cuts the taught subjects to six but removes none from the record, so
    // learned levels are kept.
    EXPECT_EQ(all.size(), 10u);
}

TEST(SchoolInfo, FinishSchoolRaisesEducationOnce) {
    SchoolInfo s;
    s.SchoolType = 100;
    PeopleInfo pupil;
    pupil.XueLi = XueLi_youeryuan;
    s.FinishSchool(&pupil);
    // The second call must not lift the education another step: it stays at XueLi_xiaoxue.
    s.FinishSchool(&pupil);
    EXPECT_TRUE(s.IsFinish);
    EXPECT_EQ(pupil.XueLi, XueLi_xiaoxue);
    SchoolInfo none;
    // Without an enrolment there is nothing to finish, so the null person does no harm and the
    // flag stays false.
    none.FinishSchool(nullptr);
    EXPECT_FALSE(none.IsFinish);
}

TEST(SchoolManager, EntranceLines) {
    // A line of 0 means no score is asked. Ids 215, 315, 414, 514 and 614 have none, although the
    // id just below each of them does.
    struct Case {
        int id;
        int line;
    } cases[] = {{202, 195}, {300, 420}, {301, 578}, {400, 465}, {500, 351}, {214, 300}, {314, 1050},
                 {413, 750}, {513, 450}, {613, 450}, {200, 0},   {201, 0},   {7, 0},     {106, 0},
                 {215, 0},   {315, 0},   {414, 0},   {514, 0},   {614, 0}};
    for (const auto& c : cases) EXPECT_EQ(SchoolManager::GetSchoolEnterFSX(c.id), c.line) << c.id;
    for (int id = 1; id <= 7; ++id) EXPECT_EQ(SchoolManager::GetSchoolEnterFSX(id), 0) << id;
    for (int id = 100; id <= 106; ++id) EXPECT_EQ(SchoolManager::GetSchoolEnterFSX(id), 0) << id;
}

TEST(SchoolManager, RowsAndLookupsNeverReadPastATable) {
    const SchoolTempInfo& nankai = SchoolManager::GetSchoolTempInfo(207);
    EXPECT_EQ(nankai.name, "南开中学");
    EXPECT_EQ(nankai.lvldes, "国家级");
    EXPECT_EQ(nankai.money, 25000);
    // The f suffix matters: 0.92 as a double is not equal to the stored float, and EXPECT_EQ
    // compares exactly.
    EXPECT_EQ(nankai.fsx, 0.92f);
    EXPECT_EQ(nankai.jiaoyulevel, 0.93f);
    struct Case {
        int id;
        const char* name;
    } cases[] = {
        {9, "幼儿园end"}, {150, "小学end"}, {699, "博士end"}, {-5, "xxx"}, {-250, "xxx"}, {700, "xxx"}, {0, "xxx"},
    };
    // An unused id inside a level's hundred gets that level's end row, as 150 does; 0, negative
    // ids and 700 get the placeholder row.
    for (const auto& c : cases) EXPECT_EQ(SchoolManager::GetSchoolTempInfo(c.id).name, c.name) << c.id;
    for (int t : {-1, 45, 1000}) EXPECT_EQ(SchoolManager::GetSchoolActivityName(t), "xx") << t;
    EXPECT_EQ(SchoolManager::GetSchoolActivityName(44), "文科-专业知识结束");
    EXPECT_EQ(SchoolManager::GetStudentAge(3, 2), 14);
}

TEST(SchoolManager, KnowledgeOfAGraduateUsesSinglePrecision) {
    // The expected number includes the rounding of float arithmetic, so computing in another
    // precision may shift it.
    EXPECT_EQ(SchoolManager::GetLearnLvlByXueLi(5, 1, 1), 332698);
    EXPECT_EQ(SchoolManager::GetLearnLvlByXueLi(0, 1, 1), 0);
}

TEST(SchoolManager, OffersAndMajors) {
    std::vector<std::unique_ptr<SchoolInfo>> list;
    EXPECT_EQ(SchoolManager::GetSchoolByLvl(3, list, true), 16);
    EXPECT_EQ(list.front()->SchoolType, 200);
    EXPECT_EQ(list.back()->SchoolType, 215);
    list.clear();
    // Passing false leaves out one school of the level: ids 200 to 215 make 16 offers, and 15
    // remain.
    EXPECT_EQ(SchoolManager::GetSchoolByLvl(3, list, false), 15);
    list.clear();
    EXPECT_EQ(SchoolManager::GetSchoolByLvl(8, list, true), 0);

    std::vector<SchoolLearnType> majors;
    SchoolManager::GetDaxueZhuanYeList(300, KeMuType_all, majors);
    EXPECT_TRUE(majors.empty());
    SchoolManager::GetDaxueZhuanYeList(413, KeMuType_all, majors);
    EXPECT_EQ(majors.size(), 19u);
    majors.clear();
    SchoolManager::GetDaxueZhuanYeList(413, KeMuType_wenke, majors);
    EXPECT_EQ(majors.size(), 11u);
    EXPECT_EQ(majors.front(), Learn_zy_hanyuyanwenxue);
}

TEST(SchoolManager, GradeWordsAndFees) {
    EXPECT_EQ(SchoolManager::GetSchoolGradeStr(7, 3), "博三");
    // A grade past the last year keeps the last year's word.
    EXPECT_EQ(SchoolManager::GetSchoolGradeStr(7, 4), "博三");
    EXPECT_EQ(SchoolManager::GetSchoolGradeStr(1, 1), "小班");
    EXPECT_EQ(SchoolManager::GetSchoolGradeStr(3, 2), "初二");
    SchoolInfo s;
    s.SchoolType = 614;
    // The fee does not fit in 32 bits, so it has to stay a 64-bit value all the way.
    EXPECT_EQ(s.GetXueFei(), 15000000000LL);
    std::vector<KaoShiResultInfo> exam;
    EXPECT_EQ(SchoolManager::GetSchoolKaoShiList(4, exam, 1, 0), 6);
    EXPECT_EQ(SchoolManager::GetSchoolTotalKaoshiFenShu(4), 750);
}
