#pragma once
// The family tree screen: the family's age, generations, head count and
// reputation over the tree of every descendant of the family root, which
// the player drags and zooms. Every opening rebuilds the tree; closing
// destroys its widgets.
#include <memory>

#include "people/JiaZuTree.h"
#include "ui/ScreenBase.h"

namespace eng { class Text; }

class ZuPuUI : public ScreenBase {
public:
    explicit ZuPuUI(eng::Node* root);

    void Init() override;
    void Show() override;
    void ForgetGame() override;
    void Hide() override;
    // b is unused.
    void UpdateInfo(bool b);
    void BackClick() override;

    eng::Text* numText = nullptr;
    eng::Text* swText = nullptr;
    std::unique_ptr<JiaZuTree> jiazutreenode;
};
