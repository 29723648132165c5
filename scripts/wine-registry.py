#!/usr/bin/python3
"""Prints the registry settings of the test prefix as a UTF-16LE .reg file on stdout.

regedit takes UTF-16 .reg files in any locale (reg add needs a UTF-8 one)."""
import sys

CJK = "WenQuanYi Micro Hei"
SUBSTITUTES = ["微软雅黑", "Microsoft YaHei", "Microsoft YaHei UI", "SimSun", "宋体",
               "NSimSun", "SimHei", "黑体"]
# Scripts the default UI fonts lack: CJK, Thai and Devanagari. DejaVu covers Latin,
# Cyrillic, Arabic and Persian.
LINKS = ["wqy-microhei.ttc,WenQuanYi Micro Hei", "NotoSansThai-Regular.ttf,Noto Sans Thai", "Loma.ttf,Loma",
         "NotoSansDevanagari-Regular.ttf,Noto Sans Devanagari", "DejaVuSans.ttf,DejaVu Sans"]
LINKED_FACES = ["DejaVu Sans", "Tahoma", "Microsoft Sans Serif", "MS Shell Dlg",
                "MS Shell Dlg 2", "Segoe UI", "Arial", CJK] + SUBSTITUTES


def multi_sz(values):
    data = ("\0".join(values) + "\0\0").encode("utf-16-le")
    return "hex(7):" + ",".join(f"{b:02x}" for b in data)


def main():
    lines = ["Windows Registry Editor Version 5.00", ""]
    lines += [r"[HKEY_CURRENT_USER\Software\Wine\X11 Driver]", '"Managed"="N"', '"Decorated"="N"', ""]
    lines += [r"[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]"]
    lines += [f'"{name}"="{CJK}"' for name in SUBSTITUTES] + [""]
    lines += [r"[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]"]
    lines += [f'"{face}"={multi_sz([l for l in LINKS if not l.endswith("," + face)])}' for face in LINKED_FACES]
    lines += [""]
    text = "\r\n".join(lines) + "\r\n"
    sys.stdout.buffer.write(b"\xff\xfe" + text.encode("utf-16-le"))


if __name__ == "__main__":
    main()
