#!/usr/bin/python3
"""Draws every image of the skin into the skin folder.

Usage: make_skin_art.py SKIN_DIR

The images are committed; run this again after changing a drawing and commit the result.
State strips lay the states side by side in the order normal, hot, pushed(, disabled)."""
import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from korvel_art import (ACCENT, ACCENT_DEEP, ACCENT_HOT, ACCENT_PUSHED, DANGER, FIELD, INK, PANEL,  # noqa: E402
                        PANEL_EDGE, SS, TEXT, TEXT_DIM, canvas, hgradient, mark, masked, rgba, round_rect,
                        shape_mask, shrink, soft_shadow, strip, vgradient, word)


def save(img, root, name, colors=None):
    path = os.path.join(root, *name.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if colors:
        # Large soft images are stored with a palette: far smaller, and the dither hides banding.
        img = img.convert("RGB").quantize(colors=colors, method=Image.Quantize.MEDIANCUT,
                                          dither=Image.Dither.FLOYDSTEINBERG)
    img.save(path, optimize=True)


# --- backgrounds ----------------------------------------------------------------------------

def radial(w, h, cx, cy, radius, color, strength):
    """A soft round glow (alpha falls off with the square of the distance)."""
    small = Image.new("L", (w // 4, h // 4), 0)
    px = small.load()
    for y in range(small.size[1]):
        for x in range(small.size[0]):
            d = math.hypot(x * 4 - cx, y * 4 - cy) / radius
            if d < 1:
                px[x, y] = int(255 * strength * (1 - d) ** 2)
    a = small.resize((w, h), Image.BICUBIC)
    out = Image.new("RGBA", (w, h), rgba(color, 0))
    out.putalpha(a)
    return out


def main_background():
    w, h = 640, 400
    img = Image.new("RGBA", (w, h))
    base = vgradient(w, h, (0x10, 0x14, 0x1C, 255), (0x0A, 0x0C, 0x11, 255))
    img = shrink(base)
    img = Image.alpha_composite(img, radial(w, h, 560, 20, 460, ACCENT, 0.42))
    img = Image.alpha_composite(img, radial(w, h, 60, 420, 360, (0x3B, 0x4C, 0xC0), 0.20))
    # Faint diagonal light bands: a sense of motion without a picture.
    bands = Image.new("L", (w * SS, h * SS), 0)
    d = ImageDraw.Draw(bands)
    for i, (x, width, a) in enumerate([(380, 90, 16), (470, 26, 22), (515, 10, 26), (250, 40, 9)]):
        x *= SS
        width *= SS
        d.polygon([(x, 0), (x + width, 0), (x + width - 260 * SS, h * SS), (x - 260 * SS, h * SS)], fill=a)
    bands = bands.resize((w, h), Image.BOX).filter(ImageFilter.GaussianBlur(1.2))
    layer = Image.new("RGBA", (w, h), rgba(ACCENT_HOT, 0))
    layer.putalpha(bands)
    img = Image.alpha_composite(img, layer)
    # A dotted grid fading in towards the top right, like a map of a game world.
    dots = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    dd = ImageDraw.Draw(dots)
    for y in range(52, h, 16):
        for x in range(8, w, 16):
            t = max(0.0, 1 - math.hypot(x - 600, y - 40) / 420)
            if t > 0:
                dd.point((x, y), fill=(255, 255, 255, int(38 * t)))
    img = Image.alpha_composite(img, dots)
    # The title bar: a hairline under it.
    line = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(line).line([(0, 40), (w, 40)], fill=(255, 255, 255, 14))
    # The bottom bar: a darker band behind the licence row.
    ImageDraw.Draw(line).rectangle([0, 330, w, h], fill=(0, 0, 0, 46))
    ImageDraw.Draw(line).line([(0, 330), (w, 330)], fill=(255, 255, 255, 10))
    img = Image.alpha_composite(img, line)
    return img.convert("RGB")


def logo(width, with_nine):
    """The mark, the word and (for the 9 variant) its badge, centred in the image as one group,
    so that the logo centred in the window stands over the centred install button."""
    h = 64
    mark_size, gap, badge_gap = 52, 16, 12
    wm = word("KORVEL", 30, rgba(TEXT))
    badge = logo_badge() if with_nine else None
    group = mark_size + gap + wm.size[0] + (badge_gap + badge.size[0] if badge else 0)
    x = (width - group) // 2
    if x < 12:
        raise SystemExit("the logo is %d px wide: no room for its glow in %d px" % (group, width))
    img = Image.new("RGBA", (width, h), (0, 0, 0, 0))
    glow = soft_shadow(width, h, (x, 8, x + mark_size, 60), 12, 6, 120, color=ACCENT)
    img = Image.alpha_composite(img, glow)
    img.alpha_composite(mark(mark_size), (x, 6))
    x += mark_size + gap
    img.alpha_composite(wm, (x, (h - wm.size[1]) // 2))
    if badge:
        x += wm.size[0] + badge_gap
        img.alpha_composite(badge, (x, (h - badge.size[1]) // 2))
    return img


def logo_badge():
    badge_w, badge_h = 40, 34
    badge = canvas(badge_w, badge_h)
    d = ImageDraw.Draw(badge)
    round_rect(d, (0, 0, badge_w, badge_h), 8, fill=rgba(ACCENT))
    badge = shrink(badge)
    nine = word("9", 20, rgba((255, 255, 255)))
    badge.alpha_composite(nine, ((badge_w - nine.size[0]) // 2 + 1, (badge_h - nine.size[1]) // 2))
    return badge


# --- buttons --------------------------------------------------------------------------------

def pill(w, h, radius, top, bottom, edge=None, inner_light=0, shadow=None):
    """One button face: gradient body, optional 1 px edge and a top inner light."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    inset = 0
    if shadow:
        inset, blur, alpha = shadow
        img = Image.alpha_composite(img, soft_shadow(w, h, (inset, inset + 1, w - inset, h - inset + 1),
                                                     radius, blur, alpha))
    bw, bh = w - 2 * inset, h - 2 * inset
    body = vgradient(bw, bh, rgba(top), rgba(bottom))
    m = shape_mask(bw, bh, lambda d: d.rounded_rectangle([0, 0, bw * SS - 1, bh * SS - 1], radius=radius * SS,
                                                         fill=255))
    face = masked(body, m)
    d = ImageDraw.Draw(face)
    if inner_light:
        hl = shape_mask(bw, bh, lambda md: md.rounded_rectangle([0, 0, bw * SS - 1, bh * SS - 1],
                                                                radius=radius * SS, outline=255, width=SS))
        cut = Image.new("L", hl.size, 0)
        ImageDraw.Draw(cut).rectangle([0, 0, bw * SS, bh * SS // 2], fill=inner_light)
        face.paste(Image.new("RGBA", face.size, (255, 255, 255, 255)), (0, 0), ImageChops.multiply(hl, cut))
    if edge:
        d.rounded_rectangle([0, 0, bw * SS - 1, bh * SS - 1], radius=radius * SS, outline=rgba(edge[:3], edge[3]),
                            width=SS)
    face = shrink(face)
    img.alpha_composite(face, (inset, inset))
    return img


def install_button():
    w, h = 160, 44
    normal = pill(w, h, 8, ACCENT_HOT, ACCENT, inner_light=110, shadow=(2, 3, 110))
    hot = pill(w, h, 8, (0x5A, 0xB6, 0xF2), ACCENT_HOT, inner_light=150, shadow=(2, 4, 150))
    pushed = pill(w, h, 8, ACCENT_PUSHED, ACCENT_DEEP, shadow=(2, 1, 80))
    disabled = pill(w, h, 8, (0x33, 0x3B, 0x48), (0x2A, 0x31, 0x3C), edge=(255, 255, 255, 18), shadow=(2, 2, 60))
    return strip([normal, hot, pushed, disabled])


def secondary_tile(w, h, radius):
    normal = pill(w, h, radius, (0x26, 0x2D, 0x39), (0x20, 0x26, 0x31), edge=(255, 255, 255, 34))
    hot = pill(w, h, radius, (0x2F, 0x38, 0x47), (0x28, 0x30, 0x3D), edge=rgba(ACCENT, 200))
    pushed = pill(w, h, radius, (0x1A, 0x1F, 0x28), (0x1D, 0x23, 0x2C), edge=rgba(ACCENT, 255))
    disabled = pill(w, h, radius, (0x20, 0x24, 0x2C), (0x1D, 0x21, 0x28), edge=(255, 255, 255, 16))
    return [normal, hot, pushed, disabled]


def edit_states():
    """The path field: 28 x 28 tiles (normal, hot, focused) stretched in nine parts with 4 px corners."""
    def field(edge, edge_alpha, glow=False):
        t = Image.new("RGBA", (28, 28), (0, 0, 0, 0))
        f = canvas(28, 28)
        d = ImageDraw.Draw(f)
        round_rect(d, (0, 0, 28, 28), 4, fill=rgba(FIELD), outline=rgba(edge, edge_alpha), width=1)
        if glow:
            round_rect(d, (1, 1, 27, 27), 3, outline=rgba(edge, 70), width=1)
        t.alpha_composite(shrink(f))
        return t
    return strip([field((255, 255, 255), 40), field((255, 255, 255), 90), field(ACCENT, 255, glow=True)])


def error_edit():
    f = canvas(10, 10)
    d = ImageDraw.Draw(f)
    round_rect(d, (0, 0, 10, 10), 4, fill=rgba((0x24, 0x12, 0x16)), outline=rgba(DANGER), width=1)
    return shrink(f)


def checkbox():
    def box(checked, hot):
        f = canvas(16, 16)
        d = ImageDraw.Draw(f)
        if checked:
            round_rect(d, (0, 0, 16, 16), 4, fill=rgba(ACCENT_HOT if hot else ACCENT))
            d.line([(4 * SS, 8.2 * SS), (6.9 * SS, 11 * SS), (12 * SS, 5.2 * SS)], fill=(255, 255, 255, 255),
                   width=int(1.9 * SS), joint="curve")
        else:
            round_rect(d, (0, 0, 16, 16), 4, fill=rgba((0x14, 0x18, 0x20)),
                       outline=rgba(ACCENT, 255) if hot else (255, 255, 255, 110), width=1.25)
        return shrink(f)
    return strip([box(False, False), box(False, True), box(True, False), box(True, True)])


def warn_icon():
    f = canvas(16, 16)
    d = ImageDraw.Draw(f)
    d.ellipse([0, 0, 16 * SS - 1, 16 * SS - 1], fill=rgba(DANGER))
    d.rounded_rectangle([7.1 * SS, 3.4 * SS, 8.9 * SS, 9.6 * SS], radius=0.9 * SS, fill=(255, 255, 255, 255))
    d.ellipse([7 * SS, 10.9 * SS, 9 * SS, 12.9 * SS], fill=(255, 255, 255, 255))
    return shrink(f)


def title_states(glyph, hot_bg, pushed_bg, alphas=(235, 235, 235)):
    """A 40 x 40 title-bar button in three states: a glyph over a hover or press fill."""
    def one(bg, alpha):
        img = Image.new("RGBA", (40, 40), bg or (0, 0, 0, 0))
        f = canvas(40, 40)
        glyph(ImageDraw.Draw(f), (255, 255, 255, alpha))
        img.alpha_composite(shrink(f))
        return img
    return strip([one(None, alphas[0]), one(hot_bg, alphas[1]), one(pushed_bg, alphas[2])])


def minimise_glyph(d, color):
    d.rectangle([15 * SS, 20 * SS, 25 * SS - 1, 21 * SS - 1], fill=color)


def close_glyph(d, color):
    w = int(1.3 * SS)
    d.line([(15 * SS, 15 * SS), (25 * SS, 25 * SS)], fill=color, width=w)
    d.line([(25 * SS, 15 * SS), (15 * SS, 25 * SS)], fill=color, width=w)


def community_glyph(d, color):
    """A speech bubble for the community link."""
    d.rounded_rectangle([12 * SS, 13 * SS, 28 * SS, 24 * SS], radius=3 * SS, outline=color, width=int(1.3 * SS))
    d.polygon([(15 * SS, 23.5 * SS), (15 * SS, 28 * SS), (19.5 * SS, 23.5 * SS)], fill=color)
    for x in (16.5, 20, 23.5):
        d.ellipse([(x - 1) * SS, 17.5 * SS, (x + 1) * SS, 19.5 * SS], fill=color)


def progress(fore):
    w, h = 16, 8
    f = canvas(w, h)
    d = ImageDraw.Draw(f)
    if fore:
        body = hgradient(w, h, rgba(ACCENT), rgba(ACCENT_HOT))
        m = shape_mask(w, h, lambda md: md.rounded_rectangle([0, 0, w * SS - 1, h * SS - 1], radius=4 * SS, fill=255))
        f = masked(body, m)
        d = ImageDraw.Draw(f)
        d.rounded_rectangle([SS, 0, w * SS - 1 - SS, 2 * SS], radius=SS, fill=(255, 255, 255, 50))
    else:
        round_rect(d, (0, 0, w, h), 4, fill=(255, 255, 255, 22))
    return shrink(f)


def box_buttons(kind):
    w, h = 100, 32
    if kind == "hot":  # the button that keeps the installation going: the accent
        states = [pill(w, h, 6, ACCENT_HOT, ACCENT, inner_light=90),
                  pill(w, h, 6, (0x5A, 0xB6, 0xF2), ACCENT_HOT, inner_light=130),
                  pill(w, h, 6, ACCENT_PUSHED, ACCENT_DEEP)]
    else:
        states = secondary_tile(w, h, 6)[:3]
    return strip(states)


def msg_buttons(primary):
    """Message-box buttons, 20 x 28 per state, stretched with 6 px corners. Their text is dark."""
    w, h = 20, 28
    if primary:
        states = [pill(w, h, 5, ACCENT_HOT, ACCENT, inner_light=90),
                  pill(w, h, 5, (0x64, 0xBB, 0xF3), (0x46, 0xA8, 0xEC), inner_light=130),
                  pill(w, h, 5, ACCENT, ACCENT_PUSHED)]
    else:
        states = [pill(w, h, 5, (0xE8, 0xEC, 0xF1), (0xD7, 0xDC, 0xE3)),
                  pill(w, h, 5, (0xF7, 0xF9, 0xFB), (0xE6, 0xEA, 0xEF), edge=rgba(ACCENT, 255)),
                  pill(w, h, 5, (0xC4, 0xCA, 0xD3), (0xCF, 0xD4, 0xDB))]
    return strip(states)


def box_close():
    def one(bg, fg):
        f = canvas(34, 34)
        d = ImageDraw.Draw(f)
        if bg:
            round_rect(d, (5, 5, 29, 29), 6, fill=bg)
        w = int(1.3 * SS)
        d.line([(13 * SS, 13 * SS), (21 * SS, 21 * SS)], fill=fg, width=w)
        d.line([(21 * SS, 13 * SS), (13 * SS, 21 * SS)], fill=fg, width=w)
        return shrink(f)
    return strip([one(None, rgba(TEXT_DIM)), one((255, 255, 255, 24), rgba(TEXT)),
                  one((255, 255, 255, 12), rgba(TEXT_DIM))])


def notice_icon():
    f = canvas(48, 48)
    d = ImageDraw.Draw(f)
    s = SS
    d.ellipse([2 * s, 2 * s, 46 * s - 1, 46 * s - 1], fill=rgba(ACCENT, 60))
    d.ellipse([6 * s, 6 * s, 42 * s - 1, 42 * s - 1], fill=rgba(ACCENT))
    d.rounded_rectangle([22 * s, 13 * s, 26 * s, 28 * s], radius=2 * s, fill=(255, 255, 255, 255))
    d.ellipse([21.6 * s, 31 * s, 26.4 * s, 35.8 * s], fill=(255, 255, 255, 255))
    return shrink(f)


def dialog_shadow():
    """The layered window behind a dialog: 24 px of soft shadow around the panel, stretched in nine parts."""
    size, margin = 64, 18
    img = soft_shadow(size, size, (margin, margin, size - margin, size - margin), 10, 7, 150, offset=(0, 3))
    # Under the panel the window is opaque, so the panel's own anti-aliased corners blend on dark.
    core = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    ImageDraw.Draw(core).rectangle([margin + 8, margin + 8, size - margin - 9, size - margin - 9], fill=rgba(PANEL))
    return Image.alpha_composite(img, core)


def dialog_panel(size=40, radius=10):
    f = canvas(size, size)
    d = ImageDraw.Draw(f)
    round_rect(d, (0, 0, size, size), radius, fill=rgba(PANEL), outline=rgba(PANEL_EDGE), width=1)
    img = shrink(f)
    # a thin accent line along the top edge
    top = canvas(size, size)
    m = shape_mask(size, size, lambda md: md.rounded_rectangle([0, 0, size * SS - 1, size * SS - 1],
                                                               radius=radius * SS, fill=255))
    cut = Image.new("L", m.size, 0)
    ImageDraw.Draw(cut).rectangle([0, 0, size * SS, 2 * SS - 1], fill=255)
    top.paste(Image.new("RGBA", top.size, rgba(ACCENT)), (0, 0), ImageChops.multiply(m, cut))
    return Image.alpha_composite(img, shrink(top))


def scroll_thumbs():
    def thumb(alpha):
        f = canvas(8, 24)
        round_rect(ImageDraw.Draw(f), (1, 0, 7, 24), 3, fill=(255, 255, 255, alpha))
        return shrink(f)
    v = strip([thumb(60), thumb(110), thumb(150)])
    h = strip([thumb(a).transpose(Image.ROTATE_90) for a in (60, 110, 150)])
    return v, h


def combo_states():
    w, h = 24, 28
    tiles = secondary_tile(w, h, 5)[:3]
    out = []
    for t in tiles:
        f = canvas(w, h)
        d = ImageDraw.Draw(f)
        d.line([(8 * SS, 12 * SS), (12 * SS, 16 * SS), (16 * SS, 12 * SS)], fill=(255, 255, 255, 200),
               width=int(1.4 * SS), joint="curve")
        t = t.copy()
        t.alpha_composite(shrink(f))
        out.append(t)
    return strip(out)


def build(root):
    save(main_background(), root, "bg.png", colors=256)
    save(Image.new("RGB", (8, 8), INK), root, "root_back.png")
    save(logo(300, False), root, "bg_logo.png")
    save(logo(340, True), root, "bg_logo9.png")
    save(title_states(minimise_glyph, (255, 255, 255, 26), (255, 255, 255, 14)), root, "btn_min.png")
    save(title_states(close_glyph, rgba(DANGER), rgba((0xC2, 0x36, 0x3B))), root, "btn_close.png")
    save(title_states(community_glyph, (255, 255, 255, 26), (255, 255, 255, 14), (215, 255, 235)), root,
         "btn_community.png")
    save(install_button(), root, "btn_install.png")
    save(strip(secondary_tile(24, 30, 6)), root, "btn_secondary.png")
    save(edit_states(), root, "browse_button.png")
    save(error_edit(), root, "error_edit_bg.png")
    save(checkbox(), root, "checkbox.png")
    save(warn_icon(), root, "icon_error.png")
    save(progress(False), root, "progressbar_bg.png")
    save(progress(True), root, "progressbar_fore.png")
    save(box_buttons("cancel"), root, "button_box_cancel.png")
    save(box_buttons("hot"), root, "button_box_hot.png")
    save(dialog_shadow(), root, "shadow.png")
    save(combo_states(), root, "combo.png")
    save(dialog_shadow(), root, "common/shadow_bottom.png")
    save(dialog_panel(), root, "common/shadow_top.png")
    save(box_close(), root, "common/close.png")
    save(notice_icon(), root, "common/msg_noice48.png")
    save(msg_buttons(False), root, "common/btn_bg.png")
    save(msg_buttons(True), root, "common/btn_bg_default.png")
    v, h = scroll_thumbs()
    save(v, root, "common/scroll_thumb_v.png")
    save(h, root, "common/scroll_thumb_h.png")


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else "skin")
