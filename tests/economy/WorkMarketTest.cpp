// The job market from its seed, the terms text and the terms check against a person, the hours
// and seniority texts, and the job record's element.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/PeoAttr.h"
#include "core/SaveFormatError.h"
#include "economy/SkillManager.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "people/TianFuInfo.h"
#include "people/TianFuManager.h"

namespace {

struct Game {
    std::unique_ptr<GameManager> gm;
    GameDataManager* gdm = nullptr;
    Game() {
        eng::Log::SetQuiet(true);
        gm = std::make_unique<GameManager>();
        gdm = GameManager::GameDataManager();
        gdm->Day = 2040 * 360 - 359;
    }
    ~Game() {
        gm.reset();
        eng::Log::SetQuiet(false);
    }
    PeopleInfo* Person(int attr) {
        PeopleInfo* p = gdm->PeopleM()->GeneralPeopleInfo(true);
        p->dateofBirth = gdm->Day - 30 * 360;
        for (int i = 0; i < PeoAttr_count; ++i) p->SetPeoAttr(static_cast<PeoAttr>(i), attr);
        return p;
    }
};

WorkInfo Job(int id, int lvl, int seed) {
    WorkInfo w;
    w.WorkId = id;
    w.SetLvl(lvl);
    w.Seed = seed;
    return w;
}

int Bound(const WorkInfo& w, PeoAttr a) {
    for (const auto& d : w.GetWorkTermInfo().peopleattrlist)
        if (d.v1 == a) return d.v2;
    ADD_FAILURE() << "no bound on " << a;
    return 0;
}

// The text as `GetWorkTermStr` appends it, and whether all was met.
std::pair<std::string, bool> Terms(const WorkInfo& w, PeopleInfo* p, bool favour, std::string start = "") {
    bool ok = WorkManager::GetWorkTermStr(w, p, favour, start);
    return {start, ok};
}

std::vector<int> AllJobs() {
    std::vector<int> ids;
    for (int id = 1; id <= 9; ++id) ids.push_back(id);
    for (int id = 1000; id <= 1108; ++id) ids.push_back(id);
    for (int id = 10000; id <= 10013; ++id) ids.push_back(id);
    return ids;
}

// Attributes exactly at the job's bounds, knowledge exactly as asked; `miss`
// moves one of them (index into the attribute list, -1 the knowledge) one
// step to the wrong side.
void FitTo(PeopleInfo* p, const WorkInfo& w, int miss) {
    WorkTermInfo t = w.GetWorkTermInfo();
    for (int i = 0; i < PeoAttr_count; ++i) p->SetPeoAttr(static_cast<PeoAttr>(i), 0);
    p->SetLearnLevel(std::max(0, t.learnvalue - (miss == -1 ? 1 : 0)));
    for (size_t i = 0; i < t.peopleattrlist.size(); ++i) {
        const auto& d = t.peopleattrlist[i];
        const bool upper = w.WorkId == workType_skill_guyongbing && (d.v1 == PeoAttr_lx || d.v1 == PeoAttr_ms);
        int v = d.v2;
        if (static_cast<int>(i) == miss) v += upper ? 1 : -1;
        p->SetPeoAttr(static_cast<PeoAttr>(d.v1), v);
    }
}

eng::XmlNode Parse(eng::XmlDoc& doc, const std::string& text) {
    EXPECT_TRUE(eng::ParseXml(doc, text)) << text;
    return doc.first_child();
}

}  // namespace

