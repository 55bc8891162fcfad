#pragma once
// The player's skill screen: the fifteen skills with the practice count, the
// level title and progress, and the stamina one practice costs. A tap
// practises the skill once; the outcome shows in a message box (the first
// twenty practices of a skill and every level rise) or in a toast. Reaching a
// skill's top level earns family fame, an achievement step and a life-log line.
#include <memory>
#include <vector>

#include "ui/ScreenBase.h"

class CellDataInfo;
class ScroViewCell;
class ScroViewList;
class SkillInfo;

class SkillUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "skill";

    // The screen's layout (layouts/skill.xml), already loaded; may be null.
    explicit SkillUI(eng::Node* root);
    ~SkillUI() override;

    ScroViewList* dateScroList = nullptr;
    SkillInfo* selDateInfo = nullptr;

    void Init() override;
    void Show() override;
    void ForgetGame() override;
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    void DateCellClick(CellDataInfo* dateInfo, int type);
    // The outcome box's button.
    int CellBoxClick(int type);

private:
    // The blank records of the skills the player never practised, shown
    // until the next redraw; a first practice moves its blank to the player.
    std::vector<std::unique_ptr<SkillInfo>> blanks_;
};
