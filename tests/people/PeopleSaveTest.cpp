/*
 * Pins the exact save text of people, the registry and the family section, and checks how that
 * text is read back. Persons are built in a PeopleWorld, whose pm hands out ids and whose fm holds
 * the family state; Save turns them into text, Parsed turns text into an element, and Open reads
 * it. Expected strings are compared byte for byte, so attribute order, spaces and line breaks are
 * part of the format. Damaged or out-of-range text must end in SaveFormatError, and the registry
 * and the family differ in what they hold after such a failure.
 */
#include <gtest/gtest.h>

#include "PeopleWorld.h"
#include "core/SaveFormatError.h"
#include "engine/Xml.h"
#include "events/XiaoHeiWuInfo.h"
#include "people/GeneInfo.h"
#include "people/TianFuInfo.h"
#include "people/TianFuManager.h"

namespace {

// Parses a text and returns a copy-holding document with its first element.
struct Parsed {
    // The root below is taken from this document, so both are kept in one object and a Parsed has
    // to outlive its use of root.
    eng::XmlDoc doc;
    eng::XmlNode root;
    explicit Parsed(const std::string& text) {
        std::string err;
        bool ok = eng::ParseXml(doc, text, &err);
        // EXPECT rather than ASSERT, because ASSERT returns from the function and gtest does not
        // allow that in a constructor. A text that fails to parse is therefore reported, but the
        // test runs on.
        EXPECT_TRUE(ok) << err;
        root = doc.first_child();
    }
};

// Makes a registered person whose saved text is predictable. The fields get different small
// numbers (2, 3, 4, 5 and 77), so two attributes swapped in the writer would show in the compared
// string. The id is left as the registry gave it: 1 for the first person of a fresh world, then 2,
// 3 and so on.
PeopleInfo* Plain(PeopleWorld& w) {
    PeopleInfo* p = w.pm->GeneralPeopleInfo(true);
    p->SurnameId = 2;
    p->NameId = 3;
    p->PlaceType = PlaceType_4;
    p->dateofBirth = 5;
    p->DateOfYuJiDead = 77;
    // Zeroes each attribute up to PeoAttr_count, so the expected strings can say 0 for qs to xq
    // whatever GeneralPeopleInfo put there.
    for (int i = 0; i < PeoAttr_count; ++i) p->SetPeoAttr(static_cast<PeoAttr>(i), 0);
    return p;
}

}  // namespace

// Fixes the minimum a living person writes: the attributes up to xq, then yj. Sex, lists, genes
// and the other optional parts leave no trace at all, not even an empty element, while the closing
// tag still stands on its own line.
TEST(PeopleSaveTest, LivingManWithNothingOptionalIsTwoLines) {
    PeopleWorld w;
    PeopleInfo* p = Plain(w);
    EXPECT_EQ(p->Save(),
              "<p i=\"1\" sd=\"2\" nd=\"3\" pt=\"4\" bh=\"5\" qs=\"0\" zs=\"0\" yz=\"0\" lx=\"0\" jk=\"0\" ms=\"0\" "
              "xq=\"0\" yj=\"77\" >\n</p>");
}