// One seed, one market: 14 skill, 9 ordinary, then 109 professional offers,
// the same records and terms each build, also after the seed went through a save.
TEST(JobMarket, OneSeedOneMarketAfterASave) {
    WorkManager a;
    a.Seed = -4321;
    EXPECT_EQ(a.Save(), "<workmanager sd=\"-4321\" />");
    a.InitMarketWork();
    WorkManager b;
    eng::XmlDoc doc;
    b.Open(Parse(doc, a.Save()));
    EXPECT_TRUE(b.marketworklist.empty());
    std::vector<CellDataInfo*> rows;
    b.GetMarketWorkList(rows);
    ASSERT_EQ(rows.size(), 132u);
    ASSERT_EQ(a.marketworklist.size(), 132u);

    std::vector<int> expectIds;
    for (int id = 10000; id <= 10013; ++id) expectIds.push_back(id);
    for (int id = 1; id <= 9; ++id) expectIds.push_back(id);
    for (int id = 1000; id <= 1108; ++id) expectIds.push_back(id);
    int topOrdinary = 0, topOther = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* w = static_cast<WorkInfo*>(rows[i]);
        const WorkInfo& o = *a.marketworklist[i];
        EXPECT_EQ(w, b.marketworklist[i].get());  // the offers themselves
        EXPECT_EQ(w->WorkId, expectIds[i]);
        EXPECT_EQ(w->Save(), o.Save());
        EXPECT_EQ(w->EntryTime, 0);
        EXPECT_EQ(w->GetCOF(), 0);
        EXPECT_EQ(w->GetWages(), o.GetWages());
        EXPECT_EQ(w->GetWorkTermInfo().peopleattrlist, o.GetWorkTermInfo().peopleattrlist);
        EXPECT_GE(w->Seed, 0);
        EXPECT_LE(w->Seed, 9999999);
        EXPECT_GE(w->WorkTimeType, 0);
        EXPECT_LE(w->WorkTimeType, 4);
        EXPECT_GE(w->WorkRestType, 0);
        EXPECT_LE(w->WorkRestType, 2);
        int& top = w->WorkId <= 9 ? topOrdinary : topOther;
        top = std::max(top, w->GetLvl());
    }
    EXPECT_LE(topOrdinary, 1);
    EXPECT_LE(topOther, 7);
    // a second build of the same market is not drawn again
    rows.clear();
    b.GetMarketWorkList(rows);
    EXPECT_EQ(rows.size(), 132u);
    EXPECT_EQ(rows[0], b.marketworklist[0].get());

    // across many seeds every level of each kind comes up, and no other
    std::vector<int> seen(8, 0), seenOrdinary(8, 0);
    for (int seed = 0; seed < 40; ++seed) {
        WorkManager m;
        m.Seed = seed * 7919 - 100000;
        m.InitMarketWork();
        for (const auto& w : m.marketworklist) (w->WorkId <= 9 ? seenOrdinary : seen)[w->GetLvl()]++;
    }
    for (int l = 0; l < 8; ++l) EXPECT_GT(seen[l], 0) << l;
    EXPECT_GT(seenOrdinary[0], 0);
    EXPECT_GT(seenOrdinary[1], 0);
    for (int l = 2; l < 8; ++l) EXPECT_EQ(seenOrdinary[l], 0) << l;
}

TEST(JobMarket, RefreshDrawsANewSeedAndEmptiesTheMarket) {
    WorkManager m;
    m.Seed = 5;
    m.InitMarketWork();
    const std::string first = m.marketworklist[30]->Save();
    m.RefreshWorklist();
    EXPECT_TRUE(m.marketworklist.empty());
    EXPECT_NE(m.Seed, 5);
    m.InitMarketWork();
    EXPECT_NE(m.marketworklist[30]->Save(), first);
    m.YearBeginEvent();
    EXPECT_TRUE(m.marketworklist.empty());
}

