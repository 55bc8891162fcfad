/*
 * Pairs a table of event recipes with a small toolkit for staging the people they need. A caller
 * creates an EventCast, picks an EventEntry and calls its make, which fills the cast and returns
 * the event, owned by the caller. Inside a recipe NewPlayer comes first, because Spouse and Child
 * work from the cast's player. The persons are plain pointers obtained from the game's
 * PeopleManager, and the cast does not free them.
 */
#pragma once
// Every life event class with the persons it needs, on whatever game is
// running (a bare scene root or the whole game on a test canvas): each entry
// makes a fresh player of a fitting age with the relatives its event names,
// and builds the event for today.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "events/AdultSelfEvent.h"
#include "events/ChildBiYeTipsEvent.h"
#include "events/ChildGetLoverEvent.h"
#include "events/ChildMarryEvent.h"
#include "events/DaHunHunEvent.h"
#include "events/FaXianQingRenEvent.h"
#include "events/GameEvent.h"
#include "events/GiveMoenyToPlayerEvent.h"
#include "events/GuGeJinQiEvent.h"
#include "events/JianQianEvent.h"
#include "events/JuBaoChildNotGoSchoolEvent.h"
#include "events/KaoShiChaoXiEvent.h"
#include "events/LearnIngPlayXiangqiEvent.h"
#include "events/LiuYiSelfEvent.h"
#include "events/MotherBornChildNanChanEvent.h"
#include "events/MotherBornChildNormalEvent.h"
#include "events/NpcBirthdayEvent.h"
#include "events/NpcToPlayerMarryEvent.h"
#include "events/NpcWenTiEvent.h"
#include "events/PlayerBirthdayEvent.h"
#include "events/QinQiLoverEvent.h"
#include "events/QinQiMarryEvent.h"
#include "events/SchoolSportMeetingEvent.h"
#include "events/SelfBornChildNormalEvent.h"
#include "events/SelfBornEvent.h"
#include "events/SelfChuYuEvent.h"
#include "events/SelfFinishSchoolEvent.h"
#include "events/SelfNanChanEvent.h"
#include "events/SelfQiZiNanChanEvent.h"
#include "events/ShiLiCeShiEvent.h"
#include "events/TaoKeEvent.h"
#include "events/TipsEvent.h"
#include "events/TongXueLiaoTianEvent.h"
#include "events/WenLiFenKeEvent.h"
#include "events/XiaoheiWuFenShouEvent.h"
#include "events/XiaoheiWuLiHunEvent.h"
#include "events/XuGouWorldlEvent.h"
#include "events/YEYChangGeEvent.h"
#include "events/YaTengEvent.h"
#include "events/YearEndJieSuanEvent.h"
#include "events/ZhouSuiSelfEvent.h"
#include "names/PeopleName.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "school/KaoShiManager.h"
#include "school/SchoolInfo.h"
#include "school/SchoolManager.h"

// The defaults below read the running game as soon as a cast is created, so the game data must
// exist by then. One cast serves one event: a second NewPlayer would replace the player pointer
// and leave the earlier persons in the game.
struct EventCast {
    GameDataManager* gdm = GameManager::GameDataManager();
    // A copy taken at construction. Ages, school dates and the event's day all count from it, so a
    // caller should update the events with this same day.
    int day = GameManager::GameDataManager()->Day;
    PeopleInfo* player = nullptr;