// Sets nearly all optional parts at once to fix their order. The attributes continue after xq and
// keep yj between baomu and isf; the child elements follow as lists, gene, tf, cof, friend. The
// ids 3, 4, 6 and 7 belong to no record in this world, which shows that Save writes ids without
// looking the people up.
TEST(PeopleSaveTest, FullLivingWomanText) {
    PeopleWorld w;
    PeopleInfo* p = Plain(w);
    p->Sex = true;
    p->SetPeoAttr(PeoAttr_qs, -3);
    p->PeoClass = PeoClass_yes;
    // Larger than a 32-bit integer can hold (2147483647), so a narrowing anywhere on the way to
    // the text would change the digits.
    p->learnlevel.SetValue(5000000000LL);
    p->WhatLayer = 2;
    p->XueLi = XueLi_benke;
    p->SetInitDeposit(-12);
    p->NameStr = "小明";
    p->HuaiYunTime = 900;
    p->HuaiYunId = 7;
    p->YueYuCount = 1;
    p->BaoMuType = BaoMuType_chuji;
    p->IsFinishLearn = true;
    p->fatheridlist = {3};
    p->motheridlist = {4, 6};
    p->spoucelist = {7};
    // An empty list writes nothing: the expected text goes from sp straight to fz with no hz
    // element.
    p->childrenList = {};
    p->houseList = {11, 12};
    p->AddGeneInfo(std::make_unique<GeneInfo>(gene_erduoxiaokong));
    p->AddGeneInfo(std::make_unique<GeneInfo>(gene_tangshi));
    auto t = std::make_unique<TianFuInfo>(tianfu_changge);
    t->SetTianFuLvl(12);
    p->AddTianFuInfo(std::move(t));
    // Person 7 is set before person 3 and the text lists them in that order, so the entries are
    // not sorted by ascending id.
    p->SetCof(7, 6000000000LL);
    p->SetCof(3, -5);
    p->ChangePeoPleGuanXi(7, PeoPleGuanXi_qinglv);
    EXPECT_EQ(p->Save(),
              "<p i=\"1\" sd=\"2\" nd=\"3\" pt=\"4\" bh=\"5\" qs=\"-3\" zs=\"0\" yz=\"0\" lx=\"0\" jk=\"0\" ms=\"0\" "
              "xq=\"0\" pc=\"1\" ln=\"5000000000\" lr=\"2\" xl=\"5\" dp=\"-12\" nst=\"小明\" sex=\"1\" hyt=\"900\" "
              "hyd=\"7\" yy=\"1\" baomu=\"1\" yj=\"77\" isf=\"1\" >\n"
              "<b>3</b>\n<m>4,6</m>\n<sp>7</sp>\n<fz>11,12</fz>\n"
              "<gene>\n<g id=\"3\"/>\n<g id=\"10\"/>\n</gene>\n"
              "<tf>\n<t id=\"11\" lvl=\"12\"/>\n</tf>\n"
              "<cof>\n<c id=\"7\" v=\"6000000000\"/>\n<c id=\"3\" v=\"-5\"/>\n</cof>\n"
              "<friend>\n<f id=\"7\" v=\"1\"/>\n</friend>\n"
              "</p>");
}

// Death changes what is written. With SetDead(1000) the text gains si="1000" and loses yj, hyt,
// isf, cof and friend, although the last four were given values here. Sex, children, genes and the
// xhw record stay.
TEST(PeopleSaveTest, DeadPersonDropsLiveOnlyParts) {
    PeopleWorld w;
    PeopleInfo* p = Plain(w);
    p->Sex = true;
    p->HuaiYunTime = 900;
    p->IsFinishLearn = true;
    p->SetCof(3, 9);
    p->ChangePeoPleGuanXi(3, PeoPleGuanXi_friend);
    p->AddGeneInfo(std::make_unique<GeneInfo>(gene_semang));
    p->childrenList = {9};
    // A count of 2 is enough to get the xhw element written, with bt and et still 0. The two tests
    // above leave this record alone and their texts have no xhw.
    p->xiaoheiwuinfo->EnterCount = 2;
    // Comes after the live-only values are set, so their absence from the text is due to the death
    // and not to their never having been there.
    p->SetDead(1000);
    EXPECT_EQ(p->Save(),
              "<p i=\"1\" sd=\"2\" nd=\"3\" pt=\"4\" bh=\"5\" qs=\"0\" zs=\"0\" yz=\"0\" lx=\"0\" jk=\"0\" ms=\"0\" "
              "xq=\"0\" sex=\"1\" si=\"1000\" >\n"
              "<hz>9</hz>\n<gene>\n<g id=\"8\"/>\n</gene>\n<xhw bt=\"0\" et=\"0\" ec=\"2\"/>\n</p>");
}