// A malformed section or record is refused whole.
TEST(JobMarket, BadAttributesAreRefused) {
    const std::vector<std::string> sections = {
        "<workmanager />", "<workmanager sd=\"\" />", "<workmanager sd=\"12x\" />",
        "<workmanager sd=\"99999999999\" />", "<workmanager sd=\" 5\" />",
    };
    for (const std::string& s : sections) {
        WorkManager m;
        m.Seed = 77;
        eng::XmlDoc doc;
        EXPECT_THROW(m.Open(Parse(doc, s)), SaveFormatError) << s;
        EXPECT_EQ(m.Seed, 77) << s;
    }
    const std::string good = "<w id=\"1020\" et=\"735001\" wt=\"3\" rt=\"0\" sd=\"1234567\" lv=\"7\" c=\"42\"/>";
    const std::vector<std::string> records = {
        "<w et=\"735001\" wt=\"3\" rt=\"0\" sd=\"1234567\" lv=\"7\" c=\"42\"/>",
        "<w id=\"1020\" et=\"735001\" wt=\"3\" rt=\"0\" sd=\"1234567\" lv=\"7\"/>",
        "<w id=\"1020\" et=\"day\" wt=\"3\" rt=\"0\" sd=\"1234567\" lv=\"7\" c=\"42\"/>",
        "<w id=\"1020\" et=\"735001\" wt=\"3\" rt=\"0\" sd=\"1.5\" lv=\"7\" c=\"42\"/>",
        "<w id=\"1020\" et=\"735001\" wt=\"3\" rt=\"0\" sd=\"1234567\" lv=\"\" c=\"42\"/>",
    };
    for (const std::string& s : records) {
        WorkInfo w;
        eng::XmlDoc doc;
        EXPECT_THROW(w.Open(Parse(doc, s)), SaveFormatError) << s;
        EXPECT_EQ(w.WorkId, 0) << s;  // nothing half-read
    }
    WorkInfo w;
    eng::XmlDoc doc;
    w.Open(Parse(doc, good));
    EXPECT_EQ(w.Save(), good);
    EXPECT_EQ(w.GetLvl(), 7);
    EXPECT_EQ(w.GetCOF(), 42);
    // seeds may be negative, and so may a day before the first and the favour;
    // working hours outside their kinds are refused
    const std::string odd = "<w id=\"9\" et=\"-3\" wt=\"4\" rt=\"2\" sd=\"-2147483648\" lv=\"0\" c=\"-5\"/>";
    eng::XmlDoc doc2;
    w.Open(Parse(doc2, odd));
    EXPECT_EQ(w.Save(), odd);
    eng::XmlDoc doc3;
    EXPECT_THROW(w.Open(Parse(doc3, "<w id=\"9\" et=\"-3\" wt=\"7\" rt=\"2\" sd=\"0\" lv=\"0\" c=\"-5\"/>")),
                 SaveFormatError);
}

TEST(JobRecord, LevelsAndFavour) {
    struct Case {
        int lvl, cof;
        int lvlAfter, cofAfter;
    };
    const std::vector<Case> cases = {{30, 250, 30, 250}, {29, 80, 30, 0}, {0, 5, 1, 0}, {12, -40, 13, 0}};
    for (const Case& c : cases) {
        eng::XmlDoc doc;
        WorkInfo w;
        w.Open(Parse(doc, "<w id=\"1\" et=\"0\" wt=\"0\" rt=\"0\" sd=\"0\" lv=\"" + std::to_string(c.lvl) + "\" c=\"" +
                              std::to_string(c.cof) + "\"/>"));
        EXPECT_EQ(w.GetLvl(), c.lvl);
        EXPECT_EQ(w.GetCOF(), c.cof);
        w.UpLvl();
        EXPECT_EQ(w.GetLvl(), c.lvlAfter) << c.lvl;
        EXPECT_EQ(w.GetCOF(), c.cofAfter) << c.lvl;
    }
    // losing a job keeps level and seed; the next offer overwrites them
    WorkInfo w = Job(1020, 12, 4444);
    w.AddCOF(60);
    w.ResetWork();
    EXPECT_EQ(w.WorkId, 0);
    EXPECT_EQ(w.GetCOF(), 0);
    EXPECT_EQ(w.GetLvl(), 12);
    EXPECT_EQ(w.Seed, 4444);
    EXPECT_EQ(w.Save(), "");
    WorkInfo offer = Job(7, 3, 99);
    offer.WorkTimeType = 4;
    offer.WorkRestType = 2;
    offer.EntryTime = 17;
    w.EntryTime = 5;
    w.AddCOF(30);
    w.CopyWork(offer);
    EXPECT_EQ(w.Save(), "<w id=\"7\" et=\"5\" wt=\"4\" rt=\"2\" sd=\"99\" lv=\"3\" c=\"0\"/>");
}

// A jobless person writes no job record and reads back without a job.
TEST(JobRecord, JoblessPersonRoundTrip) {
    Game g;
    PeopleInfo* p = g.Person(50);
    p->GetWorkInfo()->SetLvl(9);  // a last job's level, meaning nothing now
    const std::string text = p->Save();
    EXPECT_EQ(text.find("<w "), std::string::npos);
    eng::XmlDoc doc;
    PeopleInfo r;
    r.Open(Parse(doc, text));
    EXPECT_EQ(r.GetWorkInfo()->WorkId, 0);
    EXPECT_EQ(r.GetWorkInfo()->GetLvl(), 0);
    EXPECT_EQ(r.GetWorkInfo()->GetCOF(), 0);
    EXPECT_EQ(r.GetWages(), 0);
}