    // A living person `age` whole years old, every attribute at 100.
    PeopleInfo* Person(bool female, int age) {
        PeopleInfo* p = gdm->PeopleM()->GeneralPeopleInfo(true);
        // Sex is true for a woman, which is what the tests on player->Sex further down rely on.
        p->Sex = female;
        int surname = 0, name = 0;
        PeopleName::RandomFullName(female, surname, name);
        p->SurnameId = surname;
        p->NameId = name;
        // The extra 30 days keep today from being the birthday while leaving the whole years
        // unchanged: age 8 gives 2910 days, and 2910 / 360 is 8. A newborn gets no extra days and
        // is born today.
        p->dateofBirth = day - age * 360 - (age > 0 ? 30 : 0);
        // Counted from today and not from birth, so even the parents of the oldest player, 78 and
        // 76 beside a player of 50, are not due to die soon.
        p->DateOfYuJiDead = day + 100 * 360;
        for (int i = 0; i < PeoAttr_count; ++i) p->SetPeoAttr(static_cast<PeoAttr>(i), 100);
        return p;
    }
    // A new player of that age and sex, with a father and a mother.
    PeopleInfo* NewPlayer(bool female, int age) {
        player = Person(female, age);
        player->SetInitDeposit(50000);
        PeopleInfo* f = Person(false, age + 28);
        PeopleInfo* m = Person(true, age + 26);
        Marry(f, m);
        Parent(player, f, m);
        // Done last, so the person already has both parents when it becomes the family's current
        // player.
        gdm->FamilyM()->ChangeSelfInfoKey(player);
        return player;
    }
    // Links both directions, child to parent and parent to child. Setting only one would leave a
    // child its parents do not list, or the reverse.
    static void Parent(PeopleInfo* child, PeopleInfo* father, PeopleInfo* mother) {
        child->SetFather(father);
        father->AddChildren(child);
        child->SetMother(mother);
        mother->AddChildren(child);
    }
    // Each person holds its own spouse link, so both sides are set.
    static void Marry(PeopleInfo* a, PeopleInfo* b) {
        a->AddSpouce(b);
        b->AddSpouce(a);
    }
    // The relation is stored per person as well; a one-sided change would make only one of them a
    // lover.
    static void Lovers(PeopleInfo* a, PeopleInfo* b) {
        a->ChangePeoPleGuanXi(b, PeoPleGuanXi_qinglv);
        b->ChangePeoPleGuanXi(a, PeoPleGuanXi_qinglv);
    }
    // Needs NewPlayer first. Makes a new person of the opposite sex and the player's age on every
    // call, without looking for an existing spouse; Child does that check itself.
    PeopleInfo* Spouse() {
        PeopleInfo* s = Person(!player->Sex, player->Age());
        Marry(player, s);
        return s;
    }
    // A child of the player and a spouse.
    PeopleInfo* Child(bool female, int age) {
        // Reuses the player's spouse if there is one, so several children share both parents.
        // Otherwise a spouse is created as a side effect, and the recipe need not ask for one.
        PeopleInfo* other = player->Spouse() ? player->Spouse() : Spouse();
        PeopleInfo* c = Person(female, age);
        // Parent takes the father before the mother, so a female player has to go in the last
        // place.
        if (player->Sex) Parent(c, other, player);
        else Parent(c, player, other);
        return c;
    }
    // Enrols the person in a school of that level, `grade` years in.
    static void Enrol(PeopleInfo* p, int level, int grade, int today) {
        SchoolInfo* s = p->GetSchoolInfo();
        // The school id is built from the level: level 2 gives 101, level 4 gives 301.
        s->EnterSchool(p, (level - 1) * 100 + 1, 0);
        // Written after EnterSchool so that this date is the one that stands. Grade 1 began 30
        // days ago; grade 6 began 5 * 360 + 30 = 1830 days ago.
        s->BeginDay = today - (grade - 1) * 360 - 30;
    }
    // One question of a primary-school bank.
    static std::unique_ptr<KaoShiInfo> Question() {
        // Tries the subjects in order and takes the first that yields a question, since a subject
        // may come back empty. The question is moved out of the local list, so the caller owns it;
        // the result is null if all nine subjects yield none.
        for (int subject = 2; subject <= 10; ++subject) {
            std::vector<std::unique_ptr<KaoShiInfo>> list;
            KaoShiManager::GetKaoShiList(101, subject, list, 0, 1);
            if (!list.empty()) return std::move(list.front());
        }
        return nullptr;
    }
    static std::string Title(ChengHuType2 t, bool sex) { return ChengHuUI::GetChengHu(t, sex, false); }
};

// A recipe, not an event: nothing is created until make is called, and each call stages new
// persons on the cast it is given.
struct EventEntry {
    // Serves as the lookup key in MakeEventClass and as the screenshot's file name, so it has to
    // be unique and valid in a path.
    std::string name;
    bool notice;  // only tells: shown even when the player is dead
    // Takes the cast by reference so that the caller can still read the player and the day after
    // the event is built.
    std::function<std::unique_ptr<GameEvent>(EventCast&)> make;
};

