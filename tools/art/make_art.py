#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws every picture of Velvet Limit into data/, the desktop icons into packaging/icons/, and the web
page's own menu pictures (START goes back to the splash there; a phone's speaks of taps) into web/.
The menu comes twice in data/: the pad's (menu.png) and the desktop keyboard's (menu_desktop.png),
whose hint names keys.

Run from anywhere: python3 tools/art/make_art.py. Needs Python 3 with PIL (Debian: python3-pil) and
the FreeFont faces (Debian: fonts-freefont-ttf). The output is deterministic, so running it again
only changes files when this script changes.

Every position below mirrors the game's screen layout (src/geometry/places.h, src/gfx/layout.h
and layout.cpp, the menu included; the result panel in src/table/showdown.cpp): plates go where black text is written,
and the places of the cards stay clear felt.

Sections: helpers - suits and card faces - table backgrounds - card sets - action icons and the
dealer button - result panel - menu and selector - splash - final win - desktop icon - web page's
icons - main.
"""

import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
PACKAGING = os.path.join(ROOT, "packaging")
WEB = os.path.join(ROOT, "web")
FONTS = "/usr/share/fonts/truetype/freefont/"
W, H = 320, 240

# Supersampling factor for shapes: drawn this many times larger, then scaled down smoothly.
SS = 4

# ---------------------------------------------------------------------------------------------
# Screen layout of the table (x, y of the top-left corner of what the game draws there).
# ---------------------------------------------------------------------------------------------
OPPONENT_X = [7, 53, 100, 145, 191, 237, 283]  # name y 6, money y 19, bet y 31
OPPONENT_CARD = [(x, 49) for x in (11, 57, 103, 149, 195, 241, 287)]  # 19 x 26 card backs
COMMUNITY_CARDS = [(87, 138), (118, 138), (149, 138), (180, 138), (211, 138)]  # 27 x 39
HUMAN_CARDS = [(225, 195), (259, 195)]
CARD_W, CARD_H = 27, 39
BACK_W, BACK_H = 19, 26

# Plates under the text, as (x0, y0, x1, y1) inclusive.
POT_PLATE = (13, 139, 84, 169)  # "Pot:  $" at (24, 142), "Hands: " at (19, 154), bold
HUMAN_PLATE = (138, 186, 218, 236)  # name, money, bet at x 144, y 189 / 204 / 219, bold
BUTTON_PLATE = (15, 191, 126, 235)  # Y label at (42..45, 195), A at (24, 217), B at (73..79, 217)


def opponent_plate(k):
    """The plate of computer seat k + 1: from just left of its text column to the next one."""
    x0 = OPPONENT_X[k] - 4
    x1 = OPPONENT_X[k + 1] - 6 if k < 6 else 318
    return (x0, 3, x1, 46)


# Colours.
INK = (0, 0, 0)
CREAM = (246, 238, 214)
CREAM_LIGHT = (252, 248, 234)
PARCHMENT = (231, 214, 168)
GOLD = (212, 169, 66)
GOLD_LIGHT = (246, 214, 120)
GOLD_DARK = (122, 88, 28)
RED_SUIT = (204, 14, 28)
BLACK_SUIT = (18, 18, 22)


# ---------------------------------------------------------------------------------------------
# Helpers
# ---------------------------------------------------------------------------------------------
def font(name, size):
    return ImageFont.truetype(FONTS + name + ".ttf", size)


def mix(a, b, t):
    """Colour a moved the fraction t towards colour b."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def supersampled(size, paint):
    """An 'L' mask of `size`, painted by paint(draw, scale) at SS times the size, scaled down."""
    big = Image.new("L", (size[0] * SS, size[1] * SS), 0)
    paint(ImageDraw.Draw(big), SS)
    return big.resize(size, Image.LANCZOS)


def fill_mask(img, mask, colour, at=(0, 0)):
    """Paints `colour` through `mask` onto the RGBA or RGB picture `img` at `at`."""
    layer = Image.new("RGBA", mask.size, colour + (255,))
    layer.putalpha(mask)
    if img.mode == "RGBA":
        img.alpha_composite(layer, at)
    else:
        img.paste(layer, at, layer)


def rounded_mask(size, radius, inset=0):
    w, h = size
    return supersampled(
        size,
        lambda d, s: d.rounded_rectangle(
            [inset * s, inset * s, (w - inset) * s - 1, (h - inset) * s - 1],
            radius=radius * s,
            fill=255,
        ),
    )


def shadow(img, box, radius, offset=(1, 2), strength=150, blur=1.5):
    """A soft dark shadow under the rounded box (x0, y0, x1, y1) of an RGB(A) picture."""
    x0, y0, x1, y1 = box
    pad = 4
    m = Image.new("L", (x1 - x0 + 1 + 2 * pad, y1 - y0 + 1 + 2 * pad), 0)
    ImageDraw.Draw(m).rounded_rectangle(
        [pad, pad, pad + x1 - x0, pad + y1 - y0], radius=radius, fill=strength
    )
    m = m.filter(ImageFilter.GaussianBlur(blur))
    fill_mask(img, m, (0, 0, 0), (x0 - pad + offset[0], y0 - pad + offset[1]))