TEST(JobTexts, SeniorityAndHours) {
    Game g;
    const int entry = g.gdm->Day;
    struct Case {
        int offset;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "不满一年"}, {359, "不满一年"}, {360, "1年"}, {719, "1年"}, {1080, "3年"}, {-10, "不满一年"},
    };
    WorkInfo w = Job(1, 0, 0);
    w.EntryTime = entry;
    for (const Case& c : cases) {
        g.gdm->Day = entry + c.offset;
        EXPECT_EQ(w.GetGongLingStr(), c.text) << c.offset;
    }
    const char* rest[] = {"8:00~19:00(双休)", "8:00~19:00(单休(休周六))", "8:00~19:00(单休(休周天))"};
    for (int r = 0; r < 3; ++r) {
        for (int t = 0; t <= 4; ++t) {
            w.WorkRestType = r;
            w.WorkTimeType = t;
            EXPECT_EQ(WorkManager::GetWorkTimeStr(w), rest[r]) << r << "/" << t;
        }
    }
}

// The favour item: listed only when asked for, met from exactly 100.
TEST(JobTermsText, FavourItem) {
    Game g;
    PeopleInfo* p = g.Person(255);
    p->SetLearnLevel(10000000);
    WorkInfo w = Job(9, 0, 3);
    struct Case {
        int cof;
        bool ask;
        const char* start;  // how the text begins
        bool met;
    };
    const std::vector<Case> cases = {
        {100, true, "「领导好感度100+」", true},
        {250, true, "「领导好感度100+」", true},
        {99, true, "「<color=red>领导好感度100+</color>」", false},
        {0, false, "「智商", true},
    };
    for (const Case& c : cases) {
        w.bosscofinfo.SetValue(c.cof);
        auto [text, met] = Terms(w, p, c.ask);
        EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
        EXPECT_EQ(met, c.met) << c.cof;
        EXPECT_EQ(text.find("领导好感度") != std::string::npos, c.ask);
    }
}

TEST(JobTermsText, KnowledgeItemAndAppending) {
    Game g;
    PeopleInfo* p = g.Person(255);
    WorkInfo first = Job(9, 0, 3);
    auto [none, ok] = Terms(first, p, false, "前缀");
    EXPECT_TRUE(ok);
    EXPECT_EQ(none.rfind("前缀「智商", 0), 0u) << none;
    EXPECT_EQ(none.find("知识水平"), std::string::npos);
    EXPECT_EQ(none.find("<color"), std::string::npos);

    WorkInfo later = Job(9, 3, 3);
    const int need = later.GetWorkTermInfo().learnvalue;
    ASSERT_GT(need, 0);
    const std::string item = "知识水平" + std::to_string(need) + "+";
    p->SetLearnLevel(need - 1);
    auto [red, ok1] = Terms(later, p, false, "X");
    EXPECT_FALSE(ok1);
    EXPECT_EQ(red.rfind("X「<color=red>" + item + "</color>」「", 0), 0u) << red;
    p->SetLearnLevel(need);
    auto [met, ok2] = Terms(later, p, false, "X");
    EXPECT_TRUE(ok2);
    EXPECT_EQ(met.rfind("X「" + item + "」「", 0), 0u) << met;
}

// The mercenary's conscience and fame are upper bounds.
TEST(JobTermsText, UpperBoundsOfTheMercenary) {
    Game g;
    WorkInfo w = Job(10013, 30, 11);
    for (PeoAttr a : {PeoAttr_lx, PeoAttr_ms}) {
        const int v = Bound(w, a);
        const std::string item = DataEnum::PeoAttrName(a) + std::to_string(v) + "-";
        for (int have : {v - 1, v, v + 1}) {
            PeopleInfo* p = g.Person(0);
            p->SetPeoAttr(a, have);
            auto [text, ok] = Terms(w, p, false);
            const bool unmet = have > v;
            EXPECT_NE(text.find(unmet ? "「<color=red>" + item + "</color>」" : "「" + item + "」"), std::string::npos)
                << text;
        }
    }
    // health is a lower bound, as everywhere else
    const int jk = Bound(w, PeoAttr_jk);
    EXPECT_GT(jk, 200);
    PeopleInfo* p = g.Person(0);
    p->SetPeoAttr(PeoAttr_jk, jk);
    EXPECT_NE(Terms(w, p, false).first.find("「健康" + std::to_string(jk) + "+」"), std::string::npos);
}

