/*
 * Scrolls one root node with all obstacles past two cars that stay at a fixed height. PlayFrame
 * adds a new stretch of positions when one is asked for, moves the root, puts pooled pictures on
 * the positions in view and then tests the cars against those pictures. Each side has its own list
 * of positions, but both draw on one pool, which is released and handed out again every frame.
 * Init has to run before play, since it sets the lane positions and the heights that spacing is
 * built from.
 */
#include "events/minigames/CarGameUI.h"

#include <string>

#include "core/CommonData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyListener.h"
#include "engine/ui/PressActions.h"
#include "engine/ui/Text.h"

namespace {
const eng::Color kArrowDown(0, 200, 221, 255);
const eng::Color kArrowUp(8, 155, 171, 255);
constexpr float kCarTop = 600;
}  // namespace

CarGameUI::CarGameUI(eng::Node* root) : MiniGamePanel(root, LayoutFile) {
    car_left = CarNode(Part("road/car_left"));
    car_right = CarNode(Part("road/car_right"));
    Part<eng::Image>("road/car_left");
    Part<eng::Image>("road/car_right");
    leftarrow = Part("footer/leftarrow");
    rightarrow = Part("footer/rightarrow");
    Part<eng::Image>("footer/leftarrow");
    Part<eng::Image>("footer/rightarrow");
    distext = Part<eng::Text>("header/distext");
    titletext = Part("titletext");
    targetnode = Part("targetnode");
    viewrect = Part("road");
    zhangaiwuRootNode = Part("road/zhangaiwu");
    zhangaiwutemplate = Part("road/zhangaiwu/template");
    Part<eng::Image>("road/zhangaiwu/template");
    // Each control is held by its own finger; the release counts wherever
    // the finger is by then.
    eng::PressActions::Bind(Root(), {{"CarMoveCLick_Down", [this](int t) { CarMoveCLick_Down(t); }},
                                     {"CarMoveCLick_Up", [this](int t) { CarMoveCLick_Up(t); }}});
    // One mouse cannot hold both controls: on a desktop A / Left and D / Right
    // hold them.
    auto* keys = Root()->AddComponent<eng::KeyListener>();
    keys->onKeyDown = [this](eng::Key k) {
        if (int side = KeySide(k); side >= 0) CarMoveCLick_Down(side);
    };
    keys->onKeyUp = [this](eng::Key k) {
        if (int side = KeySide(k); side >= 0) CarMoveCLick_Up(side);
    };
}

int CarGameUI::KeySide(eng::Key key) {
    if (key == eng::Key::A || key == eng::Key::Left) return 0;
    if (key == eng::Key::D || key == eng::Key::Right) return 1;
    return -1;
}

// The four lanes stand 270 apart at 135, 405, 675 and 945. The outer lane is the smaller x for the
// left car and the larger x for the right one, so the cars move apart when held.
int CarGameUI::GetXPos(CarDir dir, CarState state) {
    if (dir == CarDir::car_left) return state == car_offset ? 135 : 405;
    return state == car_offset ? 945 : 675;
}

void CarGameUI::Init() {
    car_left.NormalPos = {static_cast<float>(GetXPos(CarDir::car_left, car_normal)), kCarTop};
    car_left.OffSetPos = {static_cast<float>(GetXPos(CarDir::car_left, car_offset)), kCarTop};
    car_right.NormalPos = {static_cast<float>(GetXPos(car_rigth, car_normal)), kCarTop};
    car_right.OffSetPos = {static_cast<float>(GetXPos(car_rigth, car_offset)), kCarTop};
    // Both heights are padded by 10. Their sum is the basic gap between obstacles, so cars 200
    // high and obstacles 128 high give 210 + 138 = 348.
    carHeight = static_cast<int>(car_left.Node()->Height()) + 10;
    zhangaiwuHeight = static_cast<int>(zhangaiwutemplate->Height()) + 10;
    Hide();
}

void CarGameUI::Show() {
    HideZhangAiWuNode();
    SetGameState(SmallGameState::ready);
    ClearData();
    Open();
}

