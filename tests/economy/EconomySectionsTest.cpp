/*
 * Pins the saved text of the economy sections (jobs, houses, family assets, skills) and the seeded
 * calculations behind them. The round trips follow one pattern: fill an object, save it, parse the
 * text, open it in a second object and compare the two. Damaged sections have to end in
 * SaveFormatError. Job terms, market offers and house prices are rebuilt from a stored seed, so
 * equal seeds have to give equal results.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SaveFormatError.h"
#include "economy/HouseManager.h"
#include "economy/SheChiPinManager.h"
#include "economy/SkillInfo.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/Random.h"
#include "engine/Xml.h"

namespace {
// The caller supplies the document and keeps it alive while the returned node is in use.
// EXPECT_TRUE is used because the fatal ASSERT macros do not compile in a function that returns a
// value.
eng::XmlNode Parse(eng::XmlDoc& doc, const std::string& text) {
    EXPECT_TRUE(eng::ParseXml(doc, text)) << text;
    return doc.first_child();
}
}  // namespace

TEST(WorkSection, SeedRoundTrips) {
    WorkManager m;
    m.Seed = -4321;
    EXPECT_EQ(m.Save(), "<workmanager sd=\"-4321\" />");
    WorkManager r;
    eng::XmlDoc doc;
    r.Open(Parse(doc, m.Save()));
    EXPECT_EQ(r.Seed, -4321);
    eng::XmlDoc bad;
    // A section without its seed is refused instead of being read with a default.
    EXPECT_THROW(r.Open(Parse(bad, "<workmanager />")), SaveFormatError);
}

TEST(WorkSection, NewSeedIsInRange) {
    WorkManager m;
    // Init draws a new seed at each call, so the range is sampled fifty times. The upper bound is
    // exclusive. Init leaves the offer list empty; InitMarketWork is what fills it.
    for (int i = 0; i < 50; ++i) {
        m.Init();
        EXPECT_GE(m.Seed, -9999999);
        EXPECT_LT(m.Seed, 9999999);
        EXPECT_TRUE(m.marketworklist.empty());
    }
}

TEST(JobRecord, SaveOpenAndLevels) {
    WorkInfo w;
    // A record without a job saves as empty text, not as an empty element.
    EXPECT_EQ(w.Save(), "");
    w.WorkId = 1020;
    w.EntryTime = 727000;
    w.WorkTimeType = 2;
    w.WorkRestType = 1;
    w.Seed = 99;
    w.SetLvl(30);
    w.AddCOF(250);
    EXPECT_EQ(w.Save(), "<w id=\"1020\" et=\"727000\" wt=\"2\" rt=\"1\" sd=\"99\" lv=\"30\" c=\"250\"/>");
    // Level 30 is the top: UpLvl changes neither the level nor the 250 points already collected.
    w.UpLvl();
    EXPECT_EQ(w.GetLvl(), 30);
    EXPECT_EQ(w.GetCOF(), 250);

    eng::XmlDoc doc;
    WorkInfo r;
    r.Open(Parse(doc, w.Save()));
    EXPECT_EQ(r.Save(), w.Save());
    EXPECT_EQ(r.GetName(), "游戏开发工程师 (Lv.30)");
    // Wages are not part of the saved text; they come out equal because id, level and seed were
    // restored.
    EXPECT_EQ(r.GetWages(), w.GetWages());

    eng::XmlDoc bad;
    // The c attribute is missing here, which is enough to refuse the record.
    EXPECT_THROW(r.Open(Parse(bad, "<w id=\"1\" et=\"0\" wt=\"0\" rt=\"0\" sd=\"0\" lv=\"0\"/>")), SaveFormatError);

    // Leaving a job clears the id and with it the wages, but the level reached stays.
    r.ResetWork();
    EXPECT_EQ(r.WorkId, 0);
    EXPECT_EQ(r.GetLvl(), 30);
    EXPECT_EQ(r.GetWages(), 0);
}

TEST(JobTerms, SameInputsSameTermsAndRoundedWages) {
    for (int id : {1, 9, 1010, 1108, 10000, 10013}) {
        for (int lvl : {0, 7, 30}) {
            WorkTermInfo a = WorkManager::GetWorkTerminfo(id, lvl, 12345);
            WorkTermInfo b = WorkManager::GetWorkTerminfo(id, lvl, 12345);
            EXPECT_EQ(a.wages, b.wages);
            EXPECT_EQ(a.learnvalue, b.learnvalue);
            EXPECT_EQ(a.peopleattrlist, b.peopleattrlist);
            // GetWorkWages has to agree with the full terms, otherwise two ways of asking for the
            // same job's pay would differ.
            EXPECT_EQ(WorkManager::GetWorkWages(id, lvl, 12345), a.wages);
            EXPECT_GT(a.wages, 0);
            // Wages up to 4999 are multiples of 10, higher ones multiples of 50.
            if (a.wages <= 4999) {
                EXPECT_EQ(a.wages % 10, 0);
            }
            else EXPECT_EQ(a.wages % 50, 0);
            // 255 is the top of the attribute scale, so a higher demand could not be met.
            for (const auto& d : a.peopleattrlist) EXPECT_LE(d.v2, 255);
        }
    }
    EXPECT_EQ(WorkManager::GetWorkTerminfo(9, 0, 5).learnvalue, 0);
    // A skill job asks at most one level below the top, with a talent from level 15.
    WorkTermInfo chess14 = WorkManager::GetWorkTerminfo(10000, 14, 1);
    WorkTermInfo chess15 = WorkManager::GetWorkTerminfo(10000, 15, 1);
    ASSERT_EQ(chess14.skilllist.size(), 1u);
    EXPECT_EQ(chess14.skilllist[0], Data_2(1, 42));
    EXPECT_TRUE(chess14.tianfulist.empty());
    EXPECT_EQ(chess15.skilllist[0], Data_2(1, 44));
    ASSERT_EQ(chess15.tianfulist.size(), 1u);
    EXPECT_EQ(chess15.tianfulist[0].v2, 0);
    // The demanded skill level grows with the job level: 11 at level 0, 42 at 14 and 44 at 15.
    EXPECT_EQ(WorkManager::GetWorkTerminfo(10000, 0, 1).skilllist[0], Data_2(1, 11));
    // Halfway along the range gives 0.1 + 0.4 * 250 / 500 = 0.3. The result is not clamped: x =
    // 1000 runs on past the end to 0.1 + 0.4 * 2 = 0.9.
    EXPECT_FLOAT_EQ(WorkManager::LinearInterpolation(0, 500, 0.1f, 0.5f, 250), 0.3f);
    EXPECT_FLOAT_EQ(WorkManager::LinearInterpolation(0, 500, 0.1f, 0.5f, 1000), 0.9f);
}

TEST(JobMarket, SameSeedSameOffersWithoutTouchingTheGlobalGenerator) {
    eng::Random::InitState(77);
    // The first draw expected from the global generator, taken from a separate one with the same
    // seed. If InitMarketWork drew from the global generator, the comparison further down would
    // see a later number.
    int32_t expect = eng::RandomGen(77).Range(0, 1000);
    WorkManager a, b;
    a.Seed = b.Seed = 31337;
    a.InitMarketWork();
    b.InitMarketWork();
    ASSERT_EQ(a.marketworklist.size(), 132u);
    EXPECT_EQ(eng::Random::Range(0, 1000), expect);
    for (size_t i = 0; i < a.marketworklist.size(); ++i) {
        EXPECT_EQ(a.marketworklist[i]->Save(), b.marketworklist[i]->Save());
        int id = a.marketworklist[i]->WorkId;
        int lvl = a.marketworklist[i]->GetLvl();
        // Offers with ids up to 9 start at level 0 or 1 at most, the others at 7 at most.
        if (id <= 9) {
            EXPECT_LE(lvl, 1);
        }
        else EXPECT_LE(lvl, 7);
    }
    // The order matters as well as the content: fourteen offers starting with 10000 come first,
    // then the ids from 1 on, ending with 1108.
    EXPECT_EQ(a.marketworklist.front()->WorkId, 10000);
    EXPECT_EQ(a.marketworklist[14]->WorkId, 1);
    EXPECT_EQ(a.marketworklist.back()->WorkId, 1108);
}

TEST(HouseSection, ExactTextAndRoundTrip) {
    HouseManager m;
    // The closing tag is followed by a space, and the line breaks belong to the format too.
    EXPECT_EQ(m.Save(), "<housemanager housekey=\"0\"><houselist>\n</houselist>\n</housemanager> ");
    HouseInfo* h = m.GeneralHouseInfo();
    h->HouseType = 4;
    h->Seed = 77;
    h->BuyTime = 727201;
    h->BuyPrice = 10000000;
    m.GeneralSellList();
    // The first house took id 1, so the fifteen for sale get 2 to 16. housekey holds the last id
    // given out, hence 16 in the text below.
    ASSERT_EQ(m.selllist.size(), 15u);
    EXPECT_EQ(m.selllist.front(), 2);
    std::string text = m.Save();
    // rfind with position 0 tests whether the text starts with the given part. The generated
    // houses in between are not spelled out; just the start and the end are fixed.
    EXPECT_EQ(text.rfind("<housemanager housekey=\"16\"><houselist>\n<house id=\"1\" type=\"4\" seed=\"77\" "
                         "buytime=\"727201\" buyprice=\"10000000\" />\n",
                         0),
              0u);
    EXPECT_NE(text.find("\n</houselist>\n<selllist>2,3,4,5,6,7,8,9,10,11,12,13,14,15,16</selllist></housemanager> "),
              std::string::npos);

    HouseManager r;
    eng::XmlDoc doc;
    r.Open(Parse(doc, text));
    EXPECT_EQ(r.Save(), text);
    ASSERT_NE(r.GetHouseInfo(1), nullptr);
    // The number of residents is not saved; it is found again from house type 4.
    EXPECT_EQ(r.GetHouseInfo(1)->GetPeoNum(), 6);
    EXPECT_EQ(r.GetHouseInfo(99), nullptr);

    // The next year replaces the unsold houses with new ids.
    r.YearBeginEvent();
    EXPECT_EQ(r.GetHouseInfo(2), nullptr);
    // Ids are not reused: the counter stood at 16, so the first new house is 17. House 1 is not on
    // the sell list and therefore survives the change of year.
    EXPECT_EQ(r.selllist.front(), 17);
    EXPECT_NE(r.GetHouseInfo(1), nullptr);

    eng::XmlDoc bad;
    EXPECT_THROW(r.Open(Parse(bad, "<housemanager><houselist /></housemanager>")), SaveFormatError);
    eng::XmlDoc dup;
    // Two houses with the same id are refused, since GetHouseInfo looks houses up by id.
    EXPECT_THROW(r.Open(Parse(dup, "<housemanager housekey=\"2\"><houselist><house id=\"1\" type=\"0\" seed=\"1\" "
                                   "buytime=\"0\" buyprice=\"0\" /><house id=\"1\" type=\"0\" seed=\"1\" buytime=\"0\" "
                                   "buyprice=\"0\" /></houselist></housemanager>")),
                 SaveFormatError);
}

TEST(HousePrice, ReplaysTheSameWalkEveryTime) {
    HouseInfo h;
    h.HouseType = 0;
    h.Seed = 1234;
    // The price is worked out from type and seed for the given year, so asking twice must not move
    // it. The result is a multiple of 5000.
    int64_t p = h.GetPriceInYear(2030);
    EXPECT_EQ(h.GetPriceInYear(2030), p);
    EXPECT_EQ(p % 5000, 0);
    EXPECT_GT(p, 300000);
    EXPECT_LT(p, 1000000);
}

TEST(FamilyAssetsSection, ExactText) {
    SheChiPinManager m;
    EXPECT_EQ(m.Save(), "<shichipininfo>\n</shichipininfo>\n");
    // The start of a year creates the nine relief records that a new manager lacks.
    m.YearBeginEvent();
    std::string t = m.Save();
    EXPECT_EQ(t.rfind("<shichipininfo>\n<fupinglist>\n<fupin id=\"0\"  isown=\"0\"  fupincount=\"0\" />\n", 0), 0u);
    EXPECT_NE(t.find("<fupin id=\"8\"  isown=\"0\"  fupincount=\"0\" />\n</fupinglist>\n</shichipininfo>\n"),
              std::string::npos);

    // Good 100 is bought twice but appears once in the list of owned goods.
    m.BuyGoods(0);
    m.BuyGoods(100);
    m.BuyGoods(409);
    m.BuyGoods(100);
    auto p = std::make_unique<ProduceInfo>();
    p->Producetype = ProduceType::type_daoyu_0;
    p->level.SetValue(3);
    m.ownproducelist.push_back(std::move(p));
    (*m.fupinList.Find(2))->BeginFuPin();
    t = m.Save();
    EXPECT_EQ(t.rfind("<shichipininfo>\n<own>0,100,409</own>\n<ownproducees>", 0), std::string::npos);
    EXPECT_EQ(t.rfind("<shichipininfo>\n<own>0,100,409</own>\n<ownproduces>\n<produce type=\"4\" lvl=\"3\"></produce>\n"
                      "</ownproduces>\n<fupinglist>",
                      0),
              0u);
    EXPECT_NE(t.find("<fupin id=\"2\"  isown=\"1\"  fupincount=\"1\" />"), std::string::npos);

    SheChiPinManager r;
    eng::XmlDoc doc;
    r.Open(Parse(doc, t));
    EXPECT_EQ(r.Save(), t);
    EXPECT_EQ(r.ProduceIncome(), m.ProduceIncome());
    // Island resort 0 at level 3: 100 + 900 * 3 / 30 = 190 units of 120,000.
    EXPECT_EQ(r.ProduceIncome(), 190LL * 120000);
    r.YearBeginEvent();
    // A new year clears the yearly mark but keeps the count of fundings so far.
    EXPECT_FALSE((*r.fupinList.Find(2))->IsOwn);
    EXPECT_EQ((*r.fupinList.Find(2))->GetFuPinCount(), 1);
    // Deleting the data removes the relief records as well, so the text is that of a new manager
    // again.
    r.DelAllData();
    EXPECT_EQ(r.Save(), "<shichipininfo>\n</shichipininfo>\n");
}

TEST(Skills, RecordTextAndExperienceCurve) {
    SkillInfo s;
    s.SkillId = Skill_xiangqi;
    EXPECT_EQ(s.GetCurLvlMaxExp(), 100);
    s.Level = 1;
    EXPECT_EQ(s.GetCurLvlMaxExp(), 163);
    s.Level = 43;
    EXPECT_EQ(s.GetCurLvlMaxExp(), 2809);
    // The curve depends on the skill as well as the level: this one needs 10495 at level 11, while
    // the next needs just 1285 at level 79.
    s.SkillId = Skill_guojixiangqi;
    s.Level = 11;
    EXPECT_EQ(s.GetCurLvlMaxExp(), 10495);
    s.SkillId = Skill_wuzhiqi;
    s.Level = 79;
    EXPECT_EQ(s.GetCurLvlMaxExp(), 1285);
    s.count.SetValue(12);
    s.exp.SetValue(34);
    EXPECT_EQ(s.Save(), "<s id=\"4\" lvl=\"79\" pc=\"12\" exp=\"34\" />");
    eng::XmlDoc doc;
    SkillInfo r;
    r.Open(Parse(doc, s.Save()));
    EXPECT_EQ(r.Save(), s.Save());
    EXPECT_EQ(SkillManager::GetSkillLvlStr(Skill_paobu, 4), "中级跑者 Ⅱ");
    EXPECT_EQ(SkillManager::GetSkillLvlStr(Skill_paobu, 40), "奔跑者 Ⅲ");
    EXPECT_EQ(SkillManager::GetSkillLvlStr(Skill_weiqi, 8), "专业1段");
    EXPECT_EQ(SkillManager::GetSkillLvlStr(Skill_guyongbing, 87), "元帅");
    EXPECT_EQ(SkillManager::GetSkillMaxLvl(Skill_guyongbing), 88);
}
