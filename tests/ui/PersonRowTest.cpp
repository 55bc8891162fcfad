// The shared person row grows with its life lines: five, six or seven lines
// (a student's school and stream lines) never run into the attribute strip,
// and the rows of a list stack by their own heights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellTestEnv.h"
#include "core/NewLifeUI.h"
#include "engine/ui/Text.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace {

std::string Lines(int n) {
    const char* lines[] = {"出生日期: 2004年03月11日 ( 18岁 )", "学校: 怀少中学 (高三)", "文理: 理科", "职业: ---",
                           "月薪: ¥0", "知识水平: 41858", "好感度: 0"};
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "\n" : "") + std::string(lines[i + (n < 7 && i >= 2 ? 1 : 0)]);
    return s;
}

}  // namespace

TEST(PersonRowTest, TheRowGrowsWithItsLifeLines) {
    ShellTestEnv env;
    eng::TestDriver& t = env.T();
    ASSERT_TRUE(env.WaitForStart());
    ASSERT_TRUE(t.Click("saferect/loadui/startgamebtn"));
    ASSERT_TRUE(env.FramesUntil([&] { return env.Birth()->IsSureShown(); }));
    ScroViewList* list = env.Birth()->dateScroList;
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->cellList.empty());
    ScroViewCell* cell = list->cellList.front();
    float lastHeight = 0;
    for (int n : {5, 6, 7}) {
        cell->Part("text2")->Get<eng::Text>()->SetText(Lines(n));
        const float h = cell->FitToText();
        t.Frames(1);
        const eng::Rect row = cell->node()->WorldRect();
        const eng::Rect text = cell->Part("text2")->WorldRect();
        const float textBottom = text.yMax() - cell->Part("text2")->Get<eng::Text>()->PreferredHeight();
        const eng::Rect strip = cell->Part("peoattrnode/attrnode")->WorldRect();
        const eng::Rect genes = cell->Part("jiyin")->WorldRect();
        const eng::Rect talents = cell->Part("tianfu")->WorldRect();
        EXPECT_GE(textBottom, strip.yMax()) << n << " lines: the text runs into the attribute strip";
        EXPECT_GE(strip.y, genes.yMax()) << n;
        EXPECT_GE(genes.y, talents.yMax()) << n;
        EXPECT_GE(talents.y, row.y) << n << " lines: the talents leave the row";
        EXPECT_NEAR(row.h, h, 0.5f) << n;
        EXPECT_GE(h, lastHeight) << n;
        lastHeight = h;
    }
    EXPECT_GT(lastHeight, 600.0f);  // seven lines need more than the layout's row
    // In the list every row starts below the one before it.
    env.Birth()->UpdateInfo(false);
    t.Frames(2);
    t.Screenshot("newlife_rows_grow");
    std::vector<eng::Rect> shown;
    for (ScroViewCell* c : list->cellList)
        if (c->IsUse()) shown.push_back(c->node()->WorldRect());
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t k = i + 1; k < shown.size(); ++k)
            EXPECT_TRUE(shown[i].y >= shown[k].yMax() - 0.5f || shown[k].y >= shown[i].yMax() - 0.5f)
                << "rows " << i << " and " << k << " overlap";
}
