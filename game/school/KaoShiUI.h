#pragma once
// The exam paper screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include <functional>
#include <string>

#include "core/ScreenRegistry.h"
#include "ui/PlaceholderScreen.h"

class KaoShiUI : public PlaceholderScreen, public IShowingScreen {
public:
    static constexpr const char* Purpose = "考试";
    explicit KaoShiUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}
    using PlaceholderScreen::Show;

    bool IsShowIng() const override { return PlaceholderScreen::IsShowIng(); }

    // Opens a paper for a school and subject.
    void Show(SchoolInfo* school, int learntype, const std::string& title, int totalcount);
    SchoolInfo* targetSchool = nullptr;
    int learnType = 0;
    std::string titleStr;
    int totalCount = 0;
    // Called with the number of right answers when the paper is handed in.
    std::function<int(int)> onfinishKaoshi;
};
