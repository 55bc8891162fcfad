/*
 * Draws a node's rectangle as a plain colour block, as a picture, or as a placeholder when the
 * picture cannot be drawn. Draw picks between the three. It shares Tint with PaintsOpaqueRect, so
 * what is reported as opaque matches what is painted.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Resources.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLayout.h"

namespace eng {

bool Image::SpriteFound() const {
    if (sprite_.empty()) return false;
    return !Resources::Find(sprite_, {".png", ".jpg"}).empty();
}

Vec2 Image::NativeSize() const {
    return sprite_.empty() ? Pictures::kPlaceholderSize : Pictures::Size(sprite_);
}

void Image::SetNativeSize() {
    if (node()) node()->SetSize(NativeSize());
}

static Color PlaceholderColor(const std::string& path) {
    // FNV-1a of the path picks a hue; soft saturation and high value.
    uint32_t h = 2166136261u;
    for (unsigned char c : path) h = (h ^ c) * 16777619u;
    // Runs from 0 up to but not including 6, one step per 60 degrees. A remainder of 90 gives 1.5:
    // case 1 with x = c / 2, and after m is added red is 0.726, green 0.88 and blue 0.572.
    float hue = (h % 360) / 60.0f;
    float s = 0.35f, v = 0.88f;
    float c = v * s;
    float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    float m = v - c;
    return Color::FromFloat(r + m, g + m, b + m, 1);
}

Color Image::Tint() const {
    Color tint = color;
    if (auto* sel = node()->GetComponent<Selectable>()) {
        // A disabled widget takes the disabled colour; a pressed one darkens.
        if (!sel->interactable) tint = sel->disabledColor;
        else tint = tint * sel->CurrentTint();
    }
    return tint;
}

// The canvas leaves out what lies under an opaque node, so a wrong yes would hide visible things.
// Whatever may leave a pixel open says no: a sprite, round corners, a partial fill, an empty box
// or an alpha below 255.
bool Image::PaintsOpaqueRect() const {
    return sprite_.empty() && cornerRadius <= 0 && fillAmount >= 1.0f && !node()->LocalRect().Empty() &&
           Tint().a == 255;
}

void Image::Draw(Painter& p) {
    Rect r = node()->LocalRect();
    // A 200 wide block at 0.25 is drawn 50 wide; a negative amount counts as 0 and draws nothing.
    if (fillAmount < 1.0f) r.w *= std::max(0.0f, fillAmount);
    if (r.Empty()) return;
    const Color tint = Tint();
    if (sprite_.empty()) {
        if (tint.a > 0) {
            if (cornerRadius > 0) p.FillRoundRect(r, cornerRadius, tint);
            else p.FillRect(r, tint);
        }
        if (borderWidth > 0 && borderColor.a > 0) p.StrokeRoundRect(r, cornerRadius, borderWidth, borderColor);
        return;
    }
    if (p.LoadsSprites() && p.DrawSprite(sprite_, r, tint)) return;
    // Missing sprite: a soft rounded square with the label's first character.
    float side = std::min(r.w, r.h);
    // Centred on the shorter side: a 200 x 100 box gets a 100 x 100 square, 50 in from the left.
    Rect sq{r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side};
    Color pc = PlaceholderColor(sprite_);
    // Only the alpha of the tint is used, so the placeholder fades with the widget but keeps the
    // hue of its path.
    pc.a = tint.a;
    p.FillRoundRect(sq, side * 0.22f, pc);
    std::string src = label;
    if (src.empty()) {
        size_t slash = sprite_.find_last_of('/');
        src = slash == std::string::npos ? sprite_ : sprite_.substr(slash + 1);
    }
    std::u32string cps = DecodeUtf8(src);
    if (!cps.empty() && side >= 8) {
        char32_t first = cps[0];
        // ASCII only, because toupper is defined just for values that fit an unsigned char.
        if (first < 0x80) first = static_cast<char32_t>(std::toupper(static_cast<int>(first)));
        TextStyle st;
        st.fontSize = side * 0.5f;
        st.color = Color{255, 255, 255, tint.a};
        st.alignment = TextAnchor::MiddleCenter;
        st.richText = false;
        st.wrap = false;
        TextLayoutResult l = LayoutText(EncodeUtf8(std::u32string(1, first)), st, side, side);
        // Text is placed by its top left corner and y runs up, so the top edge is y + h.
        p.DrawText(l, {sq.x, sq.y + sq.h});
    }
}

}  // namespace eng
