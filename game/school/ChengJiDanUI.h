#pragma once
// The report card of the player's graduation: one row per subject with the
// daily mark, the paper mark and the subject total, then the ranks, the
// total, the attribute reward and the family reputation. Filling the card
// stores the score, pays the rewards and writes the life log; its button
// hands the card back to the caller (who finishes the school).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ScreenInterfaces.h"
#include "school/SchoolManager.h"
#include "ui/PopBoxUI.h"
#include "ui/ScreenBase.h"

namespace eng { class Node; class Text; }
class PeopleInfo;
class SchoolInfo;

class ChengJiDanUI : public ScreenBase, public IShowingScreen {
public:
    static constexpr int cellsize = 9;

    // root: the loaded layout "chengjidan" (null: a card without a panel, for tests).
    explicit ChengJiDanUI(eng::Node* root);

    eng::Text* finishDesText = nullptr;
    eng::Text* schooldesText = nullptr;
    eng::Node* listnode = nullptr;
    std::array<eng::Node*, cellsize> cellsarr{};
    // The caller's close callback, assigned after Show; kept until replaced.
    PopBoxDelegate onClickEvent;
    PeopleInfo* targetpeo = nullptr;
    SchoolInfo* targetSchool = nullptr;

    // What the card shows, also without a panel: the four texts of each row
    // (subject, daily, paper, total), the rows shown, the summary and the
    // school line.
    struct RowText {
        bool shown = false;
        std::string kemu, pingshi, kaoshi, heji;
    };
    std::array<RowText, cellsize> rows{};
    std::string finishDes;
    std::string schoolDes;

    void Init() override;
    using ScreenBase::Show;
    // Scores the results of the person's papers, stores and rewards, and shows the card.
    void Show(PeopleInfo* _targetpeo, const std::vector<KaoShiResultInfo>& reslutlist);
    bool IsShowIng() const override { return ScreenBase::IsShowIng(); }
    void ForgetGame() override;
    // The card's button: the caller's callback with 0, then hidden unless it
    // keeps the card; the school button's red dot lights in any case.
    void BtnClickEvent();
    // The card has no back of its own: it closes through its button.
    void BackClick() override { BtnClickEvent(); }

private:
    void FillRow(int i, const RowText& r);
};