// Builds the whole table anew on each call but runs none of the recipes. The box screens test
// expects 40 distinct event types numbered 1 to 40, so a new event class needs an entry here and
// new numbers there.
inline std::vector<EventEntry> AllEventClasses() {
    using P = std::unique_ptr<GameEvent>;
    return {
        {"TipsEvent", true,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 20);
             return std::make_unique<TipsEvent>(c.day, "你的某个远房亲戚调侃说到:\n你都这么大了咋还不结婚啊～～");
         }},
        {"SelfBornEvent", false, [](EventCast& c) -> P { c.NewPlayer(false, 0); return std::make_unique<SelfBornEvent>(c.day); }},
        {"SelfFinishSchoolEvent", false,
         [](EventCast& c) -> P {
             // NewPlayer runs as the argument of Enrol, so c.player is already set when the next
             // line reads it.
             EventCast::Enrol(c.NewPlayer(false, 12), 2, 6, c.day);
             return std::make_unique<SelfFinishSchoolEvent>(c.day, c.player);
         }},
        {"WenLiFenKeEvent", false,
         [](EventCast& c) -> P {
             EventCast::Enrol(c.NewPlayer(true, 16), 4, 1, c.day);
             return std::make_unique<WenLiFenKeEvent>(c.day);
         }},
        {"ZhouSuiSelfEvent", false, [](EventCast& c) -> P { c.NewPlayer(false, 1); return std::make_unique<ZhouSuiSelfEvent>(c.day); }},
        {"LiuYiSelfEvent", false, [](EventCast& c) -> P { c.NewPlayer(true, 4); return std::make_unique<LiuYiSelfEvent>(c.day); }},
        {"AdultSelfEvent", false, [](EventCast& c) -> P { c.NewPlayer(false, 18); return std::make_unique<AdultSelfEvent>(c.day); }},
        {"YaTengEvent", false, [](EventCast& c) -> P { c.NewPlayer(false, 3); return std::make_unique<YaTengEvent>(c.day); }},
        {"YEYChangGeEvent", false,
         [](EventCast& c) -> P {
             EventCast::Enrol(c.NewPlayer(true, 4), 1, 2, c.day);
             return std::make_unique<YEYChangGeEvent>(c.day);
         }},
        {"GuGeJinQiEvent", false, [](EventCast& c) -> P { c.NewPlayer(false, 8); return std::make_unique<GuGeJinQiEvent>(c.day); }},
        {"JianQianEvent", false,
         [](EventCast& c) -> P {
             EventCast::Enrol(c.NewPlayer(false, 7), 2, 2, c.day);
             return std::make_unique<JianQianEvent>(c.day);
         }},
        {"LearnIngPlayXiangqiEvent", false,
         [](EventCast& c) -> P {
             EventCast::Enrol(c.NewPlayer(false, 8), 2, 3, c.day);
             return std::make_unique<LearnIngPlayXiangqiEvent>(c.day);
         }},
        {"SchoolSportMeetingEvent", false,
         [](EventCast& c) -> P {
             EventCast::Enrol(c.NewPlayer(false, 15), 4, 1, c.day);
             return std::make_unique<SchoolSportMeetingEvent>(c.day);
         }},
        {"QinQiLoverEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 30);
             // No family link joins the cousin to the player; the kinship exists only in the title
             // handed to the event.
             PeopleInfo* cousin = c.Person(true, 25);
             PeopleInfo* partner = c.Person(false, 27);
             EventCast::Lovers(cousin, partner);
             return std::make_unique<QinQiLoverEvent>(c.day, "表妹", cousin, partner);
         }},
        {"QinQiMarryEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 30);
             PeopleInfo* cousin = c.Person(true, 30);
             PeopleInfo* groom = c.Person(false, 28);
             EventCast::Marry(cousin, groom);
             return std::make_unique<QinQiMarryEvent>(c.day, "表姐", cousin, groom, 400);
         }},
        {"XuGouWorldlEvent", true, [](EventCast& c) -> P { c.NewPlayer(false, 40); return std::make_unique<XuGouWorldlEvent>(c.day); }},
        {"TongXueLiaoTianEvent", false,
         [](EventCast& c) -> P {
             EventCast::Enrol(c.NewPlayer(false, 9), 2, 4, c.day);
             return std::make_unique<TongXueLiaoTianEvent>(c.day);
         }},
        {"TaoKeEvent", false,
         [](EventCast& c) -> P {
             EventCast::Enrol(c.NewPlayer(false, 13), 3, 2, c.day);
             return std::make_unique<TaoKeEvent>(c.day);
         }},
        {"KaoShiChaoXiEvent", false,
         [](EventCast& c) -> P {
             EventCast::Enrol(c.NewPlayer(true, 11), 2, 6, c.day);
             return std::make_unique<KaoShiChaoXiEvent>(c.day);
         }},
        {"ShiLiCeShiEvent", false,
         [](EventCast& c) -> P {
             EventCast::Enrol(c.NewPlayer(false, 6), 2, 1, c.day);
             return std::make_unique<ShiLiCeShiEvent>(c.day);
         }},
        {"DaHunHunEvent", false, [](EventCast& c) -> P { c.NewPlayer(false, 15); return std::make_unique<DaHunHunEvent>(c.day); }},
        {"SelfChuYuEvent", false,
         [](EventCast& c) -> P {
             // The term began 500 days ago and lasts 500, so it ends today, the day of release.
             c.NewPlayer(false, 20)->EnterXiaoHeiWu(c.day - 500, 500);
             return std::make_unique<SelfChuYuEvent>(c.day);
         }},
        {"MotherBornChildNormalEvent", true,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 5);
             // Age 0 means born today. Linking it to the player's own parents makes it a sibling.
             PeopleInfo* baby = c.Person(true, 0);
             EventCast::Parent(baby, c.player->Father(), c.player->Mother());
             return std::make_unique<MotherBornChildNormalEvent>(c.day, baby);
         }},
        {"MotherBornChildNanChanEvent", true,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 5);
             PeopleInfo* baby = c.Person(false, 0);
             EventCast::Parent(baby, c.player->Father(), c.player->Mother());
             // Marked dead on the day of its birth, after the links are made, so the parents still
             // list it.
             baby->SetDead(c.day);
             return std::make_unique<MotherBornChildNanChanEvent>(c.day, baby, death_child);
         }},
        {"SelfBornChildNormalEvent", true,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 30);
             // The wife comes before the twins, so both Child calls find her and she is the same
             // person the event receives.
             PeopleInfo* wife = c.Spouse();
             std::vector<PeopleInfo*> twins{c.Child(false, 0), c.Child(true, 0)};
             return std::make_unique<SelfBornChildNormalEvent>(c.day, wife, twins);
         }},
        {"SelfNanChanEvent", true,
         [](EventCast& c) -> P {
             c.NewPlayer(true, 30);
             // Only the enum value tells the outcome; the recipe does not mark the player dead.
             return std::make_unique<SelfNanChanEvent>(c.day, death_mother);
         }},
        {"SelfQiZiNanChanEvent", true,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 30);
             PeopleInfo* wife = c.Spouse();
             // As above, the wife is not marked dead here, and no baby is created either.
             return std::make_unique<SelfQiZiNanChanEvent>(c.day, wife, death_both);
         }},
        {"ChildGetLoverEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 50);
             // Child also gives the player a wife of 50, since none exists yet.
             PeopleInfo* child = c.Child(true, 24);
             PeopleInfo* partner = c.Person(false, 25);
             EventCast::Lovers(child, partner);
             return std::make_unique<ChildGetLoverEvent>(c.day, child, partner);
         }},
        {"ChildMarryEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 50);
             PeopleInfo* child = c.Child(false, 26);
             PeopleInfo* bride = c.Person(true, 25);
             EventCast::Marry(child, bride);
             return std::make_unique<ChildMarryEvent>(c.day, child, bride, 400000);
         }},
        {"NpcToPlayerMarryEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 28);
             PeopleInfo* lover = c.Person(true, 27);
             EventCast::Lovers(c.player, lover);
             return std::make_unique<NpcToPlayerMarryEvent>(c.day, lover, c.player);
         }},
        {"JuBaoChildNotGoSchoolEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(true, 40);
             // The child is deliberately not passed to Enrol, so this recipe puts it in no school.
             // The call also creates the husband.
             return std::make_unique<JuBaoChildNotGoSchoolEvent>(c.day, c.Child(false, 11), 1);
         }},
        {"NpcBirthdayEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 32);
             // The father made by NewPlayer, aged 32 + 28 = 60.
             return std::make_unique<NpcBirthdayEvent>(c.day, c.player->Father(), EventCast::Title(type_b, false), 600);
         }},
        {"PlayerBirthdayEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 40);
             PeopleInfo* wife = c.Spouse();
             return std::make_unique<PlayerBirthdayEvent>(c.day, wife, EventCast::Title(type_q, true));
         }},
        {"XiaoheiWuLiHunEvent", false,
         [](EventCast& c) -> P {
             // 100 days of the 1000 are served, so the player is still detained while the divorce
             // is raised.
             c.NewPlayer(false, 35)->EnterXiaoHeiWu(c.day - 100, 1000);
             PeopleInfo* wife = c.Spouse();
             return std::make_unique<XiaoheiWuLiHunEvent>(c.day, wife, EventCast::Title(type_q, true), 12000);
         }},
        {"XiaoheiWuFenShouEvent", false,
         [](EventCast& c) -> P {
             // The same unfinished term, but the partner is linked as a lover and not as a spouse.
             c.NewPlayer(false, 35)->EnterXiaoHeiWu(c.day - 100, 1000);
             PeopleInfo* lover = c.Person(true, 30);
             EventCast::Lovers(c.player, lover);
             return std::make_unique<XiaoheiWuFenShouEvent>(c.day, lover, EventCast::Title(type_gf, true));
         }},
        {"NpcWenTiEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 40);
             PeopleInfo* child = c.Child(true, 8);
             // Level 2 gives school id 101, the same id Question asks the bank for, so the
             // question suits the child's school.
             EventCast::Enrol(child, 2, 2, c.day);
             std::unique_ptr<KaoShiInfo> q = EventCast::Question();
             return std::make_unique<NpcWenTiEvent>(c.day, child, EventCast::Title(type_c, true), q.get());
         }},
        {"YearEndJieSuanEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 25);
             // The amount passed matches the text: 60000 - 24000 = 36000. Change both together.
             return std::make_unique<YearEndJieSuanEvent>(
                 c.day, "～～～年度生活收支～～～～\n工资收入: ¥60,000\n生活开销: -¥24,000\n结余: ¥36,000", 36000);
         }},
        {"FaXianQingRenEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 35);
             // The wife is married to the player, while the lover below has only the lover
             // relation, so the two stay distinct.
             PeopleInfo* wife = c.Spouse();
             PeopleInfo* lover = c.Person(true, 30);
             EventCast::Lovers(c.player, lover);
             return std::make_unique<FaXianQingRenEvent>(c.day, wife, lover);
         }},
        {"ChildBiYeTipsEvent", false,
         [](EventCast& c) -> P {
             c.NewPlayer(false, 45);
             PeopleInfo* child = c.Child(false, 12);
             EventCast::Enrol(child, 2, 6, c.day);
             std::vector<KaoShiResultInfo> results;
             SchoolManager::GetSchoolKaoShiList(2, results, 0, 0);
             int sum = 0, full = 0;
             for (auto& r : results) {
                 r.isfinish = true;
                 // Multiplies before dividing, because 4 / 5 alone is 0 in integers. A total of
                 // 100 gives 80.
                 r.pingshifenshu = r.totalfenshu * 4 / 5;
                 sum += r.pingshifenshu;
                 full += r.totalfenshu;
             }
             // The stored sums come from the same results the event receives, so the school record
             // and the list agree.
             child->GetSchoolInfo()->SetKaoSiFenShu(sum);
             child->GetSchoolInfo()->SetKaoSiTotalFenShu(full);
             return std::make_unique<ChildBiYeTipsEvent>(c.day, child, results);
         }},
        {"GiveMoenyToPlayerEvent", false, [](EventCast& c) -> P { c.NewPlayer(false, 23); return std::make_unique<GiveMoenyToPlayerEvent>(c.day); }},
    };
}

// The entry of that class, built on the cast.
inline std::unique_ptr<GameEvent> MakeEventClass(EventCast& cast, const std::string& name) {
    // The recipe runs only on a match, so an unknown name leaves the cast without a player.
    for (const EventEntry& e : AllEventClasses())
        if (e.name == name) return e.make(cast);
    // Null for an unknown name; names must match exactly, including their odd spellings.
    return nullptr;
}
