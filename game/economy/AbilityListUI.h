#pragma once
// The knowledge list: every subject and major the player has studied, in the
// order first studied, with its knowledge, and the player's overall knowledge.
#include <memory>
#include <string>
#include <vector>

#include "core/CellDataInfo.h"
#include "ui/ScreenBase.h"

namespace eng { class Text; }
class ScroViewCell;
class ScroViewList;

// One row of the list: the subject and its knowledge.
class Abilityinfo : public CellDataInfo {
public:
    std::string text1;
    std::string text2;
};

class AbilityListUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "abilitylist";

    // The screen's layout (layouts/abilitylist.xml), already loaded; may be null.
    explicit AbilityListUI(eng::Node* root);

    ScroViewList* dateScroList = nullptr;
    eng::Text* nodatetext = nullptr;
    eng::Text* learntext = nullptr;

    void Init() override;
    void Show() override;
    // Back only hides: the main screen is not redrawn.
    void BackClick() override;
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    void DateCellClick(CellDataInfo*, int) {}

private:
    std::vector<std::unique_ptr<Abilityinfo>> rows_;
};
