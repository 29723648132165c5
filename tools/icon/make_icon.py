#!/usr/bin/python3
"""Draws the program icon (16, 32, 48 and 256 pixels) into an .ico file.

Usage: make_icon.py OUT.ico"""
import sys

from PIL import Image, ImageDraw

ACCENT = (0x26, 0x8F, 0xD6, 255)
DARK = (0x14, 0x1A, 0x22, 255)


def draw(size):
    scale = 4  # draw large, then shrink, for smooth edges
    s = size * scale
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, s - 1, s - 1], radius=s // 5, fill=DARK)
    m = s // 6
    d.rounded_rectangle([m, m, s - 1 - m, s - 1 - m], radius=s // 8, fill=ACCENT)
    # A stylised "K": a bar and two strokes.
    w = max(scale, s // 9)
    x0, y0, y1 = s * 0.36, s * 0.30, s * 0.70
    d.rectangle([x0, y0, x0 + w, y1], fill=(255, 255, 255, 255))
    mid = (y0 + y1) / 2
    d.line([(x0 + w, mid), (s * 0.66, y0)], fill=(255, 255, 255, 255), width=w)
    d.line([(x0 + w, mid), (s * 0.66, y1)], fill=(255, 255, 255, 255), width=w)
    return img.resize((size, size), Image.LANCZOS)


def main():
    sizes = [16, 32, 48, 256]
    images = [draw(n) for n in sizes]
    images[-1].save(sys.argv[1], format="ICO", sizes=[(n, n) for n in sizes],
                    append_images=images[:-1])


if __name__ == "__main__":
    main()