TEST(PeopleSaveTest, ListHelpers) {
    EXPECT_EQ(PeopleInfo::ListToString("b", {3}), "<b>3</b>");
    EXPECT_EQ(PeopleInfo::ListToString("b", {}), "");
    Parsed x("<b>9,11</b>");
    // Starts non-empty to prove that StringToList replaces the content: the result is 9,11 and not
    // 1,9,11.
    std::vector<int32_t> l = {1};
    PeopleInfo::StringToList(x.root, l);
    EXPECT_EQ(l, (std::vector<int32_t>{9, 11}));
    // An empty element is valid input and empties the list, which still holds 9,11 at this point.
    Parsed e("<b></b>");
    PeopleInfo::StringToList(e.root, l);
    EXPECT_TRUE(l.empty());
    // In turn: an empty item between commas, an empty item at the end, a word, and a number beyond
    // 32 bits. None of them is skipped or cut down; each throws.
    for (const char* bad : {"<b>9,,11</b>", "<b>9,</b>", "<b>x</b>", "<b>99999999999</b>"}) {
        Parsed b(bad);
        EXPECT_THROW(PeopleInfo::StringToList(b.root, l), SaveFormatError) << bad;
    }
}

// Saves a person, opens the text into a bare PeopleInfo that no registry created, and saves that
// again. Equal texts show that nothing written was lost in reading.
TEST(PeopleSaveTest, OpenReadsBackWhatSaveWrote) {
    PeopleWorld w;
    PeopleInfo* p = Plain(w);
    p->Sex = true;
    p->SetPeoAttr(PeoAttr_jk, -40);
    // The deposit, the knowledge and the affection are all outside the 32-bit range, the negative
    // ones below -2147483648.
    p->SetInitDeposit(-123456789012LL);
    p->learnlevel.SetValue(3000000000LL);
    p->SetCof(5, -4000000000LL);
    p->NameStr = "阿花";
    p->IsFinishLearn = true;
    std::string text = p->Save();
    Parsed x(text);
    PeopleInfo q;
    q.Open(x.root);
    EXPECT_EQ(q.Save(), text);
    EXPECT_TRUE(q.IsActive);
    // The text comparison alone would miss a value already shortened by the first Save, since both
    // texts would then agree. Comparing with the original numbers closes that gap.
    EXPECT_EQ(q.GetLearnLevel(), 3000000000LL);
    EXPECT_EQ(q.GetCofById(5), -4000000000LL);
    EXPECT_EQ(q.Deposit(), -123456789012LL);
}

// Attributes may come in any order, here with the id near the end, and an unknown attribute or
// child does not stop the load. Flags count by being present: sex="0" and isf="0" both read as
// true, so writing a 0 is not a way to clear them.
TEST(PeopleSaveTest, OpenToleratesOrderAndExtrasAndReadsFlagsByPresence) {
    Parsed x("<p sex=\"0\" isf=\"0\" jk=\"300\" i=\"4\" zz=\"1\"><other/><b>2</b></p>");
    // Has to exist before Open, because the message about the unread attribute zz is logged during
    // that call.
    eng::LogCapture cap;
    PeopleInfo q;
    q.Open(x.root);
    EXPECT_TRUE(q.Sex);
    EXPECT_TRUE(q.IsFinishLearn);
    // The text says 300 but 255 is what comes back, so a too high attribute is lowered on load and
    // not refused.
    EXPECT_EQ(q.GetPeoAttr(PeoAttr_jk), 255);
    EXPECT_EQ(q.PeoPleID, 4);
    EXPECT_EQ(q.fatheridlist, (std::vector<int32_t>{2}));
    EXPECT_TRUE(cap.Contains("有未读取的人物属性：zz"));
}

// Covers malformed numbers, a repeated id within cof or gene, a missing v or lvl, ids and relation
// kinds outside their tables, and a wrong tag. An unknown child directly under p is tolerated, as
// the test above shows, but inside gene it throws.
TEST(PeopleSaveTest, DamagedPersonThrows) {
    const char* bad[] = {
        "<p i=\"x\"/>",
        "<p i=\"1\" dp=\"1.5\"/>",
        "<p i=\"1\" ln=\"\"/>",
        "<p i=\"1\"><cof><c id=\"1\" v=\"1\"/><c id=\"1\" v=\"2\"/></cof></p>",
        "<p i=\"1\"><cof><c id=\"1\"/></cof></p>",
        "<p i=\"1\"><friend><f id=\"1\" v=\"7\"/></friend></p>",
        "<p i=\"1\"><gene><g id=\"3\"/><g id=\"3\"/></gene></p>",
        "<p i=\"1\"><gene><g id=\"40\"/></gene></p>",
        "<p i=\"1\"><tf><t id=\"1\"/></tf></p>",
        "<p i=\"1\"><gene><x id=\"1\"/></gene></p>",
    };
    for (const char* b : bad) {
        Parsed x(b);
        // A fresh person for each text, so nothing read before one throw can influence the next
        // case.
        PeopleInfo q;
        EXPECT_THROW(q.Open(x.root), SaveFormatError) << b;
    }
}

