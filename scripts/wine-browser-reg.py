#!/usr/bin/python3
"""Prints, as a UTF-16LE .reg file, the registration of a browser stand-in as the program that
opens http and https addresses: wine-browser-reg.py 'C:\\path\\browser.exe'.
"""
import sys

program = sys.argv[1].replace("\\", "\\\\")
command = f'"\\"{program}\\" \\"%1\\""'
lines = ["Windows Registry Editor Version 5.00", ""]
for root in (r"HKEY_LOCAL_MACHINE\Software\Classes",):
    for scheme in ("http", "https"):
        lines += [f"[-{root}\\{scheme}\\shell\\open\\ddeexec]"]
        lines += [f"[{root}\\{scheme}]", '"URL Protocol"=""']
        lines += [f"[{root}\\{scheme}\\shell\\open\\command]", f"@={command}", ""]
text = "\r\n".join(lines) + "\r\n"
sys.stdout.buffer.write(b"\xff\xfe" + text.encode("utf-16-le"))