void CarGameUI::Hide() {
    HideZhangAiWuNode();
    ScreenBase::Hide();
    ClearData();
}

void CarGameUI::ClearData() {
    zhangAiwuPosList_left.clear();
    zhangAiwuPosList_right.clear();
}

// Releases the pictures without destroying them; TakeZhangAiWu hands the same nodes out again.
void CarGameUI::HideZhangAiWuNode() {
    for (auto& z : zhangaiwunodePool) {
        z->Node()->SetActive(false);
        z->IsUse = false;
    }
}

eng::Image* CarGameUI::Arrow(int type) const {
    eng::Node* n = type == 0 ? leftarrow : rightarrow;
    return n ? n->Get<eng::Image>() : nullptr;
}

void CarGameUI::CarMoveCLick_Down(int type) {
    (type == 0 ? car_left : car_right).SetCarState(car_offset);
    if (eng::Image* a = Arrow(type)) a->SetColor(kArrowDown);
}

void CarGameUI::CarMoveCLick_Up(int type) {
    (type == 0 ? car_left : car_right).SetCarState(car_normal);
    if (eng::Image* a = Arrow(type)) a->SetColor(kArrowUp);
}

void CarGameUI::EnterState(SmallGameState state) {
    if (state == SmallGameState::ready) {
        car_left.SetCarState(car_normal);
        car_right.SetCarState(car_normal);
        car_left.SetDestosy(false);
        car_right.SetDestosy(false);
        for (int t = 0; t < 2; ++t)
            if (eng::Image* a = Arrow(t)) a->SetColor(kArrowUp);
        addIndex = 0;
        // With addIndex at 0 and this flag set, the first play frame builds the road from its
        // beginning.
        isNeedNewZhnagaiWu = true;
        readyNode->SetActive(true);
        titletext->SetActive(false);
        targetnode->SetActive(false);
        // The distance is read from this position, so putting the root back also resets the
        // distance.
        zhangaiwuRootNode->anchoredPosition.y = 0;
        distext->SetText("0m");
    } else if (state == SmallGameState::play) {
        readyNode->SetActive(false);
        titletext->SetActive(true);
        targetnode->SetActive(true);
    } else {
        eng::Log::Info("游戏结束～！！");
    }
}

void CarGameUI::GeneralMap(int startX, int endX) {
    GeneralZhangAiWu(CarDir::car_left, zhangAiwuPosList_left, startX, endX);
    GeneralZhangAiWu(car_rigth, zhangAiwuPosList_right, startX, endX);
}

// Walks up the road from startX to endX, which are y positions despite their names. At each stop
// there is a 5 in 100 chance of an obstacle, in either lane with equal odds; otherwise the walk
// moves on by 20 to 49.
void CarGameUI::GeneralZhangAiWu(CarDir cardir, std::vector<PosInfo>& poslist, int startX, int endX) {
    const int gap = carHeight + zhangaiwuHeight;
    int y = startX;
    while (y < endX) {
        if (eng::Random::Range(0, 100) < 5) {
            CarState lane = eng::Random::Range(0, 100) < 50 ? car_normal : car_offset;
            poslist.emplace_back(GetXPos(cardir, lane), y);
            // The extra distance leaves time to change lanes. With a gap of 348 the next possible
            // obstacle is 548 to 695 further on.
            y += gap + eng::Random::Range(200, gap);
        } else {
            y += eng::Random::Range(20, 50);
        }
    }
}

float CarGameUI::RoadPosition() const { return zhangaiwuRootNode->anchoredPosition.y; }

// Hands out the first free picture and clones the template only when all are taken, so the pool
// grows to the most ever shown at once. The caller must set IsUse, or the next call returns the
// same picture.
CarZhangAiWu* CarGameUI::TakeZhangAiWu() {
    for (auto& z : zhangaiwunodePool)
        if (!z->IsUse) return z.get();
    eng::Node* n = zhangaiwutemplate->Clone(zhangaiwuRootNode);
    n->SetName("zhangaiwu" + std::to_string(zhangaiwunodePool.size()));
    n->localScale = {1, 1};
    zhangaiwunodePool.push_back(std::make_unique<CarZhangAiWu>(n));
    return zhangaiwunodePool.back().get();
}

