#!/usr/bin/python3
"""Draws the program icon (16, 32, 48 and 256 pixels) into an .ico file: the skin's mark.

Usage: make_icon.py OUT.ico"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "skin-art"))
from korvel_art import mark  # noqa: E402


def main():
    sizes = [16, 32, 48, 256]
    images = [mark(n) for n in sizes]
    images[-1].save(sys.argv[1], format="ICO", sizes=[(n, n) for n in sizes],
                    append_images=images[:-1])


if __name__ == "__main__":
    main()
