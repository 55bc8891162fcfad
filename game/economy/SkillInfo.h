#pragma once
// A person's record of one skill: level, practice count and experience points.
// Saved as an `s` element inside the person's `skill` element.
#include <cstdint>
#include <string>

#include "core/PeoAttr.h"
#include "core/TempData.h"
#include "economy/SkillManager.h"
#include "engine/XmlFwd.h"
#include "core/CellDataInfo.h"

class PeopleInfo;

// The outcome of one practice.
struct SkillTrainResult {
    int32_t basev = 0;
    int32_t tianfu = 0;
    bool isvplvl = false;
    PeoAttr peoAttr = PeoAttr_count;
    int32_t addAttrvalue = 0;
};

class SkillInfo : public CellDataInfo {
public:
    SkillInfo() = default;

    SkillType SkillId = Skill_null;
    int32_t Level = 0;
    TempData count{true};
    TempData exp{true};

    int64_t GetCount() const { return count.GetShowValue(); }
    int64_t GetExp() const { return exp.GetShowValue(); }
    const SkillTempInfo& GetSkillTempInfo() const { return SkillManager::GetSkillTempInfo(SkillId); }
    std::string GetName() override { return GetSkillTempInfo().name; }
    std::string GetFile() const { return "skill/" + GetSkillTempInfo().filepath; }
    TianFuType GetSkillTianFu() const { return GetSkillTempInfo().tianfuid; }
    int GetTiLi() const { return GetSkillTempInfo().tili; }
    int GetMoney() const { return GetSkillTempInfo().money; }
    int DiffRate() const { return GetSkillTempInfo().difftate; }
    int GetMaxLevel() const { return SkillManager::GetSkillMaxLvl(SkillId); }
    int64_t GetCurLvlMaxExp() const;
    std::string GetLvlDes2() const { return SkillManager::GetSkillLvlStr(SkillId, Level); }
    std::string GetLvlDes() const;
    int GetAddScore() const;
    SkillTrainResult Train(PeopleInfo* targetpeo);

    std::string Save() const;
    // Throws SaveFormatError when an attribute is missing or not a number.
    void Open(const eng::XmlNode& dateElm);
};
