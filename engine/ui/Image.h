#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Types.h"

namespace eng {

class Image : public Graphic {
    ENG_CLONEABLE(Image)
public:
    Image() = default;
    Image(const Image&) = default;
    // Sprite by resource path without extension ("headicon/ertong_boy");
    // empty: a plain colour block.
    void SetSprite(std::string path) { sprite_ = std::move(path); }
    const std::string& Sprite() const { return sprite_; }
    // Whether the sprite's file exists (a missing one draws a placeholder).
    bool SpriteFound() const;
    // The sprite's size in pixels (eng::Pictures::Size): a missing or
    // unreadable picture, or no sprite at all, gives the placeholder's size.
    Vec2 NativeSize() const;
    // Sizes the node to NativeSize() (the anchors are kept).
    void SetNativeSize();
    // First character of this label is drawn on the placeholder; empty: the
    // last part of the sprite path.
    std::string label;

    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = colors::Clear;
    // Horizontal fill 0..1 (progress bars): only the left part is drawn.
    float fillAmount = 1.0f;

    void Draw(Painter& p) override;
    // A plain square colour block, opaque in its tint, over the whole rectangle.
    bool PaintsOpaqueRect() const override;
private:
    // The colour drawn: the widget's disabled colour, or the colour pressed.
    Color Tint() const;
    std::string sprite_;
};

}  // namespace eng
