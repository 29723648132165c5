"""Drawing primitives and the Korvel mark, shared by the skin images and the program icon.

Shapes are drawn at SS times the target size and box-filtered down, so edges that sit on
whole pixels stay crisp and curves get smooth anti-aliasing."""
from PIL import Image, ImageChops, ImageDraw, ImageFilter

SS = 4

ACCENT = (0x26, 0x8F, 0xD6)
ACCENT_HOT = (0x3F, 0xA4, 0xEA)
ACCENT_PUSHED = (0x1B, 0x72, 0xB0)
ACCENT_DEEP = (0x15, 0x5E, 0x9A)
INK = (0x0D, 0x10, 0x16)          # deepest background
PANEL = (0x1B, 0x20, 0x2A)        # dialogs and fields
PANEL_EDGE = (0x2E, 0x36, 0x44)
FIELD = (0x12, 0x16, 0x1E)
TEXT = (0xF2, 0xF5, 0xF8)
TEXT_DIM = (0x9A, 0xA5, 0xB4)
DANGER = (0xE5, 0x48, 0x4D)
WHITE = (255, 255, 255)


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


def canvas(w, h, fill=(0, 0, 0, 0)):
    return Image.new("RGBA", (w * SS, h * SS), fill)


def shrink(img):
    w, h = img.size
    return img.resize((w // SS, h // SS), Image.BOX)


def round_rect(d, box, radius, fill=None, outline=None, width=1):
    """box and radius in target pixels; width in target pixels."""
    x0, y0, x1, y1 = box
    d.rounded_rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], radius=radius * SS,
                        fill=fill, outline=outline, width=int(width * SS))


def vgradient(w, h, top, bottom):
    """An RGBA image w x h (target pixels, supersampled) fading from top to bottom."""
    col = Image.new("RGBA", (1, 256))
    for y in range(256):
        t = y / 255.0
        col.putpixel((0, y), tuple(int(round(top[i] + (bottom[i] - top[i]) * t)) for i in range(4)))
    return col.resize((w * SS, h * SS), Image.BILINEAR)


def hgradient(w, h, left, right):
    return vgradient(h, w, left, right).transpose(Image.ROTATE_90).transpose(Image.FLIP_TOP_BOTTOM)


def masked(fill_img, mask):
    out = Image.new("RGBA", fill_img.size, (0, 0, 0, 0))
    out.paste(fill_img, (0, 0), mask)
    # keep the fill's own alpha where the mask is partial
    a = ImageChops.multiply(fill_img.getchannel("A"), mask)
    out.putalpha(a)
    return out


def shape_mask(w, h, draw_fn):
    m = Image.new("L", (w * SS, h * SS), 0)
    draw_fn(ImageDraw.Draw(m))
    return m


def soft_shadow(w, h, box, radius, blur, alpha, offset=(0, 0), color=(0, 0, 0)):
    """A blurred rounded-rectangle shadow, returned at target size."""
    m = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(m)
    x0, y0, x1, y1 = box
    d.rounded_rectangle([x0 + offset[0], y0 + offset[1], x1 + offset[0] - 1, y1 + offset[1] - 1],
                        radius=radius, fill=alpha)
    m = m.filter(ImageFilter.GaussianBlur(blur))
    out = Image.new("RGBA", (w, h), rgba(color, 0))
    out.putalpha(m)
    return out


def strip(states):
    """Lays equally sized state images side by side (normal, hot, pushed, ...)."""
    w, h = states[0].size
    out = Image.new("RGBA", (w * len(states), h), (0, 0, 0, 0))
    for i, s in enumerate(states):
        out.paste(s, (i * w, 0))
    return out


# --- the K mark -----------------------------------------------------------------------------

def _k_glyph(d, x, y, size, fill):
    """A geometric K in a size x size box at (x, y), in supersampled pixels."""
    s = size
    stem = s * 0.19
    d.rectangle([x, y, x + stem, y + s], fill=fill)
    mid = y + s * 0.56
    # upper arm: a slanted band from the stem's middle to the top right
    d.polygon([(x + stem * 0.6, mid), (x + s * 0.64, y), (x + s * 0.64 + stem * 1.25, y),
               (x + stem * 0.6 + stem * 1.25, mid)], fill=fill)
    # lower leg: from a bit above the middle to the bottom right
    d.polygon([(x + s * 0.30, y + s * 0.44), (x + s * 0.30 + stem * 1.2, y + s * 0.44 - stem * 0.55),
               (x + s * 0.80, y + s), (x + s * 0.80 - stem * 1.3, y + s)], fill=fill)


def mark(size, plate=True):
    """The Korvel mark: a rounded accent plate with a white K, size x size, RGBA."""
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    s = size * SS
    if plate:
        r = size * 0.24
        body = vgradient(size, size, rgba(ACCENT_HOT), rgba(ACCENT_DEEP))
        m = shape_mask(size, size, lambda md: md.rounded_rectangle([0, 0, s - 1, s - 1], radius=r * SS, fill=255))
        img = masked(body, m)
        d = ImageDraw.Draw(img)
        # a faint lighter top edge gives the plate some depth
        hl = shape_mask(size, size, lambda md: md.rounded_rectangle([0, 0, s - 1, s - 1], radius=r * SS, outline=255,
                                                                       width=max(SS, int(s * 0.02))))
        # the light fades out down the sides instead of stopping at a line
        top = Image.linear_gradient("L").transpose(Image.FLIP_TOP_BOTTOM).resize(hl.size)
        top = top.point(lambda v: max(0, int((v - 110) * 0.75)))
        hl = ImageChops.multiply(hl, top)
        img.paste(Image.new("RGBA", img.size, (255, 255, 255, 255)), (0, 0), hl)
    g = s * 0.52
    _k_glyph(d, (s - g) * 0.54, (s - g) / 2, g, (255, 255, 255, 255))
    return shrink(img)


