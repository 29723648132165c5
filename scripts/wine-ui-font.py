#!/usr/bin/python3
"""Gives a test prefix a UI font that shows Thai: the CJK face the skin's font stands in for,
with a Thai face merged in, under a name of its own that the UI's faces are substituted by.

Under Wine 8 a face that exists never borrows glyphs through font links, so without this Thai
texts are drawn, and measured by the text-fit tests, as boxes; Windows itself falls back.
The font is made here, once per prefix, and never leaves it.
Usage: wine-ui-font.py PREFIX      (WINEPREFIX and the other Wine settings come from the caller)
"""
import importlib.util
import logging
import os
import subprocess
import sys
import tempfile

from fontTools import merge
from fontTools.ttLib import TTCollection, TTFont
from fontTools.ttLib.scaleUpem import scale_upem

FACE = "Korvel Test UI"
FILE = "korvel-test-ui.ttf"
CJK = ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0)
THAI = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf"
# The faces the skin and the fit tests ask for.
UI_FACES = ["微软雅黑", "Microsoft YaHei", "Microsoft YaHei UI"]
# Vertical metrics: the CJK face's, so every other script keeps its line height and its
# measured size (the Thai face's taller marks would otherwise grow every line).
METRICS = {"hhea": ("ascent", "descent", "lineGap"),
           "OS/2": ("usWinAscent", "usWinDescent", "sTypoAscender", "sTypoDescender", "sTypoLineGap")}
# Tables only one of the two faces has, which the merger cannot combine; none is needed for
# horizontal text.
DROPPED = ("vhea", "vmtx", "FFTM", "DSIG")
# Family, subfamily-unique, full, PostScript and typographic names: all replaced, localized
# ones included, so the merged face cannot be mistaken for the CJK face it comes from.
NAME_IDS = (1, 3, 4, 6, 16, 17, 18, 21, 22)


def strip(font):
    for tag in DROPPED:
        if tag in font:
            del font[tag]
    return font


def rename(font):
    names = font["name"]
    names.names = [n for n in names.names if n.nameID not in NAME_IDS]
    for name_id, text in ((1, FACE), (2, "Regular"), (3, FACE), (4, FACE), (6, FACE.replace(" ", "-"))):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)


def merged_font(work):
    cjk = strip(TTCollection(CJK[0]).fonts[CJK[1]])
    thai = strip(TTFont(THAI))
    # The merger needs one em size; the CJK face's is kept.
    scale_upem(thai, cjk["head"].unitsPerEm)
    parts = []
    for name, font in (("cjk.ttf", cjk), ("thai.ttf", thai)):
        parts.append(os.path.join(work, name))
        font.save(parts[-1])
    font = merge.Merger().merge(parts)
    for tag, fields in METRICS.items():
        for field in fields:
            setattr(font[tag], field, getattr(cjk[tag], field))
    rename(font)
    # Saving 50000 glyphs is slow in the library's defaults: a linear search per component
    # and bounds recalculated that the source glyphs already carry.
    ids = {name: i for i, name in enumerate(font.getGlyphOrder())}
    font["glyf"].getGlyphID = ids.__getitem__
    font.recalcBBoxes = False
    return font


def prefix_registry():
    """The prefix's own settings (wine-registry.py): the font links the other faces have."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine-registry.py")
    spec = importlib.util.spec_from_file_location("wine_registry", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def registry():
    settings = prefix_registry()
    lines = ["Windows Registry Editor Version 5.00", ""]
    lines += [r"[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]",
              f'"{FACE} (TrueType)"="{FILE}"', ""]
    lines += [r"[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]"]
    lines += [f'"{face}"="{FACE}"' for face in UI_FACES] + [""]
    # Scripts neither face has (Arabic, Persian, Devanagari) still come through the links, as
    # for the faces it stands in for.
    lines += [r"[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]",
              f'"{FACE}"={settings.multi_sz(settings.LINKS)}', ""]
    return b"\xff\xfe" + ("\r\n".join(lines) + "\r\n").encode("utf-16-le")


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    prefix = sys.argv[1]
    marker = os.path.join(prefix, ".korvel-ui-font")
    if os.path.exists(marker):
        return
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    os.makedirs(fonts, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        target = os.path.join(fonts, FILE)
        merged_font(work).save(target + ".part")
        os.replace(target + ".part", target)
        reg = os.path.join(work, "ui-font.reg")
        with open(reg, "wb") as f:
            f.write(registry())
        env = dict(os.environ, WINEPREFIX=prefix, DISPLAY="")
        subprocess.run(["wine", "regedit", "/S", reg], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    open(marker, "w").close()


if __name__ == "__main__":
    main()
