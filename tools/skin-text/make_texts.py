#!/usr/bin/python3
"""Writes the language table and the per-region string bundles of the skin.

Usage: make_texts.py SKIN_DIR

The texts live in texts_*.py (one line per key, in key order); both outputs are committed."""
import os
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import texts_a  # noqa: E402
import texts_b  # noqa: E402
import texts_c  # noqa: E402

KEYS = [
    "Title_wndTitle", "Label_installing_waiting", "Label_getversion_info", "Label_downloading",
    "Button_install_now", "Button_install_fast", "Button_start_player", "MsgBox_error", "MsgBox_xp",
    "MsgBox_32", "jump_download", "do_exit", "change_path_tip", "path_noice", "path_more", "path_ssd",
    "path_ok", "path_not", "MsgBox_accept_protocol", "MsgBox_error_path", "MsgBox_disk_notEnough",
    "Label_choice_path", "MSGBox_noice", "MsgBox_exit", "sure", "cancel", "browser", "Label_path_error",
    "Button_install_define", "Button_install_back", "protocol_accept", "protocol_accept_btn",
    "progress_downloading_label", "progress_downloading_label2", "progress_download_label",
    "progress_install_label", "progress_finish_label", "Label_installingapp_waiting", "homepage", "error",
    "download_error_content", "go_homePage", "installing_exit_tip", "Reject", "Accept", "Yes", "No",
    "accept_protocol", "titlename", "installSucess", "googleDriver_downloadingPage",
    "googleDriver_downloadLow", "googleDriver_downloadError", "install_error_tip", "download_error_tip",
    "reDownload", "download_error_tip2", "downloadBybrowser", "download_slowtip", "download_close",
    "facebook_tip", "minimize_tip",
]

LANGUAGES = [
    ("zh_CN", "简体中文"), ("zh_TW", "繁體中文"), ("en_US", "English"), ("ko_KR", "한국어"),
    ("vi_VN", "Tiếng Việt"), ("th_TH", "ไทย"), ("in_ID", "Indonesia"), ("ja_JP", "日本語"),
    ("ru_RU", "Русский"), ("pt_PT", "Português"), ("es_ES", "Español"), ("ar_IL", "العربية"),
    ("tr_TR", "Türkçe"), ("fr_FR", "Français"), ("de_DE", "Deutsch"), ("it_IT", "Italiano"),
    ("fa_IR", "فارسی"), ("ms_MY", "Malaysia"), ("uk_UA", "Українська"),
]

# Region code of each string bundle and the table column it takes its texts from.
BUNDLES = {
    "ar": "ar_IL", "cn": "zh_CN", "de": "de_DE", "en": "en_US", "es": "es_ES", "fa": "fa_IR",
    "fr": "fr_FR", "id": "in_ID", "jp": "ja_JP", "kr": "ko_KR", "pt": "pt_PT", "ru": "ru_RU",
    "th": "th_TH", "tr": "tr_TR", "tw": "zh_TW", "vn": "vi_VN",
}

# The bundles predate the download-page keys: they carry the table's keys without these.
NOT_IN_BUNDLES = {
    "googleDriver_downloadingPage", "googleDriver_downloadLow", "googleDriver_downloadError",
    "install_error_tip", "download_error_tip", "reDownload", "download_error_tip2", "downloadBybrowser",
    "download_slowtip", "download_close", "facebook_tip", "minimize_tip",
}


def load_texts():
    texts = {}
    for module in (texts_a, texts_b, texts_c):
        texts.update(module.TEXTS)
    table = {}
    for code, _ in LANGUAGES:
        lines = texts[code].split("\n")
        if len(lines) != len(KEYS):
            raise SystemExit("%s has %d texts, expected %d" % (code, len(lines), len(KEYS)))
        if code == "fr_FR":
            # French puts a no-break space before ? and : so they never wrap onto a line alone.
            lines = [line.replace(" ?", "\u00a0?").replace(" :", "\u00a0:") for line in lines]
        for key, line in zip(KEYS, lines):
            if not line.strip() or "\t" in line:
                raise SystemExit("%s/%s: empty text or TAB" % (code, key))
        table[code] = dict(zip(KEYS, lines))
    return table


def write_table(table, path):
    rows = [["Code", "language_code"] + [code for code, _ in LANGUAGES],
            ["Language", "language_name"] + [name for _, name in LANGUAGES]]
    for key in KEYS:
        rows.append(["Label", key] + [table[code][key] for code, _ in LANGUAGES])
    with open(path, "wb") as f:
        f.write("\r\n".join("\t".join(row) for row in rows).encode("utf-8") + b"\r\n")


def write_bundle(texts, path):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<StringBundle ver="100">',
             '    <String id="facebook">%s</String>' % escape(texts["facebook_tip"])]
    for key in KEYS:
        if key in NOT_IN_BUNDLES:
            continue
        text = texts[key]
        if key == "protocol_accept_btn":
            text = "<u>%s</u>" % text  # the link keeps its own underline in the bundles
        lines.append('    <String id="%s">%s</String>' % (key, escape(text)))
    lines.append("</StringBundle>")
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("utf-8"))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "skin"
    table = load_texts()
    write_table(table, os.path.join(root, "multi_language.tsv"))
    os.makedirs(os.path.join(root, "language"), exist_ok=True)
    for region, code in BUNDLES.items():
        write_bundle(table[code], os.path.join(root, "language", "downloader_%s.xml" % region))


if __name__ == "__main__":
    main()