// Loading and raising treat the level differently. Open keeps 150 as written, and the name shows
// it too; UpLvl then gives 99 and not 151, so the cap applies when the level is raised.
TEST(PeopleSaveTest, TalentLevelLoadsUnclamped) {
    Parsed x("<t id=\"14\" lvl=\"150\"/>");
    TianFuInfo t;
    t.Open(x.root);
    EXPECT_EQ(t.GetTianFuLvl(), 150);
    EXPECT_EQ(t.GetName(), "抗压强Lv.150");
    t.UpLvl();
    EXPECT_EQ(t.GetTianFuLvl(), 99);
}

// Fixes the registry's text, trailing space included, and its round trip. The pmkey attribute is
// the last id handed out: 0 in an empty world, 3 after three people.
TEST(PeopleSaveTest, RegistrySectionTextAndRoundTrip) {
    PeopleWorld w;
    EXPECT_EQ(w.pm->Save(), "<peoplemanager pmkey=\"0\"><peoplelist>\n</peoplelist></peoplemanager> ");
    PeopleInfo* a = Plain(w);
    PeopleInfo* b = Plain(w);
    PeopleInfo* hidden = Plain(w);
    // An inactive person is left out of the text but has already used id 3, which is why pmkey is
    // 3 with only two people listed.
    hidden->IsActive = false;
    std::string text = w.pm->Save();
    EXPECT_EQ(text, "<peoplemanager pmkey=\"3\"><peoplelist>\n" + a->Save() + "\n" + b->Save() +
                        "\n</peoplelist></peoplemanager> ");
    // The text is complete before Open replaces the records, and a, b and hidden are not read
    // after that call.
    Parsed x(text);
    // Planted so that the check after Open has an entry to find missing; an already empty
    // dictionary would prove nothing.
    w.pm->playerguanxidict[a->PeoPleID] = GuanXiInfo{type_b, false, false, FunGuanXI_home};
    w.pm->Open(x.root);
    // the relations cached for the records before the open are forgotten
    EXPECT_TRUE(w.pm->playerguanxidict.empty());
    EXPECT_EQ(w.pm->Count(), 2);
    EXPECT_EQ(w.pm->GetPeopleInfo(3), nullptr);
    EXPECT_EQ(w.pm->Save(), text);
    // the counter is restored, not recomputed
    EXPECT_EQ(w.pm->GeneralPeopleInfo(true)->PeoPleID, 4);
}

// The registry must carry a numeric pmkey and a peoplelist holding only p elements, with no loose
// text, no repeated id and no id above pmkey (9 against 5 is refused).
TEST(PeopleSaveTest, DamagedRegistryThrowsAndLeavesNothingHalfLoaded) {
    const char* bad[] = {
        "<peoplemanager><peoplelist/></peoplemanager>",
        "<peoplemanager pmkey=\"a\"><peoplelist/></peoplemanager>",
        "<peoplemanager pmkey=\"5\"></peoplemanager>",
        "<peoplemanager pmkey=\"5\"><peoplelist><p i=\"1\"/><q/></peoplelist></peoplemanager>",
        "<peoplemanager pmkey=\"5\"><peoplelist><p i=\"1\"/><p i=\"1\"/></peoplelist></peoplemanager>",
        "<peoplemanager pmkey=\"5\"><peoplelist><p i=\"9\"/></peoplelist></peoplemanager>",
        "<peoplemanager pmkey=\"5\"><peoplelist><p/></peoplelist></peoplemanager>",
        "<peoplemanager pmkey=\"5\"><peoplelist><p i=\"1\"/>junk</peoplelist></peoplemanager>",
        "<peoplemanager pmkey=\"5\"><peoplelist><p i=\"1\"/><p i=\"2\" qs=\"--1\"/></peoplelist></peoplemanager>",
    };
    for (const char* b : bad) {
        PeopleWorld w;
        // One person is registered before the bad load. The count of 0 afterwards therefore means
        // that a failed Open drops the old records as well as those already read, as in the last
        // text, where the first person is fine and the second is not.
        Plain(w);
        Parsed x(b);
        EXPECT_THROW(w.pm->Open(x.root), SaveFormatError) << b;
        EXPECT_EQ(w.pm->Count(), 0) << b;
    }
}