// From level 15 a skill job asks a talent; without it the item is red.
TEST(JobTermsText, TalentOfASkillJob) {
    Game g;
    WorkInfo at14 = Job(10000, 14, 5);
    WorkInfo at15 = Job(10000, 15, 5);
    WorkInfo at30 = Job(10000, 30, 5);
    PeopleInfo* p = g.Person(255);
    p->SetLearnLevel(10000000);
    EXPECT_EQ(Terms(at14, p, false).first.find("天赋"), std::string::npos);
    const TianFuType t = static_cast<TianFuType>(at15.GetWorkTermInfo().tianfulist.at(0).v1);
    const std::string item15 = "天赋“" + TianFuManager::GetTianFuName(t, 0) + "”+";
    auto [text, ok] = Terms(at15, p, false);
    EXPECT_FALSE(ok);
    EXPECT_NE(text.find("「<color=red>" + item15 + "</color>」"), std::string::npos) << text;
    // the skill item: the skill's name and the title of the level asked, red without the skill
    const Data_2 skill = at15.GetWorkTermInfo().skilllist.at(0);
    const std::string skillItem =
        "【" + SkillManager::GetSkillName(skill.v1) + "】" + SkillManager::GetSkillLvlStr(skill.v1, skill.v2) + "+";
    EXPECT_NE(text.find("「<color=red>" + skillItem + "</color>」"), std::string::npos) << text;

    // with the talent (any level from 1) the level-15 talent item is met
    TianFuInfo* have = TianFuManager::AddTianFu(p, t);
    ASSERT_NE(have, nullptr);
    have->SetTianFuLvl(1);
    EXPECT_NE(Terms(at15, p, false).first.find("「" + item15 + "」"), std::string::npos);
    const std::string item30 = "天赋“" + TianFuManager::GetTianFuName(t, 99) + "”+";
    have->SetTianFuLvl(98);
    EXPECT_NE(Terms(at30, p, false).first.find("「<color=red>" + item30 + "</color>」"), std::string::npos);
    have->SetTianFuLvl(99);
    EXPECT_NE(Terms(at30, p, false).first.find("「" + item30 + "」"), std::string::npos);
}

// The yes-or-no check decides without the terms text; it must give the
// verdict the text gives, for every job, level and person.
TEST(JobTermsCheck, VerdictOfTheCheckIsTheVerdictOfTheText) {
    Game g;
    PeopleInfo* p = g.Person(0);
    int checked = 0, met = 0;
    for (int id : AllJobs()) {
        for (int lvl : {0, 1, 7, 10, 14, 15, 29, 30}) {
            for (int favour : {99, 100}) {
                WorkInfo w = Job(id, lvl, id * 7919 + lvl);
                w.AddCOF(favour);
                const int attrs = static_cast<int>(w.GetWorkTermInfo().peopleattrlist.size());
                for (int miss = -2; miss < attrs; ++miss) {
                    FitTo(p, w, miss);
                    for (bool isaddmyd : {false, true}) {
                        std::string text;
                        const bool byText = WorkManager::GetWorkTermStr(w, p, isaddmyd, text);
                        ASSERT_EQ(WorkManager::IsFuHe(w, p, isaddmyd), byText)
                            << "job " << id << " level " << lvl << " favour " << favour << " miss " << miss
                            << " isaddmyd " << isaddmyd << " terms " << text;
                        ++checked;
                        met += byText;
                    }
                }
            }
        }
    }
    // both verdicts were met many times over
    EXPECT_GT(met, 100);
    EXPECT_GT(checked - met, 1000);
}

TEST(JobTermsCheck, NobodyAndAnUnknownJob) {
    Game g;
    // a check without a person meets no term but an absent knowledge term
    for (int id : AllJobs()) {
        WorkInfo w = Job(id, 3, 11);
        w.AddCOF(100);
        std::string text;
        EXPECT_EQ(WorkManager::IsFuHe(w, nullptr, true), WorkManager::GetWorkTermStr(w, nullptr, true, text)) << id;
    }
    // an id outside the tables asks nothing but the favour
    WorkInfo odd = Job(77, 3, 11);
    odd.AddCOF(99);
    EXPECT_TRUE(WorkManager::IsFuHe(odd, g.Person(0), false));
    EXPECT_FALSE(WorkManager::IsFuHe(odd, g.Person(0), true));
}