def plate(img, box, fill=CREAM, edge=GOLD, radius=4, header=None, header_fill=PARCHMENT):
    """A light plate with a gold rim for black text; `header` is the height of a tinted top band."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0 + 1, y1 - y0 + 1
    shadow(img, box, radius)
    fill_mask(img, rounded_mask((w, h), radius), mix(edge, (0, 0, 0), 0.35), (x0, y0))
    fill_mask(img, rounded_mask((w, h), radius, inset=0.75), edge, (x0, y0))
    inner = Image.new("RGBA", (w, h), fill + (255,))
    grad = ImageDraw.Draw(inner)
    for row in range(h):  # a faint light-from-above gradient
        grad.line([(0, row), (w, row)], fill=mix(CREAM_LIGHT, fill, min(1.0, 0.4 + row / h)))
    if header:
        grad.rectangle([0, 0, w, header], fill=header_fill)
        grad.line([(0, header), (w, header)], fill=mix(header_fill, edge, 0.6))
    inner.putalpha(rounded_mask((w, h), max(1, radius - 1), inset=1.6))
    if img.mode == "RGBA":
        img.alpha_composite(inner, (x0, y0))
    else:
        img.paste(inner, (x0, y0), inner)


def outlined_text(draw, xy, text, fnt, fill, outline, width=1):
    draw.text(xy, text, font=fnt, fill=fill, stroke_width=width, stroke_fill=outline)


def centred_text(draw, cx, y, text, fnt, fill, outline=None, width=1):
    left, _, right, _ = draw.textbbox((0, 0), text, font=fnt)
    x = cx - (right - left) / 2 - left
    if outline:
        outlined_text(draw, (x, y), text, fnt, fill, outline, width)
    else:
        draw.text((x, y), text, font=fnt, fill=fill)


def shadowed_text(d, cx, y, text, fnt, fill):
    """Light text with a dark drop shadow, for small print on the cloth."""
    centred_text(d, cx + 1, y + 1, text, fnt, (20, 0, 6))
    centred_text(d, cx, y, text, fnt, fill)


def cloth_text(img, cx, y, text, fnt, light, dark):
    """Text printed faintly into the cloth: a translucent light face over a soft dark edge."""
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    centred_text(d, cx + 1, y + 1, text, fnt, dark)
    layer = layer.filter(ImageFilter.GaussianBlur(0.6))
    centred_text(ImageDraw.Draw(layer), cx, y, text, fnt, light)
    img.alpha_composite(layer)
    return img


# ---------------------------------------------------------------------------------------------
# Suits and card faces
# ---------------------------------------------------------------------------------------------
def paint_suit(d, suit, box, fill=255):
    """Draws a suit symbol filling box (x0, y0, x1, y1) of a supersampled 'L' drawing."""
    x0, y0, x1, y1 = box
    u, v = (x1 - x0) / 100.0, (y1 - y0) / 100.0

    def poly(points):
        d.polygon([(x0 + x * u, y0 + y * v) for x, y in points], fill=fill)

    def disc(cx, cy, r):
        d.ellipse([x0 + (cx - r) * u, y0 + (cy - r) * v, x0 + (cx + r) * u, y0 + (cy + r) * v],
                  fill=fill)

    if suit == "Herz":
        disc(28, 30, 25)
        disc(72, 30, 25)
        poly([(4, 38), (50, 22), (96, 38), (50, 98)])
    elif suit == "Karo":
        poly([(50, 0), (90, 50), (50, 100), (10, 50)])
    elif suit == "Pik":
        disc(28, 60, 23)
        disc(72, 60, 23)
        poly([(5, 56), (50, 2), (95, 56), (50, 74)])
        poly([(50, 58), (34, 99), (66, 99)])
    elif suit == "Kreuz":
        disc(50, 25, 22)
        disc(25, 60, 22)
        disc(75, 60, 22)
        disc(50, 52, 14)
        poly([(50, 50), (33, 99), (67, 99)])


def suit_mask(suit, w, h=None):
    h = h or w
    return supersampled((w, h), lambda d, s: paint_suit(d, suit, (0, 0, w * s, h * s)))


SUITS = ["Herz", "Karo", "Kreuz", "Pik"]  # rows of the card-set picture, top to bottom
SUIT_ROW_Y = {"Herz": 0, "Karo": 39, "Kreuz": 78, "Pik": 117}
RANK_TEXT = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]

CLASSIC_COLOURS = {"Herz": RED_SUIT, "Karo": RED_SUIT, "Kreuz": BLACK_SUIT, "Pik": BLACK_SUIT}
FOUR_COLOURS = {
    "Herz": RED_SUIT,
    "Karo": (22, 86, 204),
    "Kreuz": (18, 128, 42),
    "Pik": BLACK_SUIT,
}


def rank_glyphs(img, text, x, y, size, colour, scale=1):
    """The rank index. "10" is drawn with its two digits pushed together to stay narrow."""
    d = ImageDraw.Draw(img)
    f = font("FreeSansBold", size * scale)
    if text == "10":
        one_w = d.textbbox((0, 0), "1", font=f)[2]
        d.text((x - scale, y), "1", font=f, fill=colour)
        d.text((x - scale + one_w - 2 * scale, y), "0", font=f, fill=colour)
    else:
        d.text((x, y), text, font=f, fill=colour)


def card_face(value, suit, colours, scale=1):
    """One 27 x 39 face (times `scale`): a big rank and suit top left, a big suit bottom right.

    Court cards get a gold-tinted panel so J, Q and K stand apart from the pips at a glance.
    """
    w, h = CARD_W * scale, CARD_H * scale
    colour = colours[suit]
    face = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    fill_mask(face, rounded_mask((w, h), 3 * scale), (70, 70, 76))
    fill_mask(face, rounded_mask((w, h), 2.5 * scale, inset=scale), (253, 253, 248))
    if value >= 9 and value <= 11:  # J, Q, K
        panel = supersampled(
            (w, h),
            lambda d, s: d.rounded_rectangle(
                [10 * scale * s, 17 * scale * s, (w - 3 * scale) * s, (h - 3 * scale) * s],
                radius=2 * scale * s,
                fill=255,
            ),
        )
        fill_mask(face, panel, (244, 222, 150))
    text = RANK_TEXT[value]
    rank_glyphs(face, text, 2 * scale, 0, 14, colour, scale)
    small = suit_mask(suit, 7 * scale)
    fill_mask(face, small, colour, (3 * scale, 16 * scale))
    big = suit_mask(suit, 14 * scale, 15 * scale)
    fill_mask(face, big, colour, (11 * scale, 20 * scale))
    return face


def card_back(w, h, base, trim, scale=1):
    """A face-down card: a white rim around a cloth field with a diamond lattice."""
    back = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    fill_mask(back, rounded_mask((w, h), 2.5 * scale), (60, 60, 66))
    fill_mask(back, rounded_mask((w, h), 2 * scale, inset=scale), (250, 250, 244))
    field_w, field_h = w - 4 * scale, h - 4 * scale
    field = Image.new("RGBA", (field_w, field_h), base + (255,))

    def lattice(d, s):
        step = 5 * scale * s
        for i in range(-field_h * s, field_w * s + field_h * s, step):
            d.line([(i, 0), (i + field_h * s, field_h * s)], fill=255, width=max(1, s * scale // 2))
            d.line([(i, field_h * s), (i + field_h * s, 0)], fill=255, width=max(1, s * scale // 2))

    fill_mask(field, supersampled((field_w, field_h), lattice), trim)
    centre = supersampled(
        (field_w, field_h),
        lambda d, s: paint_suit(
            d, "Karo",
            ((field_w / 2 - 4 * scale) * s, (field_h / 2 - 5 * scale) * s,
             (field_w / 2 + 4 * scale) * s, (field_h / 2 + 5 * scale) * s)),
    )
    fill_mask(field, centre, GOLD_LIGHT)
    field.putalpha(rounded_mask((field_w, field_h), 1.5 * scale))
    back.alpha_composite(field, (2 * scale, 2 * scale))
    return back


# ---------------------------------------------------------------------------------------------
# Table backgrounds
# ---------------------------------------------------------------------------------------------
TABLE_STYLES = {
    # name: cloth colour, lighter centre colour, trim of plates and card places
    "velvet": ((92, 14, 34), (150, 34, 58), GOLD),
    "green": ((14, 78, 44), (36, 128, 72), (196, 160, 76)),
    "midnight": ((16, 30, 74), (42, 70, 140), (190, 196, 210)),
}


def noise(size, sigma, rng):
    """Grey gaussian noise around 128 from our own seeded generator, so every run is the same."""
    values = (min(255, max(0, int(128 + rng.gauss(0.0, sigma)))) for _ in range(size[0] * size[1]))
    return Image.frombytes("L", size, bytes(values))


def cloth(colour, centre_colour, seed):
    """A 320 x 240 cloth: lighter in the middle, dark at the edges, with a fine velvet nap."""
    rng = random.Random(seed)
    light = Image.radial_gradient("L").resize((W * 2, H * 2)).crop((W // 2, H // 2 - 30, W // 2 + W,
                                                                      H // 2 - 30 + H))
    light = light.point(lambda p: int(255 - min(255, p * 1.15)))  # 255 in the middle
    base = Image.composite(Image.new("RGB", (W, H), centre_colour), Image.new("RGB", (W, H), colour),
                           light)
    # nap: noise stretched along x, plus a finer grain
    nap = noise((W // 4, H), 30, rng).resize((W, H), Image.BICUBIC)
    grain = noise((W, H), 18, rng)
    texture = ImageChops.add(nap, grain, scale=2.0)  # around 128
    texture_rgb = Image.merge("RGB", [texture] * 3)
    return ImageChops.add(ImageChops.subtract(base, Image.new("RGB", (W, H), (64, 64, 64))),
                          texture_rgb.point(lambda p: int(p / 2)), scale=1.0)


def card_place(img, x, y, w, h, trim):
    """The printed outline of a card place on the cloth, just outside where the card lands."""
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    d.rounded_rectangle([x - 2, y - 2, x + w + 1, y + h + 1], radius=3, fill=(0, 0, 0, 60))
    d.rounded_rectangle([x - 2, y - 2, x + w + 1, y + h + 1], radius=3, outline=trim + (120,))
    img.alpha_composite(layer)


def chip_stack(img, x, y, colours, count):
    """A little stack of casino chips seen from the side, bottom chip's top-left at (x, y)."""
    for i in range(count):
        c = colours[i % len(colours)]
        top = y - i * 3
        m = supersampled((16, 8), lambda d, s: d.ellipse([0, 0, 16 * s - 1, 8 * s - 1], fill=255))
        fill_mask(img, m, mix(c, (0, 0, 0), 0.45), (x, top + 2))
        fill_mask(img, m, c, (x, top))
        stripes = supersampled(
            (16, 8),
            lambda d, s: [d.pieslice([0, 0, 16 * s - 1, 8 * s - 1], a, a + 22, fill=255)
                          for a in range(0, 360, 90)],
        )
        fill_mask(img, stripes, (240, 236, 226), (x, top))
        inner = supersampled((16, 8), lambda d, s: d.ellipse([4 * s, 2 * s, 12 * s, 6 * s], fill=255))
        fill_mask(img, inner, mix(c, (255, 255, 255), 0.25), (x, top))