// Fixes the family text and loads it into managers other than the world's own. The section stores
// only the ids of root and self, so the people must already be registered when it is opened.
TEST(PeopleSaveTest, FamilySectionTextAndRoundTrip) {
    PeopleWorld w;
    PeopleInfo* root = Plain(w);
    PeopleInfo* me = Plain(w);
    PeopleWorld::Parent(me, root, nullptr);
    w.fm->rootinfoKey = root->PeoPleID;
    w.fm->ChangeSelfInfoKey(me);
    w.fm->SetTiLi(250);
    w.fm->TiliCount = 1;
    w.fm->SetShengwang(-42);
    std::string text = w.fm->Save();
    EXPECT_EQ(text, "<familymanager root=\"1\" self=\"2\" tili=\"250\" tilicount=\"1\" sw=\"-42\" />");

    // Not given the world, yet it resolves ids 1 and 2 to the very same records, as the pointer
    // comparisons below show. The world therefore has to stay alive while f2 and f3 are used.
    FamilyManager f2;
    Parsed x(text);
    f2.Open(x.root);
    EXPECT_EQ(f2.Save(), text);
    EXPECT_EQ(f2.SelfInfo, me);
    // The text has no attribute for the father, so Open has to derive him.
    EXPECT_EQ(f2.fatherInfo, root);
    EXPECT_EQ(me->PeoClass, PeoClass_yes_player);

    // Too much tili is lowered to 300, and a missing sw is accepted and reads as 0.
    Parsed hi("<familymanager root=\"1\" self=\"2\" tili=\"999\" tilicount=\"0\" />");
    FamilyManager f3;
    f3.Open(hi.root);
    EXPECT_EQ(f3.GetTili(), 300);
    EXPECT_EQ(f3.GetShengWang(), 0);
    // The limit works only upwards: -7 is kept as it is. The same manager is opened a second time,
    // so the 300 from before must be replaced.
    Parsed lo("<familymanager root=\"1\" self=\"2\" tili=\"-7\" tilicount=\"0\" />");
    f3.Open(lo.root);
    EXPECT_EQ(f3.GetTili(), -7);
}

// Unlike the registry, a failed family load keeps the state from before. Open therefore has to
// finish its checks before it stores anything, including the lookup of self, which fails for
// person 44 only after all attributes have proved readable.
TEST(PeopleSaveTest, DamagedFamilyThrowsAndChangesNothing) {
    PeopleWorld w;
    PeopleInfo* me = Plain(w);
    w.fm->ChangeSelfInfoKey(me);
    // The bad texts all say tili="1", so a value stored too early would show as 1 where 100 is
    // expected.
    w.fm->SetTiLi(100);
    const char* bad[] = {
        "<familymanager self=\"1\" tili=\"1\" tilicount=\"0\" />",
        "<familymanager root=\"1\" self=\"x\" tili=\"1\" tilicount=\"0\" />",
        "<familymanager root=\"1\" self=\"1\" tili=\"1\" />",
        "<familymanager root=\"1\" self=\"1\" tili=\"1\" tilicount=\"0\" sw=\"1e3\" />",
        "<familymanager root=\"1\" self=\"44\" tili=\"1\" tilicount=\"0\" />",
    };
    for (const char* b : bad) {
        Parsed x(b);
        EXPECT_THROW(w.fm->Open(x.root), SaveFormatError) << b;
        EXPECT_EQ(w.fm->SelfInfo, me);
        EXPECT_EQ(w.fm->GetTili(), 100);
    }
}

