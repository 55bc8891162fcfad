#include "economy/SkillInfo.h"

#include <algorithm>
#include <cmath>

#include "core/CommonData.h"
#include "core/LgManager.h"
#include "core/SaveFormatError.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "people/PeopleInfo.h"
#include "people/TianFuManager.h"

int64_t SkillInfo::GetCurLvlMaxExp() const {
    int64_t m = GetMaxLevel();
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
    return static_cast<int>(std::clamp(r, 80.0f, 100.0f));
}

SkillTrainResult SkillInfo::Train(PeopleInfo* peo) {
    SkillTrainResult res;
    int a = GetAddScore();
    int e = 0;
    if (peo) {
        if (TianFuInfo* tf = peo->GetTianFu(GetSkillTianFu())) {
            float k = WorkManager::LinearInterpolation(0, static_cast<float>(TianFuManager::GetTianFuMaxLvl()), 1, 2.5f,
                                                       static_cast<float>(tf->GetTianFuLvl()));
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
        if (peo) peo->DateOfYuJiDead += days;
    }
    int64_t need = GetCurLvlMaxExp();
    int64_t total = GetExp() + a + e;
    int m = GetMaxLevel();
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

std::string SkillInfo::Save() const {
    return eng::Format("<s id=\"{0}\" lvl=\"{1}\" pc=\"{2}\" exp=\"{3}\" />", static_cast<int>(SkillId), Level,
                       static_cast<long long>(GetCount()), static_cast<long long>(GetExp()));
}

void SkillInfo::Open(const eng::XmlNode& e) {
    int32_t id = 0, lvl = 0;
    int64_t pc = 0, ex = 0;
    if (!eng::ParseInt32(e.attribute("id").value(), id) || !eng::ParseInt32(e.attribute("lvl").value(), lvl) ||
        !eng::ParseInt64(e.attribute("pc").value(), pc) || !eng::ParseInt64(e.attribute("exp").value(), ex))
        throw SaveFormatError("skill record: bad attribute");
    SkillId = static_cast<SkillType>(id);
    Level = lvl;
    count.SetValue(pc);
    exp.SetValue(ex);
}
