#pragma once
// The report card of a graduation. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include <functional>
#include <vector>

#include "core/ScreenRegistry.h"
#include "ui/PlaceholderScreen.h"
#include "school/SchoolManager.h"

class ChengJiDanUI : public PlaceholderScreen, public IShowingScreen {
public:
    static constexpr const char* Purpose = "成绩单";
    explicit ChengJiDanUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}
    using PlaceholderScreen::Show;

    void BackClick() override;
    bool IsShowIng() const override { return PlaceholderScreen::IsShowIng(); }

    // Shows the results of a graduation. Without a panel to answer on, the
    // card is confirmed at once, so set onBtnClick first.
    void Show(PeopleInfo* peo, const std::vector<KaoShiResultInfo>& results);
    PeopleInfo* targetPeo = nullptr;
    std::vector<KaoShiResultInfo> resultList;
    // The card's button.
    std::function<int(int)> onBtnClick;
    void BtnClick();
};
