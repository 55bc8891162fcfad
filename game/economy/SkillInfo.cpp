/*
 * Turns one practice into experience, levels and side effects, and moves the record to and from
 * the save. Train draws the base points with GetAddScore, adds a talent bonus, and compares the
 * total with the need that GetCurLvlMaxExp derives from the current level. Levels count from 0, so
 * the last one is GetMaxLevel() - 1, a bound that the level text, Train and Open share.
 */
#include "economy/SkillInfo.h"

#include <algorithm>
#include <cmath>

#include "core/CommonData.h"
#include "core/LgManager.h"
#include "core/SaveCodec.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "people/PeopleInfo.h"
#include "people/TianFuManager.h"

// The need grows by a fixed step per level, chosen so that all levels together cost about DiffRate
// * 790 points. For difficulty 85 and 81 levels: t = 67150, step = (67150 - 8100) * 2 / 6480 = 18
// after integer division, so level 0 needs 100 and level 10 needs 280.
int64_t SkillInfo::GetCurLvlMaxExp() const {
    int64_t m = GetMaxLevel();
    // With one level or none, m * (m - 1) could be 0 and the division below would fail.
    if (m <= 1) return 0;
    int64_t t = static_cast<int64_t>(static_cast<float>(DiffRate()) * 790.0f);
    int64_t step = (t - 100 * m) * 2 / (m * (m - 1));
    return step * Level + 100;
}

std::string SkillInfo::GetLvlDes() const {
    if (Level >= GetMaxLevel() - 1) return GetLvlDes2() + eng::Format(" ( {0} )", LgManager::GetLgById(324));
    return GetLvlDes2() + eng::Format("({0}/{1})", static_cast<long long>(GetExp()),
                                      static_cast<long long>(GetCurLvlMaxExp()));
}

int SkillInfo::GetAddScore() const {
    float mean = CommonData::LinearFunc(0, static_cast<float>(GetMaxLevel()), 100, 80, static_cast<float>(Level));
    float r = CommonData::NormalRand(mean, 3);
    // The clamp bounds the random spread, and the cast drops the fraction, so the result is a
    // whole number from 80 to 100.
    return static_cast<int>(std::clamp(r, 80.0f, 100.0f));
}

// Accepts a null person: the record still advances, but without a talent bonus or changes to a
// person.
SkillTrainResult SkillInfo::Train(PeopleInfo* peo) {
    SkillTrainResult res;
    int a = GetAddScore();
    int e = 0;
    if (peo) {
        if (TianFuInfo* tf = peo->GetTianFu(GetSkillTianFu())) {
            float k = WorkManager::LinearInterpolation(0, static_cast<float>(TianFuManager::GetTianFuMaxLvl()), 1, 2.5f,
                                                       static_cast<float>(tf->GetTianFuLvl()));
            // The bonus is drawn around k times the base, so k = 2 and a base of 90 centre it on
            // 180. Having the talent yields at least 1 point.
            float r = CommonData::NormalRand(k * static_cast<float>(a), 5);
            e = std::max(1, static_cast<int>(std::nearbyint(r)));
        }
    }
    if (eng::Random::Range(0, 100) < 10) {
        PeoAttr at = static_cast<PeoAttr>(eng::Random::Range(0, 7));
        if (peo) peo->AddPeoAttr(at, 1);
        res.peoAttr = at;
        res.addAttrvalue = 1;
    }
    if (eng::Random::Range(0, 100) <= 4) {
        int days = eng::Random::Range(100, 300);
        // This change is not part of the result, so the caller cannot show it.
        if (peo) peo->DateOfYuJiDead += days;
    }
    // Read before the level changes, since the need depends on Level.
    int64_t need = GetCurLvlMaxExp();
    int64_t total = GetExp() + a + e;
    int m = GetMaxLevel();
    // The total must exceed the need: with a need of 100, a total of 100 is only stored and 101
    // raises the level. One practice raises at most one level, and points above the need are
    // dropped. At the last level the points just keep adding up.
    if (total - need >= 1 && Level < m - 1) {
        ++Level;
        exp.SetValue(0);
        res.isvplvl = true;
    } else {
        exp.SetValue(total);
    }
    count.AddValue(1);
    res.basev = a;
    res.tianfu = e;
    return res;
}

namespace {

// Practice counts and experience grow by at most a few hundred a practice.
constexpr int64_t kCountMax = 1000000000LL;
constexpr int64_t kExpMax = 1000000000000LL;

// Save and Open share this one description, so attribute names and ranges cannot drift apart. The
// range for lvl is only a coarse bound; Open applies the exact one.
const SaveCodec<SkillInfo>& Codec() {
    using C = SaveCodec<SkillInfo>;
    static const C codec("skill record", {
                                             C::Int32("id", &SkillInfo::SkillId, SaveDomain::Range(1, ShillType_count - 1)),
                                             C::Int32("lvl", &SkillInfo::Level, SaveDomain::Range(0, 1000)),
                                             C::Masked64("pc", &SkillInfo::count, SaveDomain::Range(0, kCountMax)),
                                             C::Masked64("exp", &SkillInfo::exp, SaveDomain::Range(0, kExpMax)),
                                         });
    return codec;
}

}  // namespace

std::string SkillInfo::Save() const { return Codec().Element("s", *this, " />"); }

void SkillInfo::Open(const eng::XmlNode& e) {
    SaveNode n(e, Codec().What());
    Codec().Read(n, *this);
    // Practice stops raising the level at the skill's last one.
    if (Level > GetMaxLevel() - 1) n.Refuse("lvl past the skill's last level");
}
