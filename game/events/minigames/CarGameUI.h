#pragma once
// The two-car dodging game: two cars drive up a road side by side, each
// with two lanes, while obstacles scroll down towards them. Holding a
// control moves its car to the outer lane, letting go brings it back. The
// game runs until a car hits an obstacle and shows the distance covered; it
// has no clock, no result box and no end callback.
#include <memory>
#include <vector>

#include "events/minigames/CarNode.h"
#include "events/minigames/CarZhangAiWu.h"
#include "events/minigames/MiniGamePanel.h"
#include "events/minigames/PosInfo.h"

namespace eng { class Image; class Text; enum class Key; }

class CarGameUI : public MiniGamePanel {
public:
    static constexpr const char* LayoutFile = "cargame";
    explicit CarGameUI(eng::Node* root);

    CarNode car_left;
    CarNode car_right;
    std::vector<std::unique_ptr<CarZhangAiWu>> zhangaiwunodePool;
    std::vector<PosInfo> zhangAiwuPosList_left;
    std::vector<PosInfo> zhangAiwuPosList_right;
    int carHeight = 0;
    int zhangaiwuHeight = 0;
    int addIndex = 0;
    bool isNeedNewZhnagaiWu = true;

    void Init() override;
    void Show() override;
    void Hide() override;
    void UpdateInfo() {}
    static int GetXPos(CarDir dir, CarState state);
    // Press and release of control 0 (left) or 1 (right), in every state.
    void CarMoveCLick_Down(int type);
    void CarMoveCLick_Up(int type);
    void GeneralMap(int startX, int endX);
    void GeneralZhangAiWu(CarDir cardir, std::vector<PosInfo>& poslist, int startX, int endX);
    void UpdateZhangAiWu();
    bool UpdateZHnagAIwuList(std::vector<PosInfo>& datalist, int starty, int endy);
    bool IsPenZhuang(const std::vector<PosInfo>& datalist, CarNode& car);
    void HideZhangAiWuNode();
    void ClearData();
    // The scroll step of a frame.
    static int GetLeaveDis() { return 30; }
    // How far the road has scrolled (the distance in the text).
    float RoadPosition() const;

protected:
    void EnterState(SmallGameState state) override;
    void PlayFrame() override;

private:
    CarZhangAiWu* TakeZhangAiWu();
    // The control a key holds: 0 left, 1 right, -1 none.
    static int KeySide(eng::Key key);
    eng::Image* Arrow(int type) const;

    eng::Node* leftarrow = nullptr;
    eng::Node* rightarrow = nullptr;
    eng::Text* distext = nullptr;
    eng::Node* titletext = nullptr;
    eng::Node* targetnode = nullptr;
    eng::Node* zhangaiwuRootNode = nullptr;
    eng::Node* viewrect = nullptr;
    eng::Node* zhangaiwutemplate = nullptr;
};
