#!/usr/bin/env python3
"""Draws the game's own flat pictures into assets/ (PNG), so they can be
redrawn at any time:

    python3 scripts/draw_pictures.py          # needs python3-pil (setup.sh --pictures)

Flat shapes on the game's warm palette, drawn four times larger and scaled
down for smooth edges. A path the game names that is not drawn here keeps
the placeholder the engine draws for a missing picture."""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
K = 4  # supersampling

PAPER = (246, 239, 227)
PRIMARY = (232, 115, 74)
INK = (18, 26, 45)
BODY = (76, 78, 82)
GOLD = (246, 207, 46)
TEAL = (8, 155, 171)
WHITE = (255, 255, 255)
SKIN = (248, 214, 182)
BLUSH = (240, 160, 140)
SOFT = [(242, 170, 120), (120, 180, 160), (130, 160, 220), (220, 140, 170), (170, 140, 210),
        (240, 196, 90), (110, 170, 200), (200, 120, 100), (140, 190, 110), (120, 130, 150)]

FONT_FILES = ["/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
              "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"]
SYMBOL_FILES = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]


def font(size, files=FONT_FILES):
    for f in files:
        if os.path.exists(f):
            return ImageFont.truetype(f, size)
    sys.exit("no font found: install fonts-wqy-microhei and fonts-dejavu-core")