def make_table(style, seed):
    colour, centre, trim = TABLE_STYLES[style]
    img = cloth(colour, centre, seed).convert("RGBA")

    # a thin rail line around the playing field, below the opponents' row
    rail = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(rail).rounded_rectangle([3, 100, 316, 236], radius=14, outline=trim + (70,))
    img.alpha_composite(rail)

    for k in range(7):
        plate(img, opponent_plate(k), header=15)
        # a faint suit in the body, so that an empty seat's plate does not look blank
        x0, _, x1, _ = opponent_plate(k)
        fill_mask(img, suit_mask(SUITS[k % 4], 13), mix(CREAM, GOLD, 0.28),
                  ((x0 + x1) // 2 - 6, 25))
    for x, y in OPPONENT_CARD:
        card_place(img, x, y, BACK_W, BACK_H, trim)
    for x, y in COMMUNITY_CARDS + HUMAN_CARDS:
        card_place(img, x, y, CARD_W, CARD_H, trim)
    plate(img, POT_PLATE)
    plate(img, HUMAN_PLATE, header=16)
    plate(img, BUTTON_PLATE)

    cloth_text(img, 160, 108, "Velvet Limit", font("FreeSerifBoldItalic", 22),
               mix(centre, (255, 230, 200), 0.35) + (120,), (0, 0, 0, 110))
    chip_stack(img, 262, 176, [(180, 30, 40), (30, 30, 34), (28, 90, 170)], 4)
    chip_stack(img, 283, 179, [(28, 120, 60), (180, 30, 40)], 3)
    return img.convert("RGB")


# ---------------------------------------------------------------------------------------------
# Card sets
# ---------------------------------------------------------------------------------------------
def make_card_sheet(colours, back_base, back_trim):
    """The 351 x 182 sheet: 13 x 4 faces (x = 324 - 27 * value), the small back at (27, 156)."""
    sheet = Image.new("RGBA", (13 * CARD_W, 156 + BACK_H), (0, 0, 0, 0))
    for suit in SUITS:
        for value in range(13):
            sheet.alpha_composite(card_face(value, suit, colours), (324 - 27 * value, SUIT_ROW_Y[suit]))
    sheet.alpha_composite(card_back(BACK_W, BACK_H, back_base, back_trim), (27, 156))
    return sheet


def save_gif(img, path, matte=(40, 20, 26)):
    """Saves an RGBA picture as a GIF with one transparent colour (index 255).

    Half-transparent edge pixels are laid on a dark matte, which suits every cloth we ship.
    """
    alpha = img.getchannel("A")
    rgb = Image.new("RGB", img.size, matte)
    rgb.paste(img, (0, 0), img)
    pal = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = pal.getpalette()[: 255 * 3]
    palette += [0] * (255 * 3 - len(palette)) + list(matte)
    pal.putpalette(palette)
    hole = alpha.point(lambda a: 255 if a < 128 else 0)
    pal.paste(255, (0, 0), hole)
    pal.save(path, transparency=255, optimize=False)


# ---------------------------------------------------------------------------------------------
# Action icons and the dealer button
# ---------------------------------------------------------------------------------------------
ICONS = [  # (top row in the sheet, label, colour); the sheet is read at x 252, 40 x 16 each
    (0, "FOLD", (96, 96, 100)),
    (16, "RAISE", (196, 44, 30)),  # its rectangle overlaps the check icon's first two rows
    (30, "CHECK", (34, 104, 186)),
    (48, "CALL", (32, 138, 66)),
]
ICON_X = 252


def make_action_icons():
    """Pills of 36 x 12 at rows 2..13 of each 40 x 16 rectangle, shifted right by 4 so that they
    sit under the card back (the icon is drawn 14 px left of the card) and seat 1's stays whole."""
    sheet = Image.new("RGBA", (ICON_X + 40, 64), (0, 0, 0, 0))
    f = font("FreeSansBold", 9)
    for top, label, colour in ICONS:
        x0, y0 = ICON_X + 4, top + 2
        pill = rounded_mask((36, 12), 6)
        fill_mask(sheet, pill, (250, 240, 210), (x0, y0))
        fill_mask(sheet, rounded_mask((36, 12), 5, inset=1), colour, (x0, y0))
        d = ImageDraw.Draw(sheet)
        centred_text(d, x0 + 18, y0 + 1, label, f, (255, 255, 255))
    assert all(sheet.getpixel((x, y))[3] == 0 for x in range(ICON_X, ICON_X + 40) for y in (30, 31)), \
        "the raise icon must end above row 30"
    return sheet


def make_dealer():
    """17 x 11: the disc sits in the right 11 columns, so a bet text up to 26 px wide to the left
    of it stays readable; at seat 7 (x 303) it still ends inside the screen."""
    img = Image.new("RGBA", (17, 11), (0, 0, 0, 0))
    fill_mask(img, supersampled((11, 11), lambda d, s: d.ellipse([0, 0, 11 * s - 1, 11 * s - 1],
                                                                 fill=255)), (30, 24, 20), (6, 0))
    fill_mask(img, supersampled((11, 11), lambda d, s: d.ellipse([s, s, 10 * s - 1, 10 * s - 1],
                                                                 fill=255)), (255, 252, 240), (6, 0))
    d = ImageDraw.Draw(img)
    centred_text(d, 11.5, 0, "D", font("FreeSansBold", 9), (20, 20, 20))
    return img


# ---------------------------------------------------------------------------------------------
# Result panel: drawn at (75, 20); headline at (135, 25); columns at x 90 and 175
# (name y 41, hand name y 53, two cards at y 70, 30 px apart).
# ---------------------------------------------------------------------------------------------
RESULT_SIZE = (180, 98)


def make_results():
    w, h = RESULT_SIZE
    img = Image.new("RGBA", (w + 3, h + 4), (0, 0, 0, 0))
    plate(img, (0, 0, w - 1, h - 1), fill=CREAM, edge=GOLD, radius=6, header=18,
          header_fill=(240, 212, 130))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([3, 3, w - 4, h - 4], radius=4, outline=mix(GOLD, CREAM, 0.4))
    d.line([(92, 24), (92, h - 8)], fill=mix(GOLD, CREAM, 0.35))  # between the two hands
    for cx in (12, w - 13):  # small suit marks in the header's corners
        fill_mask(img, suit_mask("Pik" if cx < 50 else "Herz", 8),
                  BLACK_SUIT if cx < 50 else RED_SUIT, (cx - 4, 5))
    return img


# ---------------------------------------------------------------------------------------------
# Menu: start buttons at (25, 143) and (25, 186); values at x 185 (y 142, 168, 195, 224); the
# selector at (25, 143), (185, 133), (185, 159), (185, 186), (185, 215), (25, 186).
# ---------------------------------------------------------------------------------------------
SELECTOR_SIZE = (118, 24)
MENU_BUTTONS = [((25, 143), "Plain Game", "money may run below zero"),
                ((25, 186), "Elimination", "the broke drop out, blinds rise")]
MENU_ROWS = [(133, "Table"), (159, "Cards"), (186, "Speed"), (215, "Seats")]
MENU_PANEL = (146, 127, 319, 239)


def velvet_backdrop(seed):
    colour, centre, _ = TABLE_STYLES["velvet"]
    return cloth(colour, centre, seed).convert("RGBA")


def card_fan(img, cards, cx, cy, scale, spread, shrink=1.0, colours=CLASSIC_COLOURS):
    """A fan of face-up cards turning about a point low on the middle card; (cx, cy) is the
    middle of the fan's box. Faces are drawn at `scale` and then scaled by `shrink`."""
    n = len(cards)
    for i, (value, suit) in enumerate(cards):
        face = card_face(value, suit, colours, scale)
        if shrink != 1.0:
            face = face.resize((int(face.width * shrink), int(face.height * shrink)), Image.LANCZOS)
        angle = (n - 1) / 2.0 * spread - i * spread
        pad = Image.new("RGBA", (face.width + 60, face.height * 2 + 20), (0, 0, 0, 0))
        shadow(pad, (30, 10, 30 + face.width - 1, 10 + face.height - 1), 3 * scale, (2, 2), 120, 2)
        pad.alpha_composite(face, (30, 10))
        pivot = (pad.width / 2, 10 + face.height * 1.25)
        turned = pad.rotate(angle, resample=Image.BICUBIC, center=pivot)
        img.alpha_composite(turned, (int(cx - pivot[0]), int(cy + face.height * 0.75 - pivot[1])))


def title(img, cx, y, size, text="Velvet Limit"):
    d = ImageDraw.Draw(img)
    f = font("FreeSerifBoldItalic", size)
    centred_text(d, cx + 2, y + 2, text, f, (20, 0, 6))
    centred_text(d, cx, y, text, f, GOLD_LIGHT, outline=GOLD_DARK, width=1)


def hint_band(img, y, h):
    """A dark translucent strip across the screen for small light text."""
    band = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(band).rectangle([0, y, W, y + h - 1], fill=(24, 0, 8, 150))
    img.alpha_composite(band)


PAD_HINT = "Pad: choose   A / Y: change   B: start   R: numbers   START: "
# The page's pad names its keys beside the buttons: its numbers come with R or the n key.
WEB_PAD_HINT = "Pad: choose   A / Y: change   B: start   R / n: numbers   START: "
TAP_HINT = "Tap a start button to play    Tap a value's left / right side to change it"
KEYS_HINT = "Arrows: choose   F / C: change   Enter: start   N: numbers   Esc: quit"


def make_menu(start_does="quit", hint=PAD_HINT):
    """The menu; the web page's START goes back to the splash instead of quitting, on a phone the
    hint speaks of taps and on the desktop it names keys (start_does None: no START in the hint)."""
    img = velvet_backdrop(11)
    d = ImageDraw.Draw(img)
    title(img, 160, 4, 34)
    shadowed_text(d, 160, 45, "Fixed-Limit Texas Hold'em", font("FreeSansOblique", 12), CREAM)
    chip_stack(img, 84, 98, [(180, 30, 40), (30, 30, 34), (28, 90, 170)], 6)
    chip_stack(img, 102, 101, [(28, 120, 60), (180, 30, 40)], 3)
    chip_stack(img, 206, 99, [(30, 30, 34), (28, 90, 170), (180, 30, 40)], 5)
    chip_stack(img, 224, 102, [(180, 30, 40), (28, 120, 60)], 2)
    card_fan(img, [(12, "Pik"), (11, "Herz"), (10, "Karo"), (9, "Kreuz"), (8, "Pik")], 160, 82, 2,
             17, shrink=0.6)
    hint_band(img, 112, 13)
    d = ImageDraw.Draw(img)
    centred_text(d, 160, 113, hint + (start_does or ""), font("FreeSans", 9), CREAM)

    # the two start buttons, the same size as the selector frame
    bw, bh = SELECTOR_SIZE
    for (x, y), label, note in MENU_BUTTONS:
        plate(img, (x, y, x + bw - 1, y + bh - 1), fill=CREAM, edge=GOLD, radius=6)
        d = ImageDraw.Draw(img)
        centred_text(d, x + bw / 2, y + 4, label, font("FreeSansBold", 13), (96, 10, 30))
        note_font = font("FreeSans", 9)
        centred_text(d, x + bw / 2 + 1, y + bh + 3, note, note_font, (20, 0, 6))
        centred_text(d, x + bw / 2, y + bh + 2, note, note_font, CREAM)

    # the settings panel: a label left of each value, the value written by the game at x 185
    plate(img, MENU_PANEL, fill=CREAM, edge=GOLD, radius=6)
    d = ImageDraw.Draw(img)
    label_font = font("FreeSansBold", 9)
    for i, (top, label) in enumerate(MENU_ROWS):
        right = 181
        lw = d.textbbox((0, 0), label, font=label_font)[2]
        d.text((right - lw, top + 10), label, font=label_font, fill=(96, 10, 30))
        if i:
            d.line([(153, top - 1), (313, top - 1)], fill=mix(GOLD, CREAM, 0.5))
    return img.convert("RGB")


def make_selector():
    """Gold corner brackets around the place, joined by thin lines on top, bottom and right. The
    values are written at the selector's left edge, 9 px down: so the left edge stays open beside
    them (the lower left corner has no upright arm), and the inside is only faintly tinted."""
    w, h = SELECTOR_SIZE
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([1, 1, w - 2, h - 2], radius=5, fill=(255, 220, 90, 46))
    arm = 7

    def frame(colour, grow):
        g = grow
        # top, bottom and right edges
        d.line([(arm, 1 - g + 1), (w - 1 - arm, 1 - g + 1)], fill=colour, width=1 + 2 * g)
        d.line([(arm, h - 2 + g - 1), (w - 1 - arm, h - 2 + g - 1)], fill=colour, width=1 + 2 * g)
        d.line([(w - 2 + g - 1, arm), (w - 2 + g - 1, h - 1 - arm)], fill=colour, width=1 + 2 * g)
        for cx, cy, sx, sy in ((1, 1, 1, 1), (w - 2, 1, -1, 1), (1, h - 2, 1, -1),
                               (w - 2, h - 2, -1, -1)):
            d.line([(cx, cy), (cx + sx * arm, cy)], fill=colour, width=2 + 2 * g)
            if (cx, cy) != (1, h - 2):  # the value's first letter stands just above this corner
                d.line([(cx, cy), (cx, cy + sy * (arm - 2))], fill=colour, width=2 + 2 * g)

    frame((70, 30, 0, 255), 1)
    frame((255, 214, 80, 255), 0)
    return img


# ---------------------------------------------------------------------------------------------
# Splash and final win
# ---------------------------------------------------------------------------------------------
def curtains(img):
    """Soft folds of a stage curtain down both sides."""
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    for side in (0, 1):
        for i in range(7):
            x = 4 + i * 9 if side == 0 else W - 5 - i * 9
            d.line([(x, 0), (x + (3 if side == 0 else -3), H)], fill=(0, 0, 0, 70 - i * 8), width=3)
            d.line([(x + 3, 0), (x + (6 if side == 0 else 0), H)], fill=(255, 120, 140, 26), width=2)
    img.alpha_composite(layer.filter(ImageFilter.GaussianBlur(1.2)))


def spotlight(img, box, strength):
    glow = Image.new("L", img.size, 0)
    ImageDraw.Draw(glow).ellipse(box, fill=strength)
    fill_mask(img, glow.filter(ImageFilter.GaussianBlur(18)), GOLD_LIGHT)


def gold_frame(img, inset):
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([inset, inset, W - 1 - inset, H - 1 - inset], radius=8, outline=GOLD_DARK,
                        width=3)
    d.rounded_rectangle([inset + 1, inset + 1, W - 2 - inset, H - 2 - inset], radius=7,
                        outline=GOLD)
    d.rounded_rectangle([inset + 4, inset + 4, W - 5 - inset, H - 5 - inset], radius=5,
                        outline=mix(GOLD, (92, 14, 34), 0.5))


def make_splash():
    img = velvet_backdrop(21)
    curtains(img)
    spotlight(img, (70, 100, 250, 215), 90)
    gold_frame(img, 3)
    chip_stack(img, 84, 196, [(180, 30, 40), (30, 30, 34), (28, 90, 170)], 6)
    chip_stack(img, 102, 200, [(28, 120, 60), (180, 30, 40)], 4)
    chip_stack(img, 202, 200, [(30, 30, 34), (28, 90, 170)], 4)
    chip_stack(img, 220, 196, [(180, 30, 40), (28, 120, 60), (30, 30, 34)], 6)
    card_fan(img, [(12, "Pik"), (12, "Herz")], 160, 150, 2, 18)
    title(img, 160, 14, 44)
    d = ImageDraw.Draw(img)
    shadowed_text(d, 160, 70, "Fixed-Limit Texas Hold'em", font("FreeSansOblique", 15), CREAM)
    shadowed_text(d, 160, 218, "press any button", font("FreeSansOblique", 11), GOLD_LIGHT)
    return img.convert("RGB")


def make_won():
    img = velvet_backdrop(31)
    rng = random.Random(7)
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    confetti = [GOLD_LIGHT, (240, 240, 230), (120, 200, 255), (255, 140, 170), (140, 230, 150)]
    for _ in range(140):
        x, y = rng.randrange(W), rng.randrange(H)
        c = rng.choice(confetti)
        if rng.random() < 0.6:
            dx, dy = rng.choice(((3, 1), (1, 3), (2, 2)))
            d.rectangle([x, y, x + dx, y + dy], fill=c + (230,))
        else:
            d.ellipse([x, y, x + 3, y + 3], fill=c + (230,))
    img.alpha_composite(layer)
    gold_frame(img, 3)
    # rays behind the cards
    rays = Image.new("L", img.size, 0)
    rd = ImageDraw.Draw(rays)
    for a in range(0, 360, 20):
        rd.pieslice([60, -10, 260, 190], a, a + 9, fill=60)
    rays = rays.filter(ImageFilter.GaussianBlur(2))
    fill_mask(img, rays, GOLD_LIGHT)
    card_fan(img, [(12, "Pik"), (12, "Herz"), (12, "Kreuz"), (12, "Karo")], 160, 92, 2, 16)
    for i, (x, y) in enumerate([(98, 150), (116, 153), (190, 151), (208, 154)]):
        chip_stack(img, x, y, [(180, 30, 40), (30, 30, 34), (28, 90, 170), (28, 120, 60)][i:] +
                   [(180, 30, 40)], 5 - i % 2)
    d = ImageDraw.Draw(img)
    title(img, 160, 160, 34, "You won the table!")
    shadowed_text(d, 160, 200, "Every chip is yours.", font("FreeSansOblique", 13), CREAM)
    shadowed_text(d, 160, 222, "START: back to the menu", font("FreeSansBold", 10), GOLD_LIGHT)
    return img


# ---------------------------------------------------------------------------------------------
# Desktop icon
# ---------------------------------------------------------------------------------------------
ICON = 256  # drawn at this size; the small sizes are scaled down from it


def make_icon():
    """A velvet tile with a gold rim and two aces fanned on it, big enough to read at 48 x 48."""
    img = Image.new("RGBA", (ICON, ICON), (0, 0, 0, 0))
    felt = velvet_backdrop(41).crop(((W - H) // 2, 0, (W + H) // 2, H)).resize((ICON, ICON),
                                                                               Image.BICUBIC)
    felt.putalpha(rounded_mask((ICON, ICON), 40, inset=6))
    img.alpha_composite(felt)
    rim = supersampled((ICON, ICON), lambda d, s: d.rounded_rectangle(
        [8 * s, 8 * s, (ICON - 8) * s - 1, (ICON - 8) * s - 1], radius=38 * s, outline=255,
        width=7 * s))
    fill_mask(img, rim, GOLD)
    card_fan(img, [(12, "Pik"), (12, "Herz")], 128, 120, 4, 24)
    return img


ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)  # the desktop's hicolor sizes


def save_icon(img, size, path):
    small = img if size == ICON else img.resize((size, size), Image.LANCZOS)
    small.save(path, optimize=True)


def save_scalable_icon(path):
    """The scalable icon: the drawn 256 x 256 icon inside an SVG of the same size, so a desktop
    that asks for any other size scales the one drawing, as it does for the PNGs."""
    import base64
    with open(os.path.join(PACKAGING, "icons", "velvet-limit-256.png"), "rb") as png:
        data = base64.b64encode(png.read()).decode("ascii")
    lines = [data[at:at + 100] for at in range(0, len(data), 100)]
    with open(path, "w") as svg:
        svg.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                  '<svg xmlns="http://www.w3.org/2000/svg" '
                  'xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d" '
                  'viewBox="0 0 %d %d">\n' % (ICON, ICON, ICON, ICON))
        svg.write('  <title>Velvet Limit</title>\n')
        svg.write('  <image width="%d" height="%d" xlink:href="data:image/png;base64,\n' %
                  (ICON, ICON))
        svg.write("\n".join(lines) + '"/>\n</svg>\n')


def make_web_icons():
    """The web page's icons: 192 and 512 px for its manifest, a maskable one (the tile within
    the middle 70 %, on blurred velvet to the edges, which a phone cuts to its own shape) and the
    favicon (16 and 32 px)."""
    icon = make_icon()
    # In 256 colours: the velvet's grain makes a full-colour one five times the bytes.
    for size in (192, 512):
        path = os.path.join(WEB, "velvet-limit-%d.png" % size)
        icon.resize((size, size), Image.LANCZOS).quantize(256).save(path, optimize=True)
        # The 192 px icon comes before the page's first frame: zopflipng (Debian's zopfli) packs
        # it a ninth smaller than Pillow does, the same pixels.
        if size == 192 and shutil.which("zopflipng"):
            subprocess.run(["zopflipng", "-y", "-m", path, path], check=True,
                           stdout=subprocess.DEVNULL)
    size = 512
    masked = Image.new("RGBA", (size, size), (1, 1, 1, 255))
    masked.paste(velvet_backdrop(41).crop(((W - H) // 2, 0, (W + H) // 2, H)).resize(
        (size, size), Image.BICUBIC).convert("RGBA").filter(ImageFilter.GaussianBlur(6)))
    inner = int(size * 0.7)
    masked.alpha_composite(icon.resize((inner, inner), Image.LANCZOS),
                           ((size - inner) // 2, (size - inner) // 2))
    masked.convert("RGB").quantize(256).save(os.path.join(WEB, "velvet-limit-maskable.png"),
                                             optimize=True)
    favicon = os.path.join(WEB, "favicon.ico")
    icon.save(favicon, sizes=[(16, 16), (32, 32)])
    if shutil.which("zopflipng"):
        pack_icon_pictures(favicon)


def pack_icon_pictures(path):
    """The PNG pictures in an .ico packed by zopflipng, the same pixels: the favicon too comes
    before the page's first frame."""
    with open(path, "rb") as f:
        data = f.read()
    count = struct.unpack("<H", data[4:6])[0]
    heads, pictures = [], []
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "picture.png")
        for k in range(count):
            head = struct.unpack("<BBBBHHII", data[6 + 16 * k:22 + 16 * k])
            with open(picture, "wb") as f:
                f.write(data[head[7]:head[7] + head[6]])
            subprocess.run(["zopflipng", "-y", "-m", picture, picture], check=True,
                           stdout=subprocess.DEVNULL)
            with open(picture, "rb") as f:
                pictures.append(f.read())
            heads.append(head[:6])
    out, at = bytearray(data[:6]), 6 + 16 * count
    for head, png in zip(heads, pictures):
        out += struct.pack("<BBBBHHII", *head, len(png), at)
        at += len(png)
    for png in pictures:
        out += png
    with open(path, "wb") as f:
        f.write(out)


# ---------------------------------------------------------------------------------------------
# Main
# ---------------------------------------------------------------------------------------------
def main():
    # --web-icons: only the web page's icons (web/), from the desktop icon's drawing.
    if sys.argv[1:] == ["--web-icons"]:
        make_web_icons()
        return 0
    os.makedirs(DATA, exist_ok=True)

    def out(name):
        return os.path.join(DATA, name)

    velvet = make_table("velvet", 1)
    velvet.save(out("back_velvet_table.png"), optimize=True)
    velvet.save(out("background_velvet_table.png"), optimize=True)  # the name without config.txt
    make_table("green", 2).save(out("back_green_baize.png"), optimize=True)
    make_table("midnight", 3).save(out("back_midnight_blue.png"), optimize=True)

    save_gif(make_card_sheet(CLASSIC_COLOURS, (120, 18, 40), GOLD), out("cards_T8u2m5W.gif"))
    shutil.copyfile(out("cards_T8u2m5W.gif"), out("cards.gif"))  # the name without config.txt
    save_gif(make_card_sheet(FOUR_COLOURS, (18, 40, 96), (190, 196, 210)),
             out("cards_four_colour.gif"))

    make_action_icons().save(out("action_icons.png"), optimize=True)
    make_dealer().save(out("dealer.png"), optimize=True)
    make_results().save(out("results_velvet_table.png"), optimize=True)
    make_menu().save(out("menu.png"), optimize=True)
    make_menu(None, KEYS_HINT).save(out("menu_desktop.png"), optimize=True)
    make_menu("splash", WEB_PAD_HINT).save(os.path.join(WEB, "menu.png"), optimize=True)
    make_menu(None, TAP_HINT).save(os.path.join(WEB, "menu-touch.png"), optimize=True)
    make_selector().save(out("selector.png"), optimize=True)
    make_splash().save(out("splash_by_Quarny.jpg"), quality=88)
    save_gif(make_won(), out("won.gif"))

    # The desktop's icons, every size from the one drawing (packaging/icons/).
    os.makedirs(os.path.join(PACKAGING, "icons"), exist_ok=True)
    icon = make_icon()
    for size in ICON_SIZES:
        save_icon(icon, size, os.path.join(PACKAGING, "icons", "velvet-limit-%d.png" % size))
    save_scalable_icon(os.path.join(PACKAGING, "icons", "velvet-limit.svg"))
    make_web_icons()
    return 0


if __name__ == "__main__":
    sys.exit(main())
