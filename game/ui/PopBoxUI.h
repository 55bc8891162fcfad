#pragma once
// The message box: the game's one dialog for notices and choices. A caller
// fills a request (title, body, up to eight button labels, a callback) and
// hands it to Show; the box stays until a press whose callback lets it close.
// While it shows, the year runner settles no further days.
#include <array>
#include <memory>
#include <string>

#include "core/PopBoxInfo.h"
#include "core/ScreenInterfaces.h"
#include "ui/ScreenBase.h"

namespace eng { class GridLayout; class Node; class Text; }

class PopBoxUI : public ScreenBase, public IShowingScreen {
public:
    PopBoxUI();
    ~PopBoxUI() override;

    static constexpr float WideCellWidth = 950;    // up to 4 buttons
    static constexpr float NarrowCellWidth = 450;  // 5 buttons or more

    // ---- what is shown ----
    std::string titletext;
    std::string versionText;
    std::string destext;
    std::string rilitext;  // the game date "3-7"
    struct Button {
        bool active = false;
        std::string text;
    };
    std::array<Button, PopBoxInfo::btnSize> funcBtn;
    PopBoxInfo popBoxInfo;     // the request now shown
    float btngridCellWidth = WideCellWidth;

    using ScreenBase::Show;
    void Show(const PopBoxInfo& info);
    // The press of button nType.
    void BtnClickEvent(int nType);
    bool IsShowIng() const override { return ScreenBase::IsShowIng(); }
    void UpdateDes(const std::string& strDes);
    // Buttons shown by the current request.
    int ShownButtonCount() const;

    // Draws the box on its layout ("popbox": plane/title, plane/des,
    // plane/btnlist with the buttons "0".."7" and their "Text", plane/footer/
    // version and plane/footer/date) and wires the buttons to BtnClickEvent.
    // False when a part is missing (the box then stays a model only).
    bool BindNode(eng::Node* root);

private:
    // The texts, the buttons and the cell width onto the bound parts.
    void Refresh();

    struct Parts {
        eng::Text* title = nullptr;
        eng::Text* des = nullptr;
        eng::Text* version = nullptr;
        eng::Text* date = nullptr;
        eng::GridLayout* grid = nullptr;
        std::array<eng::Node*, PopBoxInfo::btnSize> buttons{};
        std::array<eng::Text*, PopBoxInfo::btnSize> labels{};
    };
    std::unique_ptr<Parts> parts_;  // null until bound
};