class Pic:
    def __init__(self, w, h, bg=None):
        self.w, self.h = w, h
        self.im = Image.new("RGBA", (w * K, h * K), (0, 0, 0, 0) if bg is None else bg + (255,))
        self.d = ImageDraw.Draw(self.im)

    def s(self, *v):
        return [x * K for x in v]

    def rrect(self, x0, y0, x1, y1, r, fill, outline=None, width=0):
        self.d.rounded_rectangle(self.s(x0, y0, x1, y1), radius=r * K, fill=fill, outline=outline, width=width * K)

    def rect(self, x0, y0, x1, y1, fill):
        self.d.rectangle(self.s(x0, y0, x1, y1), fill=fill)

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=0):
        self.d.ellipse(self.s(x0, y0, x1, y1), fill=fill, outline=outline, width=width * K)

    def circle(self, cx, cy, r, fill, outline=None, width=0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline, width)

    def poly(self, pts, fill):
        self.d.polygon([(x * K, y * K) for x, y in pts], fill=fill)

    def line(self, pts, fill, width):
        self.d.line([(x * K, y * K) for x, y in pts], fill=fill, width=width * K, joint="curve")

    def arc(self, box, a0, a1, fill, width):
        self.d.arc(self.s(*box), a0, a1, fill=fill, width=width * K)

    def pie(self, box, a0, a1, fill):
        self.d.pieslice(self.s(*box), a0, a1, fill=fill)

    def text(self, cx, cy, t, size, fill, files=FONT_FILES):
        f = font(size * K, files)
        self.d.text((cx * K, cy * K), t, font=f, fill=fill, anchor="mm")

    def save(self, rel):
        path = os.path.join(ROOT, rel + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        out = self.im.resize((self.w, self.h), Image.LANCZOS)
        # A palette keeps the files small; the alpha channel survives.
        out = out.quantize(colors=64, method=Image.FASTOCTREE)
        out.save(path, optimize=True)
        return path


# ------------------------------------------------------------------ heads

def head(rel, age, girl):
    p = Pic(200, 200)
    bg = [(252, 226, 206), (226, 238, 246)][0 if girl else 1]
    p.circle(100, 100, 98, bg)
    grey = age == "laoren"
    hair = (200, 200, 206) if grey else ((92, 58, 42) if girl else (52, 44, 44))
    shirt = (232, 115, 74) if girl else (80, 140, 200)
    if age == "zhongnian":
        shirt = (196, 96, 110) if girl else (70, 96, 130)
    if grey:
        shirt = (160, 130, 110) if girl else (110, 120, 110)
    # Shoulders.
    p.pie((30, 150, 170, 260), 180, 360, shirt)
    face_r = {"yinger": 46, "ertong": 44, "shaonian": 42, "zhongnian": 42, "laoren": 42}[age]
    cy = 96 if age != "yinger" else 100
    # Hair behind the face.
    if girl and age in ("ertong", "shaonian", "zhongnian"):
        # Long hair falls beside the face, never under the chin.
        long = {"ertong": 0, "shaonian": 26, "zhongnian": 10}[age]
        p.ellipse(100 - face_r - 10, cy - face_r - 10, 100 + face_r + 10, cy + face_r - 10, hair)
        p.rrect(100 - face_r - 10, cy - 10, 100 - face_r + 14, cy + face_r + long, 10, hair)
        p.rrect(100 + face_r - 14, cy - 10, 100 + face_r + 10, cy + face_r + long, 10, hair)
    if girl and age == "ertong":
        p.circle(100 - face_r - 6, cy - 20, 16, hair)
        p.circle(100 + face_r + 6, cy - 20, 16, hair)
    if girl and grey:
        p.circle(100, cy - face_r - 4, 20, hair)  # a bun
    p.circle(100, cy, face_r, SKIN)
    # Hair on top.
    if age == "yinger":
        p.arc((88, cy - face_r - 14, 112, cy - face_r + 10), 200, 340, hair, 4)
        if girl:
            p.circle(120, cy - face_r + 6, 7, (240, 110, 130))
    elif grey and not girl:
        p.pie((100 - face_r - 2, cy - face_r - 4, 100 + face_r + 2, cy + 10), 180, 360, hair)
        p.rect(100 - face_r, cy - 14, 100 + face_r, cy - 6, SKIN)
    else:
        p.pie((100 - face_r - 4, cy - face_r - 8, 100 + face_r + 4, cy + (14 if girl else 4)), 180, 360, hair)
    # Face.
    eye_y = cy + 6
    p.circle(100 - 16, eye_y, 4.5, INK)
    p.circle(100 + 16, eye_y, 4.5, INK)
    p.circle(100 - 26, eye_y + 14, 6, BLUSH)
    p.circle(100 + 26, eye_y + 14, 6, BLUSH)
    p.arc((88, eye_y + 6, 112, eye_y + 24), 20, 160, (190, 90, 80), 3)
    if grey:
        p.arc((70, eye_y - 20, 90, eye_y - 8), 200, 340, (150, 150, 150), 2)
        p.arc((110, eye_y - 20, 130, eye_y - 8), 200, 340, (150, 150, 150), 2)
    if age == "zhongnian" and not girl:
        p.ellipse(76, eye_y - 8, 96, eye_y + 8, None, INK, 2)
        p.ellipse(104, eye_y - 8, 124, eye_y + 8, None, INK, 2)
        p.line([(96, eye_y), (104, eye_y)], INK, 2)
    return p.save(rel)


def detention_head(rel):
    """The main screen's head while the player is in the small dark room:
    a shaved head in a striped shirt behind bars, on a grey ground."""
    p = Pic(200, 200)
    p.circle(100, 100, 98, (211, 204, 214))
    p.pie((30, 150, 170, 260), 180, 360, (236, 236, 240))
    for x in range(40, 170, 24):
        p.rect(x, 150, x + 10, 200, (90, 96, 110))
    p.circle(100, 96, 42, SKIN)
    p.pie((58, 52, 142, 100), 180, 360, (150, 140, 140))  # short grey stubble
    p.circle(84, 102, 4.5, INK)
    p.circle(116, 102, 4.5, INK)
    p.line([(88, 122), (112, 122)], (190, 90, 80), 3)  # a flat mouth
    for x in (44, 78, 122, 156):
        half = (94 ** 2 - (abs(x - 100) + 5) ** 2) ** 0.5  # the bars stay inside the round
        p.rrect(x - 5, 100 - half, x + 5, 100 + half, 5, (60, 64, 76))
    return p.save(rel)


# ------------------------------------------------------------------ tiles

def tile(rel, colour, draw, size=160, radius=36):
    p = Pic(size, size)
    p.rrect(4, 4, size - 4, size - 4, radius, colour)
    draw(p, size)
    return p.save(rel)


def glyph(ch, scale=0.5, fill=WHITE, files=FONT_FILES):
    return lambda p, s: p.text(s / 2, s / 2, ch, int(s * scale), fill, files)


def ball(fill, lines, line_col):
    def f(p, s):
        p.circle(s / 2, s / 2, s * 0.32, fill)
        for box, a0, a1 in lines:
            p.arc([v * s for v in box], a0, a1, line_col, 3)
    return f


def skills():
    out = []

    def xiangqi(p, s):
        p.circle(80, 80, 52, (250, 232, 196), (176, 60, 50), 5)
        p.text(80, 80, "帅", 56, (176, 60, 50))

    def guoji(p, s):  # a king: crown over a base
        p.rect(56, 112, 104, 124, INK)
        p.poly([(62, 112), (98, 112), (90, 60), (70, 60)], INK)
        p.circle(80, 52, 14, INK)
        p.line([(80, 24), (80, 40)], INK, 5)
        p.line([(72, 32), (88, 32)], INK, 5)

    def weiqi(p, s):
        for i in range(4):
            p.line([(36 + i * 29, 36), (36 + i * 29, 124)], (120, 90, 50), 2)
            p.line([(36, 36 + i * 29), (124, 36 + i * 29)], (120, 90, 50), 2)
        for (x, y, c) in [(65, 65, INK), (94, 94, WHITE), (65, 94, INK), (94, 65, WHITE)]:
            p.circle(x, y, 13, c, BODY, 1)

    def wuzi(p, s):
        for i in range(5):
            p.circle(36 + i * 22, 124 - i * 22, 11, INK if i % 2 == 0 else INK)

    def pingpang(p, s):
        p.line([(104, 108), (124, 130)], (150, 100, 60), 12)
        p.circle(80, 80, 38, (200, 50, 50))
        p.circle(118, 46, 10, WHITE)

    def zuqiu(p, s):
        p.circle(80, 80, 48, WHITE, INK, 3)
        p.poly([(80, 62), (97, 74), (91, 94), (69, 94), (63, 74)], INK)

    def lanqiu(p, s):
        p.circle(80, 80, 48, (240, 140, 50))
        p.line([(32, 80), (128, 80)], INK, 3)
        p.line([(80, 32), (80, 128)], INK, 3)
        p.arc((20, 40, 70, 120), 300, 60, INK, 3)
        p.arc((90, 40, 140, 120), 120, 240, INK, 3)

    def yumao(p, s):
        p.poly([(60, 40), (100, 40), (92, 96), (68, 96)], WHITE)
        for x in (68, 80, 92):
            p.line([(x, 44), (80, 96)], (200, 200, 200), 2)
        p.circle(80, 108, 16, (200, 60, 60))

    def paobu(p, s):  # a running shoe
        p.poly([(34, 100), (60, 64), (84, 76), (130, 96), (130, 114), (34, 114)], WHITE)
        p.rect(34, 114, 130, 122, INK)
        for x in (70, 84, 98):
            p.line([(x, 82), (x + 6, 90)], PRIMARY, 3)

    def wushu(p, s):
        p.circle(80, 80, 50, (250, 232, 196))
        p.text(80, 82, "武", 60, (176, 60, 50))

    def changge(p, s):  # a microphone
        p.circle(80, 56, 24, INK)
        p.line([(80, 80), (80, 124)], BODY, 8)
        p.arc((52, 50, 108, 104), 0, 180, WHITE, 4)

    def tiaowu(p, s):  # a note
        p.circle(62, 110, 16, WHITE)
        p.circle(108, 98, 16, WHITE)
        p.line([(76, 110), (76, 44)], WHITE, 6)
        p.line([(122, 98), (122, 32)], WHITE, 6)
        p.poly([(73, 44), (125, 32), (125, 46), (73, 58)], WHITE)

    def xueren(p, s):
        p.circle(80, 104, 32, WHITE)
        p.circle(80, 56, 22, WHITE)
        p.circle(73, 52, 3, INK)
        p.circle(87, 52, 3, INK)
        p.poly([(80, 58), (96, 62), (80, 64)], PRIMARY)
        p.rect(64, 28, 96, 36, INK)
        p.rect(70, 14, 90, 30, INK)

    def qianshui(p, s):  # goggles and bubbles
        p.rrect(34, 62, 76, 94, 12, (120, 200, 230), WHITE, 5)
        p.rrect(84, 62, 126, 94, 12, (120, 200, 230), WHITE, 5)
        p.line([(76, 78), (84, 78)], WHITE, 5)
        for (x, y, r) in [(110, 40, 8), (124, 24, 5), (96, 24, 4)]:
            p.circle(x, y, r, None, WHITE, 3)

    def shibing(p, s):  # a flag
        p.line([(48, 30), (48, 130)], INK, 6)
        p.poly([(50, 32), (122, 48), (50, 70)], (200, 50, 50))
        p.circle(80, 130, 10, INK)

    table = [("xiangqi", xiangqi), ("guojixiangqi", guoji), ("weiqi", weiqi), ("wuziqi", wuzi),
             ("pingpangqiu", pingpang), ("zuqiu", zuqiu), ("lanqiu", lanqiu), ("yumaoqiu", yumao),
             ("paobu", paobu), ("wushu", wushu), ("changge", changge), ("tiaowu", tiaowu),
             ("xueren", xueren), ("qianshui", qianshui), ("shibing", shibing)]
    for i, (name, f) in enumerate(table):
        out.append(tile("skill/" + name, SOFT[i % len(SOFT)], f))
    return out


def venues():
    def park(p, s):
        p.rect(0, 170, 240, 236, (150, 200, 120))
        p.rect(112, 110, 128, 180, (130, 90, 60))
        p.circle(120, 90, 50, (90, 160, 90))
        p.rect(150, 160, 214, 168, (170, 110, 70))
        p.rect(154, 168, 160, 186, (170, 110, 70))
        p.rect(204, 168, 210, 186, (170, 110, 70))

    def tv(p, s):
        p.rrect(36, 60, 204, 180, 18, INK)
        p.rrect(50, 74, 190, 166, 10, (120, 190, 220))
        p.line([(100, 60), (80, 30)], INK, 5)
        p.line([(140, 60), (160, 30)], INK, 5)
        heart(p, 120, 120, 26, (230, 80, 100))

    def bar(p, s):
        p.poly([(70, 60), (170, 60), (120, 130)], (240, 200, 120))
        p.line([(120, 130), (120, 186)], WHITE, 6)
        p.rect(90, 184, 150, 192, WHITE)
        p.circle(150, 66, 14, (120, 200, 120))
        p.line([(150, 40), (134, 96)], (220, 90, 90), 4)

    def agency(p, s):
        heart(p, 120, 110, 62, (230, 80, 100))
        p.circle(120, 100, 24, None, GOLD, 7)
        p.poly([(112, 72), (128, 72), (120, 62)], (200, 230, 255))

    for name, colour, f in [("gongyuan", (198, 228, 238), park), ("dianshi", (250, 224, 200), tv),
                            ("jiuba", (90, 70, 110), bar), ("tavilohunjie", (252, 226, 230), agency)]:
        p = Pic(240, 240)
        p.rrect(4, 4, 236, 236, 40, colour)
        f(p, 240)
        p.save("xiangqin/" + name)


def heart(p, cx, cy, r, fill):
    p.circle(cx - r * 0.5, cy - r * 0.25, r * 0.55, fill)
    p.circle(cx + r * 0.5, cy - r * 0.25, r * 0.55, fill)
    p.poly([(cx - r * 1.02, cy - r * 0.05), (cx + r * 1.02, cy - r * 0.05), (cx, cy + r * 0.95)], fill)


# ------------------------------------------------------------------ games

def cars():
    for name, body in [("car_left", (232, 115, 74)), ("car_right", (8, 155, 171))]:
        p = Pic(120, 200)
        p.rrect(18, 6, 102, 194, 26, body)
        p.rrect(28, 36, 92, 78, 10, (200, 230, 245))   # windscreen (the car drives up)
        p.rrect(30, 130, 90, 160, 8, (200, 230, 245))  # rear window
        for y in (40, 150):
            p.rrect(6, y, 20, y + 34, 5, INK)
            p.rrect(100, y, 114, y + 34, 5, INK)
        p.rect(30, 10, 44, 16, (255, 240, 180))
        p.rect(76, 10, 90, 16, (255, 240, 180))
        p.save("cargame/" + name)
    p = Pic(120, 120)  # a road block: red and white stripes inside a rounded board
    stripes = Pic(120, 120)
    stripes.rect(0, 0, 120, 120, WHITE)
    for i in range(-1, 5):
        x = 8 + i * 30
        stripes.poly([(x, 100), (x + 14, 100), (x + 44, 30), (x + 30, 30)], (220, 70, 60))
    mask = Image.new("L", stripes.im.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([8 * K, 30 * K, 112 * K, 100 * K], radius=14 * K, fill=255)
    p.im.paste(stripes.im, (0, 0), mask)
    p.rrect(8, 30, 112, 100, 14, None, INK, 3)
    p.rect(22, 100, 32, 116, BODY)
    p.rect(88, 100, 98, 116, BODY)
    p.save("cargame/zhangaiwu")
    p = Pic(270, 270, (91, 97, 103))  # one lane of road, tiled down the screen
    p.rect(0, 0, 6, 270, (240, 240, 240))
    p.rect(264, 0, 270, 270, (240, 240, 240))
    p.rect(131, 20, 139, 120, (246, 207, 46))
    p.rect(131, 155, 139, 255, (246, 207, 46))
    p.save("cargame/road")


def cells():
    p = Pic(125, 125)
    p.rrect(3, 3, 122, 122, 14, WHITE, (226, 214, 194), 3)
    p.save("hanzigame/cell")
    p = Pic(125, 125)
    p.circle(62.5, 62.5, 54, None, (60, 170, 90), 9)
    p.save("hanzigame/sign_correct")
    p = Pic(125, 125)
    # A white cross edged in red: the wrong cell itself turns red, so the
    # cross must read on red as well as on white.
    for colour, width in (((201, 55, 86), 19), (WHITE, 9)):
        p.line([(28, 28), (97, 97)], colour, width)
        p.line([(97, 28), (28, 97)], colour, width)
    p.save("hanzigame/sign_error")
    p = Pic(100, 100)
    p.rrect(3, 3, 97, 97, 12, WHITE)
    p.save("taotuogame/cell")
    p = Pic(100, 100)  # the start: a knight's head
    p.poly([(32, 84), (68, 84), (66, 60), (74, 44), (60, 18), (40, 24), (26, 44), (40, 48), (36, 60)], WHITE)
    p.circle(50, 32, 4, INK)
    p.save("taotuogame/start")
    p = Pic(100, 100)  # the exit: a door
    p.rrect(28, 14, 72, 88, 8, (120, 80, 50))
    p.circle(64, 54, 4, GOLD)
    p.save("taotuogame/end")
    p = Pic(100, 100)  # the chain's end: a footprint ring
    p.circle(50, 50, 40, None, GOLD, 8)
    p.save("taotuogame/sign")


# ------------------------------------------------------------------ shell

def shell():
    p = Pic(320, 320)
    p.rrect(8, 8, 312, 312, 70, PRIMARY)
    p.circle(160, 122, 46, WHITE)                       # a head
    p.pie((84, 170, 236, 320), 180, 360, WHITE)          # shoulders
    p.arc((40, 40, 280, 280), 200, 340, GOLD, 10)        # the arc of a life
    p.save("ui/logo")
    p = Pic(96, 96)  # stamina: a lightning bolt in a gold coin
    p.circle(48, 48, 46, GOLD)
    p.poly([(54, 12), (26, 54), (46, 54), (40, 86), (70, 40), (50, 40)], WHITE)
    p.save("ui/tili")
    funcs = [("zupu", "谱"), ("xuexiao", "学"), ("xiaoheiwu", "囚"), ("xiangqin", "缘"), ("work", "工"),
             ("task", "任"), ("skill", "技"), ("shichang", "市"), ("set", "设"), ("restart", "新"),
             ("qinren", "亲"), ("friend", "友"), ("chengjiu", "奖")]
    for i, (name, ch) in enumerate(funcs):
        tile("funcicon/" + name, SOFT[i % len(SOFT)], glyph(ch, 0.5))
    shops = [("tisheng", "升"), ("produce", "产"), ("luxury", "奢"), ("house", "房"), ("fupin", "扶"), ("adopt", "养")]
    for i, (name, ch) in enumerate(shops):
        tile("shopicon/" + name, SOFT[(i + 3) % len(SOFT)], glyph(ch, 0.5))
    signs = [("baiyangzuo", "\u2648"), ("jinniuzuo", "\u2649"), ("shuangzizuo", "\u264a"), ("juxiezuo", "\u264b"),
             ("shizizuo", "\u264c"), ("chunvzuo", "\u264d"), ("tianpingzuo", "\u264e"), ("tianxiezuo", "\u264f"),
             ("sheshouzuo", "\u2650"), ("mojiezuo", "\u2651"), ("shuipingzuo", "\u2652"), ("shuangyuzuo", "\u2653")]
    for name, ch in signs:
        p = Pic(120, 120)
        p.circle(60, 60, 56, GOLD)
        p.text(60, 62, ch, 66, INK, SYMBOL_FILES)
        p.save("xingzuo/" + name)


def main():
    for age in ("yinger", "ertong", "shaonian", "zhongnian", "laoren"):
        for sex in ("girl", "boy"):
            head("headicon/%s_%s" % (age, sex), age, sex == "girl")
    # The new-life and main screens' player heads.
    head("headicon/boy_head", "shaonian", False)
    head("headicon/girl_head", "shaonian", True)
    detention_head("headicon/xiaoheiwu")
    venues()
    skills()
    cars()
    cells()
    shell()
    total = 0
    count = 0
    for dirpath, _, files in os.walk(ROOT):
        for f in files:
            if f.endswith(".png"):
                total += os.path.getsize(os.path.join(dirpath, f))
                count += 1
    print("%d pictures, %d KiB" % (count, total // 1024))


if __name__ == "__main__":
    main()