# --- the word mark --------------------------------------------------------------------------

def _letters(d, x, y, h, fill, text):
    """Draws a geometric sans word (letters of KORVEL and the digit 9); returns the width used."""
    st = h * 0.17
    gap = h * 0.16
    cx = x
    for ch in text:
        if ch == "K":
            w = h * 0.70
            d.rectangle([cx, y, cx + st, y + h], fill=fill)
            mid = y + h * 0.56
            d.polygon([(cx + st * 0.6, mid), (cx + w - st * 1.2, y), (cx + w, y), (cx + st * 0.6 + st * 1.25, mid)],
                      fill=fill)
            d.polygon([(cx + w * 0.36, y + h * 0.44), (cx + w * 0.36 + st * 1.1, y + h * 0.44 - st * 0.6),
                       (cx + w, y + h), (cx + w - st * 1.3, y + h)], fill=fill)
        elif ch == "O":
            w = h * 0.88
            d.rounded_rectangle([cx, y, cx + w, y + h], radius=h * 0.34, fill=fill)
            d.rounded_rectangle([cx + st, y + st, cx + w - st, y + h - st], radius=h * 0.34 - st, fill=(0, 0, 0, 0))
        elif ch == "R":
            w = h * 0.70
            bowl = h * 0.58
            d.rectangle([cx, y, cx + st, y + h], fill=fill)
            d.rounded_rectangle([cx, y, cx + w, y + bowl], radius=bowl * 0.42, fill=fill)
            d.rounded_rectangle([cx + st, y + st, cx + w - st, y + bowl - st], radius=bowl * 0.42 - st,
                                fill=(0, 0, 0, 0))
            d.rectangle([cx, y, cx + st * 1.4, y + h], fill=fill)
            d.polygon([(cx + w * 0.40, y + bowl - st), (cx + w * 0.40 + st * 1.3, y + bowl - st),
                       (cx + w, y + h), (cx + w - st * 1.35, y + h)], fill=fill)
        elif ch == "V":
            w = h * 0.80
            d.polygon([(cx, y), (cx + st * 1.25, y), (cx + w / 2, y + h - st * 1.7), (cx + w - st * 1.25, y),
                       (cx + w, y), (cx + w / 2 + st * 0.7, y + h), (cx + w / 2 - st * 0.7, y + h)], fill=fill)
        elif ch == "E":
            w = h * 0.60
            d.rectangle([cx, y, cx + st, y + h], fill=fill)
            d.rectangle([cx, y, cx + w, y + st], fill=fill)
            d.rectangle([cx, y + h / 2 - st / 2, cx + w * 0.86, y + h / 2 + st / 2], fill=fill)
            d.rectangle([cx, y + h - st, cx + w, y + h], fill=fill)
        elif ch == "L":
            w = h * 0.56
            d.rectangle([cx, y, cx + st, y + h], fill=fill)
            d.rectangle([cx, y + h - st, cx + w, y + h], fill=fill)
        elif ch == "9":
            w = h * 0.66
            bowl = h * 0.60
            d.rounded_rectangle([cx, y, cx + w, y + bowl], radius=bowl * 0.46, fill=fill)
            d.rounded_rectangle([cx + st, y + st, cx + w - st, y + bowl - st], radius=bowl * 0.46 - st,
                                fill=(0, 0, 0, 0))
            d.polygon([(cx + w - st, y + bowl * 0.5), (cx + w, y + bowl * 0.5), (cx + w * 0.42, y + h),
                       (cx + w * 0.42 - st * 1.35, y + h)], fill=fill)
        elif ch == " ":
            w = h * 0.2
        else:
            raise ValueError(ch)
        cx += w + gap
    return cx - gap - x


def word_width(h, text):
    probe = Image.new("RGBA", (1, 1))
    return _letters(ImageDraw.Draw(probe), 0, 0, h, (0, 0, 0, 0), text)


def word(text, h, fill):
    """The word at cap height h (target pixels), as a tight RGBA image."""
    w = int(word_width(h * SS, text) / SS) + 2
    img = Image.new("RGBA", (w * SS, (h + 2) * SS), (0, 0, 0, 0))
    layer = Image.new("L", img.size, 0)
    _letters_mask(layer, text, h)
    img.paste(Image.new("RGBA", img.size, fill), (0, 0), layer)
    return shrink(img)


def _letters_mask(layer, text, h):
    # letters are drawn white on a mask; the cut-outs of O, R and 9 must punch holes, so each
    # glyph is drawn on its own RGBA layer and merged by alpha.
    tmp = Image.new("RGBA", layer.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(tmp)
    x = SS
    for ch in text:
        g = Image.new("RGBA", layer.size, (0, 0, 0, 0))
        gd = ImageDraw.Draw(g)
        w = _letters(gd, x, SS, h * SS, (255, 255, 255, 255), ch)
        tmp = Image.alpha_composite(tmp, g)
        x += w + h * SS * 0.16 if ch != " " else h * SS * 0.2 + h * SS * 0.16
    del d
    layer.paste(tmp.getchannel("A"))