// Values a real game never writes: each element is refused where it is read.
TEST(PeopleSaveTest, ValuesOutsideTheirDomainsAreRefused) {
    // Pairs a damaged text with a short description, which is printed only when the expected throw
    // does not come.
    struct Case {
        const char* text;
        const char* shows;
    };
    // The texts are kept minimal so that the named value is what causes the throw. Several sit one
    // step past a value the next test loads: surname 496 against 495, job level 31 against 30,
    // skill level 45 against 44. A repeated block is refused even when the second one is empty, as
    // with skill, tf and cof. The tag s has two meanings: directly under p it is the school
    // record, inside skill it is one skill.
    const Case cases[] = {
        // the person's attributes
        {"<p i=\"0\"/>", "a person id below 1"},
        {"<p i=\"1\" bh=\"36000001\"/>", "a birth past the calendar"},
        {"<p i=\"1\" bh=\"-2147483648\"/>", "a birth before it"},
        {"<p i=\"1\" yj=\"2147483647\"/>", "an expected death past it"},
        {"<p i=\"1\" si=\"2147483647\"/>", "a death past it"},
        {"<p i=\"1\" sex=\"1\" hyt=\"2147483647\"/>", "a pregnancy past it"},
        {"<p i=\"1\" hyd=\"-1\"/>", "a father id below 0"},
        {"<p i=\"1\" sd=\"496\"/>", "a surname past the table"},
        {"<p i=\"1\" nd=\"-1\"/>", "a given name before it"},
        {"<p i=\"1\" pt=\"27\"/>", "a native place past the enumeration"},
        {"<p i=\"1\" pc=\"3\"/>", "a class past it"},
        {"<p i=\"1\" xl=\"8\"/>", "an education past it"},
        {"<p i=\"1\" baomu=\"5\"/>", "a nanny past it"},
        {"<p i=\"1\" qs=\"-2147483648\"/>", "an attribute far below any fall"},
        {"<p i=\"1\" ln=\"-1\"/>", "negative knowledge"},
        {"<p i=\"1\" ln=\"9223372036854775807\"/>", "knowledge past its bound"},
        {"<p i=\"1\" dp=\"1000000000000000001\"/>", "savings past their bound"},
        {"<p i=\"1\" dp=\"-9223372036854775808\"/>", "debts past it"},
        {"<p i=\"1\" lr=\"-1\"/>", "a generation below 0"},
        {"<p i=\"1\" yy=\"-1\"/>", "a negative escape count"},
        {"<p i=\"1\" i=\"2\"/>", "an attribute twice"},
        {"<p i=\"1\"><cof><c id=\"0\" v=\"1\"/></cof></p>", "affection for no person"},
        {"<p i=\"1\"><cof><c id=\"2\" v=\"1000000000001\"/></cof></p>", "affection past its bound"},
        {"<p i=\"1\"><friend><f id=\"-3\" v=\"0\"/></friend></p>", "a friend who is no person"},
        // children the writer writes once
        {"<p i=\"1\"><b>2</b><b>3</b></p>", "two father lists"},
        {"<p i=\"1\"><m>2</m><m>3</m></p>", "two mother lists"},
        {"<p i=\"1\"><sp>2</sp><sp>3</sp></p>", "two spouse lists"},
        {"<p i=\"1\"><hz>2</hz><hz>3</hz></p>", "two child lists"},
        {"<p i=\"1\"><fz>2</fz><fz>3</fz></p>", "two house lists"},
        {"<p i=\"1\"><skill><s id=\"1\" lvl=\"0\" pc=\"0\" exp=\"0\" /></skill><skill/></p>", "two skill blocks"},
        {"<p i=\"1\"><gene><g id=\"1\"/></gene><gene><g id=\"2\"/></gene></p>", "two gene blocks"},
        {"<p i=\"1\"><tf><t id=\"1\" lvl=\"3\"/></tf><tf/></p>", "two talent blocks"},
        {"<p i=\"1\"><cof><c id=\"2\" v=\"1\"/></cof><cof/></p>", "two affection blocks"},
        {"<p i=\"1\"><friend/><friend/></p>", "two friend blocks"},
        {"<p i=\"1\"><w id=\"1\" et=\"1\" wt=\"0\" rt=\"0\" sd=\"5\" lv=\"1\" c=\"0\"/>"
         "<w id=\"2\" et=\"1\" wt=\"0\" rt=\"0\" sd=\"5\" lv=\"1\" c=\"0\"/></p>",
         "two job records"},
        {"<p i=\"1\"><s i=\"100\" sd=\"1\" /><s i=\"101\" sd=\"1\" /></p>", "two school records"},
        {"<p i=\"1\"><xhw bt=\"0\" et=\"0\" ec=\"1\"/><xhw bt=\"0\" et=\"0\" ec=\"2\"/></p>", "two detention records"},
        // the job record
        {"<p i=\"1\"><w id=\"11\" et=\"1\" wt=\"0\" rt=\"0\" sd=\"5\" lv=\"1\" c=\"0\"/></p>", "a job of no table"},
        {"<p i=\"1\"><w id=\"1109\" et=\"1\" wt=\"0\" rt=\"0\" sd=\"5\" lv=\"1\" c=\"0\"/></p>", "a table's end marker"},
        {"<p i=\"1\"><w id=\"1\" et=\"1\" wt=\"0\" rt=\"0\" sd=\"5\" lv=\"31\" c=\"0\"/></p>", "a level past the last"},
        {"<p i=\"1\"><w id=\"1\" et=\"1\" wt=\"0\" rt=\"0\" sd=\"5\" lv=\"-1\" c=\"0\"/></p>", "a level below 0"},
        {"<p i=\"1\"><w id=\"1\" et=\"1\" wt=\"5\" rt=\"0\" sd=\"5\" lv=\"1\" c=\"0\"/></p>", "working hours past the kinds"},
        {"<p i=\"1\"><w id=\"1\" et=\"1\" wt=\"0\" rt=\"3\" sd=\"5\" lv=\"1\" c=\"0\"/></p>", "rest days past the kinds"},
        {"<p i=\"1\"><w id=\"1\" et=\"-2147483648\" wt=\"0\" rt=\"0\" sd=\"5\" lv=\"1\" c=\"0\"/></p>", "a start day before the calendar"},
        {"<p i=\"1\"><w id=\"1\" et=\"1\" wt=\"0\" rt=\"0\" sd=\"5\" lv=\"1\" c=\"2147483647\"/></p>", "favour past its bound"},
        {"<p i=\"1\"><w id=\"1\" et=\"1\" wt=\"0\" rt=\"0\" sd=\"5\" lv=\"1\" c=\"-2147483648\"/></p>", "favour far below 0"},
        // skills, genes, talents
        {"<p i=\"1\"><skill><s id=\"0\" lvl=\"0\" pc=\"0\" exp=\"0\" /></skill></p>", "the skill table's empty row"},
        {"<p i=\"1\"><skill><s id=\"16\" lvl=\"0\" pc=\"0\" exp=\"0\" /></skill></p>", "a skill past the table"},
        {"<p i=\"1\"><skill><s id=\"1\" lvl=\"45\" pc=\"0\" exp=\"0\" /></skill></p>", "a level past the skill's last"},
        {"<p i=\"1\"><skill><s id=\"1\" lvl=\"-1\" pc=\"0\" exp=\"0\" /></skill></p>", "a skill level below 0"},
        {"<p i=\"1\"><skill><s id=\"1\" lvl=\"0\" pc=\"-1\" exp=\"0\" /></skill></p>", "a negative practice count"},
        {"<p i=\"1\"><skill><s id=\"1\" lvl=\"0\" pc=\"0\" exp=\"9223372036854775807\" /></skill></p>", "experience past its bound"},
        {"<p i=\"1\"><gene><g id=\"-1\"/></gene></p>", "a gene before the table"},
        {"<p i=\"1\"><tf><t id=\"16\" lvl=\"3\"/></tf></p>", "a talent past the table"},
        {"<p i=\"1\"><tf><t id=\"1\" lvl=\"0\"/></tf></p>", "a talent level below 1"},
        {"<p i=\"1\"><tf><t id=\"1\" lvl=\"2147483647\"/></tf></p>", "a talent level with no room to rise"},
        // the school record
        {"<p i=\"1\"><s i=\"8\" sd=\"1\" /></p>", "the kindergartens' end marker"},
        {"<p i=\"1\"><s i=\"107\" sd=\"1\" /></p>", "the primary schools' end marker"},
        {"<p i=\"1\"><s i=\"100\" sd=\"1\" bt=\"2147483647\" /></p>", "an enrolment past the calendar"},
        {"<p i=\"1\"><s i=\"300\" sd=\"1\" km=\"3\" /></p>", "a stream past the kinds"},
        {"<p i=\"1\"><s i=\"300\" sd=\"1\" s0=\"-1\" s1=\"10\" /></p>", "a negative score"},
        {"<p i=\"1\"><s i=\"100\" sd=\"1\" ><learns/><learns/></s></p>", "two subject lists"},
        {"<p i=\"1\"><s i=\"100\" sd=\"1\" ><learns><learn id=\"-1\" ising=\"0\" v=\"0\" /></learns></s></p>", "a subject before the table"},
        {"<p i=\"1\"><s i=\"100\" sd=\"1\" ><learns><learn id=\"45\" ising=\"0\" v=\"0\" /></learns></s></p>", "a subject past it"},
        {"<p i=\"1\"><s i=\"100\" sd=\"1\" ><learns><learn id=\"2\" ising=\"2\" v=\"0\" /></learns></s></p>", "a taught flag that is no flag"},
        {"<p i=\"1\"><s i=\"100\" sd=\"1\" ><learns><learn id=\"2\" ising=\"0\" v=\"-5\" /></learns></s></p>", "negative subject knowledge"},
        // the detention record
        {"<p i=\"1\"><xhw bt=\"-1\" et=\"0\" ec=\"1\"/></p>", "a detention before day 0"},
        {"<p i=\"1\"><xhw bt=\"5\" et=\"2147483647\" ec=\"1\"/></p>", "a release past the calendar"},
        {"<p i=\"1\"><xhw bt=\"0\" et=\"0\" ec=\"-1\"/></p>", "a negative detention count"},
    };
    for (const Case& c : cases) {
        Parsed x(c.text);
        PeopleInfo q;
        EXPECT_THROW(q.Open(x.root), SaveFormatError) << c.shows << ": " << c.text;
    }
}