// Drops positions that have scrolled out below, gives a picture to those in view and leaves the
// ones further up for later frames. The result tells that the last stored position has come into
// view, so more road is needed: with five entries, that is when index 4 is shown.
bool CarGameUI::UpdateZHnagAIwuList(std::vector<PosInfo>& datalist, int starty, int endy) {
    const int lastIndex = static_cast<int>(datalist.size()) - 1;
    int highest = -1;
    // Going backwards keeps the indexes still to be visited valid after an erase, and makes the
    // first hit the furthest obstacle in view.
    for (int i = lastIndex; i >= 0; --i) {
        const PosInfo& pos = datalist[static_cast<size_t>(i)];
        if (pos.y < starty) {
            datalist.erase(datalist.begin() + i);
        } else if (pos.y <= endy) {
            CarZhangAiWu* z = TakeZhangAiWu();
            z->IsUse = true;
            z->Node()->anchoredPosition = {static_cast<float>(pos.x), static_cast<float>(pos.y)};
            z->Node()->SetActive(true);
            if (highest < 0) highest = i;
        }
    }
    return (highest < 0 ? 0 : highest) == lastIndex;
}

void CarGameUI::UpdateZhangAiWu() {
    HideZhangAiWuNode();
    // The root moves down from 0, so its negated y is the road position at the bottom of the view.
    // At -300 with a road 800 high, the range runs from 300 to 1228, the last 128 being a margin
    // above the top edge.
    int starty = static_cast<int>(-RoadPosition());
    int endy = static_cast<int>(viewrect->Height() + static_cast<float>(starty) + 128);
    bool left = UpdateZHnagAIwuList(zhangAiwuPosList_left, starty, endy);
    bool right = UpdateZHnagAIwuList(zhangAiwuPosList_right, starty, endy);
    // One side running out is enough, because GeneralMap extends both lists together.
    if (left || right) isNeedNewZhnagaiWu = true;
}

// Tests the car against the pictures in use, not against the list, so UpdateZhangAiWu must have
// placed them for this frame first. The first hit turns the car red and ends the search.
bool CarGameUI::IsPenZhuang(const std::vector<PosInfo>&, CarNode& car) {
    eng::Node* cn = car.Node();
    eng::Rect carRect{cn->anchoredPosition.x, cn->anchoredPosition.y, cn->Width(), cn->Height()};
    for (auto& z : zhangaiwunodePool) {
        if (!z->IsUse) continue;
        eng::Node* zn = z->Node();
        // Obstacles are placed inside the moving root, so its y is added to compare them with the
        // car: one at 1500 on a road at -900 stands at 600.
        eng::Rect r{zn->anchoredPosition.x, RoadPosition() + zn->anchoredPosition.y, zn->Width(), zn->Height()};
        if (CommonData::IsCollisionWIthRect(carRect, r)) {
            car.SetDestosy(true);
            return true;
        }
    }
    return false;
}

void CarGameUI::PlayFrame() {
    if (isNeedNewZhnagaiWu) {
        // Each stretch is 5000 long and starts one gap after the previous one ends. With a gap of
        // 348 the first covers 1348 to 6348 and the second starts at 6696.
        int base = (addIndex + 1) * (zhangaiwuHeight + carHeight) + addIndex * 5000;
        GeneralMap(base + 1000, base + 6000);
        isNeedNewZhnagaiWu = false;
        addIndex += 1;
    }
    zhangaiwuRootNode->anchoredPosition.y -= static_cast<float>(GetLeaveDis());
    UpdateZhangAiWu();
    distext->SetText(std::to_string(static_cast<int>(-RoadPosition())) + "m");
    // Both cars are tested before the results are joined, so two hits in the same frame colour
    // both cars.
    bool hitLeft = IsPenZhuang(zhangAiwuPosList_left, car_left);
    bool hitRight = IsPenZhuang(zhangAiwuPosList_right, car_right);
    if (hitLeft || hitRight) SetGameState(SmallGameState::end);
}
