#include <gtest/gtest.h>

#include "PeopleWorld.h"
#include "people/GuanXIUI.h"

TEST(ChengHuTest, TitleTable) {
    struct Case {
        int type;
        bool sex, big;
        const char* want;
    } cases[] = {
        {16, true, true, "堂姐"},   {16, false, false, "堂弟"}, {16, false, true, "堂兄"}, {16, true, false, "堂妹"},
        {15, false, false, "表弟"}, {15, false, true, "表哥"},  {15, true, false, "表妹"}, {15, true, true, "表姐"},
        {21, true, true, "表姐"},   {22, false, true, "表哥"},  {1, false, false, "祖父（爷爷）"},
        {2, true, true, "祖母（奶奶）"}, {5, false, false, "叔父"}, {5, false, true, "伯父"},
        {6, true, false, "婶婶"},   {6, true, true, "伯母"},    {17, false, true, "哥哥"}, {17, false, false, "弟弟"},
        {18, true, true, "嫂嫂"},   {19, true, false, "妹妹"},  {20, false, true, "姐夫"}, {23, true, false, "侄女"},
        {24, false, false, "儿子"}, {24, true, false, "女儿"},  {25, false, false, "女婿"},
        {26, true, false, "儿媳妇"}, {27, true, false, "外甥女"}, {28, false, false, "孙子"},
        {29, true, false, "外孙女"}, {30, true, false, "妻子"}, {31, false, false, "丈夫"},
        {32, false, false, "男朋友"}, {33, false, false, "女朋友"}, {34, false, false, "自己"},
        {35, false, false, "普通朋友"}, {0, false, false, ""}, {36, false, false, ""}, {-1, true, true, ""},
        {99, false, false, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ChengHuUI::GetChengHu(c.type, c.sex, c.big), c.want) << c.type;
}

namespace {

// grandpa + grandma -> dad (and his elder and younger brothers, a sister);
// dad + mum -> an elder sister, twins (the player and a brother), a son of mum's
// first marriage; mum's brother with a daughter.
struct Clan {
    PeopleWorld w;
    PeopleInfo *gpa, *gma, *dad, *mum, *elderUncle, *elderUncleWife, *youngUncle, *aunt, *sis, *me, *twin,
        *halfBro, *mumDad, *mumBro, *mumBroGirl, *uncleSon, *wife, *son, *sonWife, *grandkid;
    Clan() {
        int d = w.gdm->Day;
        gpa = w.Make(false, 80);
        gma = w.Make(true, 78);
        PeopleWorld::Marry(gpa, gma);
        dad = w.MakeBorn(false, d - 50 * 360);
        // born 100 days before dad: the same whole age today
        elderUncle = w.MakeBorn(false, d - 50 * 360 - 100);
        elderUncleWife = w.Make(true, 45);
        youngUncle = w.MakeBorn(false, d - 45 * 360);
        aunt = w.MakeBorn(true, d - 47 * 360);
        for (PeopleInfo* k : {dad, elderUncle, youngUncle, aunt}) PeopleWorld::Parent(k, gpa, gma);
        PeopleWorld::Marry(elderUncle, elderUncleWife);
        uncleSon = w.MakeBorn(false, d - 18 * 360);
        PeopleWorld::Parent(uncleSon, elderUncle, elderUncleWife);
        mumDad = w.Make(false, 75);
        mum = w.Make(true, 48);
        PeopleWorld::Parent(mum, mumDad, nullptr);
        mumBro = w.Make(false, 44);
        PeopleWorld::Parent(mumBro, mumDad, nullptr);
        mumBroGirl = w.MakeBorn(true, d - 25 * 360);
        PeopleWorld::Parent(mumBroGirl, mumBro, nullptr);
        PeopleWorld::Marry(dad, mum);
        halfBro = w.Make(false, 27);
        PeopleWorld::Parent(halfBro, nullptr, mum);
        sis = w.MakeBorn(true, d - 24 * 360);
        me = w.MakeBorn(false, d - 20 * 360);
        twin = w.MakeBorn(false, d - 20 * 360);
        for (PeopleInfo* k : {sis, me, twin}) PeopleWorld::Parent(k, dad, mum);
        wife = w.Make(true, 20);
        PeopleWorld::Marry(me, wife);
        son = w.MakeBorn(false, d - 2 * 360);
        PeopleWorld::Parent(son, me, wife);
        sonWife = w.Make(true, 2);
        PeopleWorld::Marry(son, sonWife);
        grandkid = w.MakeBorn(true, d - 10);
        PeopleWorld::Parent(grandkid, son, sonWife);
        w.SetPlayer(me);
    }
};

}  // namespace

TEST(ChengHuTest, HomeTabOfAMarriedPlayerWithAMarriedSon) {
    Clan c;
    std::vector<CellDataInfo*> list;
    GuanXIUI::GetPeoList(FunGuanXI_home, list);
    EXPECT_EQ(PeopleWorld::Titles(list),
              (std::vector<std::string>{"爸爸", "妈妈", "妻子", "自己", "儿子", "儿媳妇"}));
}

TEST(ChengHuTest, SiblingsTwinsAndHalfSiblings) {
    Clan c;
    std::vector<CellDataInfo*> list;
    ChengHuUI::GetBrotherList(c.me, list, false);
    // the father's children only: the mother's son from before is no sibling
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], c.sis);
    EXPECT_EQ(list[1], c.twin);
    EXPECT_EQ(PeopleWorld::Titles(list), (std::vector<std::string>{"姐姐", "弟弟"}));
    // twins are both the younger one
    list.clear();
    ChengHuUI::GetBrotherList(c.twin, list, false);
    EXPECT_EQ(PeopleWorld::Titles(list), (std::vector<std::string>{"姐姐", "弟弟"}));
    // living only
    c.sis->SetDead(c.w.gdm->Day);
    list.clear();
    ChengHuUI::GetBrotherList(c.me, list, true);
    EXPECT_EQ(list.size(), 1u);
}