// The bounds leave every value a game writes: the edges themselves load.
TEST(PeopleSaveTest, ValuesAtTheEdgesOfTheirDomainsLoad) {
    // The first text packs many limits into one person, with line breaks between the elements as
    // Save writes them; the second takes low ends such as job level 0 and school 0. The id
    // 2147483647 passes because a single person is opened here; the comparison with pmkey belongs
    // to the registry. When a bound is moved, its counterpart in the table above has to move with
    // it.
    const char* good[] = {
        "<p i=\"2147483647\" sd=\"495\" nd=\"0\" pt=\"26\" bh=\"-36000000\" qs=\"-1000000\" pc=\"2\" xl=\"7\" "
        "baomu=\"4\" dp=\"-1000000000000000000\" ln=\"1000000000000000\" yj=\"36000000\" >\n"
        "<skill>\n<s id=\"1\" lvl=\"44\" pc=\"0\" exp=\"0\" />\n<s id=\"15\" lvl=\"0\" pc=\"3\" exp=\"7\" />\n</skill>\n"
        "<tf>\n<t id=\"15\" lvl=\"99\"/>\n</tf>\n"
        "<w id=\"10013\" et=\"-36000000\" wt=\"4\" rt=\"2\" sd=\"-7\" lv=\"30\" c=\"1000000000\"/>\n"
        "<s i=\"614\" sd=\"1\" bt=\"36000000\" km=\"2\" s0=\"0\" s1=\"750\" >\n<learns>\n"
        "<learn id=\"43\" ising=\"1\" v=\"1000000000000000\" />\n</learns>\n</s>\n"
        "<xhw bt=\"36000000\" et=\"36000000\" ec=\"3\"/>\n</p>",
        "<p i=\"1\"><w id=\"1000\" et=\"1\" wt=\"0\" rt=\"0\" sd=\"0\" lv=\"0\" c=\"0\"/><s i=\"0\" sd=\"0\" /></p>",
    };
    for (const char* g : good) {
        Parsed x(g);
        PeopleInfo q;
        // Checks only that the load is accepted; the values read are not compared.
        EXPECT_NO_THROW(q.Open(x.root)) << g;
    }
}
