#pragma once
// The toast: one line of text over the screens that goes away by itself
// 1.5 s after the last Show.
#include <memory>
#include <string>

#include "core/ScreenInterfaces.h"
#include "ui/ScreenBase.h"

namespace eng { class Node; class Text; }

enum LogType : int {
    LogType_good = 0,
    LogType_error = 1,
};

class LogUI : public ScreenBase, public IShowingScreen {
public:
    static constexpr float ShowSeconds = 1.5f;
    static constexpr const char* SequenceId = "showId";

    std::string desText;

    LogUI();
    // Stops a pending hide that would reach a destroyed toast.
    ~LogUI() override;

    using ScreenBase::Show;
    // Shows des for 1.5 s, replacing the toast on screen; both kinds look the same.
    void Show(const std::string& des, LogType type);
    bool IsShowIng() const override { return ScreenBase::IsShowIng(); }

    // Draws the toast on its layout ("log": pill/desText). False when the
    // part is missing (the toast then stays a model only).
    bool BindNode(eng::Node* root);

private:
    eng::Text* text_ = nullptr;  // null until bound
};