TEST(ChengHuTest, UncleTitlesFollowBirthDaysAndSurviveDeath) {
    Clan c;
    std::vector<CellDataInfo*> list;
    ChengHuUI::GetFuBeiList(c.me, list);
    // father's side in the grandparents' child order (by birth), then mother's side
    EXPECT_EQ(PeopleWorld::Titles(list),
              (std::vector<std::string>{"伯父", "伯母", "姑妈", "叔父", "舅舅"}));
    // a dead elder uncle stays the elder one even when his frozen age falls behind
    c.elderUncle->SetDead(c.w.gdm->Day - 20 * 360);
    list.clear();
    ChengHuUI::GetFuBeiList(c.me, list);
    EXPECT_EQ(PeopleWorld::Titles(list)[0], "伯父");
    EXPECT_EQ(PeopleWorld::Titles(list)[1], "伯母");
}

TEST(ChengHuTest, GenerationLists) {
    Clan c;
    std::vector<CellDataInfo*> list;
    ChengHuUI::GetZuBeiList(c.me, list);
    EXPECT_EQ(PeopleWorld::Titles(list), (std::vector<std::string>{"祖父（爷爷）", "祖母（奶奶）", "外祖父"}));
    list.clear();
    ChengHuUI::GetTongBeiList(c.me, list);
    // siblings (each followed by a spouse), then cousins: father's side first
    EXPECT_EQ(PeopleWorld::Titles(list), (std::vector<std::string>{"姐姐", "弟弟", "堂弟", "表姐"}));
    list.clear();
    ChengHuUI::GetSunBeiList(c.me, list);
    EXPECT_EQ(PeopleWorld::Titles(list), (std::vector<std::string>{"孙女"}));
    c.grandkid->SetDead(c.w.gdm->Day);
    list.clear();
    ChengHuUI::GetSunBeiList(c.me, list);
    EXPECT_TRUE(list.empty());
    // nephews: the twin's child
    PeopleInfo* nephew = c.w.Make(true, 1);
    PeopleWorld::Parent(nephew, c.twin, nullptr);
    list.clear();
    ChengHuUI::GetZhiShengList(c.me, list);
    EXPECT_EQ(PeopleWorld::Titles(list), (std::vector<std::string>{"侄女"}));
    // calling twice lists twice
    ChengHuUI::GetZhiShengList(c.me, list);
    EXPECT_EQ(list.size(), 2u);
}

TEST(ChengHuTest, RelationCacheFirstEntryWinsAndRemoval) {
    Clan c;
    // the cousin is also the player's lover: cached as a cousin
    FamilyManager::QingLv(c.me, c.mumBroGirl);
    c.w.Prepare();
    EXPECT_TRUE(c.w.pm->IsPlayerFather(c.dad));
    EXPECT_TRUE(c.w.pm->IsPlayerMother(c.mum));
    EXPECT_TRUE(c.w.pm->IsPlayerSpouce(c.wife));
    EXPECT_TRUE(c.w.pm->IsPlayerChild(c.son));
    EXPECT_TRUE(c.w.pm->IsPlayerBrother(c.sis));
    EXPECT_FALSE(c.w.pm->IsPlayerLover(c.mumBroGirl));
    EXPECT_EQ(c.w.pm->GetChengHuStr(c.mumBroGirl), "表姐");
    EXPECT_EQ(c.w.pm->GetChengHuStr(c.elderUncle), "伯父");
    c.w.pm->RemovePlayerGuanXi(c.wife->PeoPleID);
    EXPECT_FALSE(c.w.pm->IsHaveGuanXi(c.wife));
    EXPECT_EQ(c.w.pm->GetChengHuStr(c.wife), "");
    // a new game forgets the old player's relations (asked by id: the
    // persons themselves are gone with the reset)
    PeopleInfo dadBefore;
    dadBefore.PeoPleID = c.dad->PeoPleID;
    c.w.pm->Reset();
    EXPECT_FALSE(c.w.pm->IsPlayerFather(&dadBefore));
}

TEST(ChengHuTest, DescendantTestOfTheRegistry) {
    Clan c;
    EXPECT_FALSE(c.w.pm->RemovePeopleFromZuPu(c.gpa));
    EXPECT_FALSE(c.w.pm->RemovePeopleFromZuPu(c.dad));
    EXPECT_TRUE(c.w.pm->RemovePeopleFromZuPu(c.mumBro));
    EXPECT_TRUE(c.w.pm->RemovePeopleFromZuPu(c.me));
    EXPECT_FALSE(c.w.pm->RemovePeopleFromZuPu(nullptr));
}
