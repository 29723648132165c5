"""Fails the build when a delay-loaded function would jump to address 0.

ld keeps a delay thunk only when the function's own symbol is referenced; a call through the
__imp_ pointer of a dllimport declaration alone leaves the pointer 0 (see DelayLoad.cmake).
Reads the linker's map for the pointers that came from a *_delayed.a library and checks their
initial values in the linked executable.

Usage: check_delay_imports.py LINK.map PROGRAM.exe
"""
import re
import struct
import sys


def delayed_pointers(map_path):
    pointers, section = [], None
    for line in open(map_path, encoding="utf-8", errors="replace"):
        placed = re.match(r"\s*\.idata\$5\s+0x([0-9a-f]+)\s+0x4\s+(\S+)", line)
        if placed:
            section = (int(placed.group(1), 16), placed.group(2))
            continue
        symbol = re.match(r"\s+0x([0-9a-f]+)\s+(_imp__\S+)", line)
        if symbol and section and "_delayed.a" in section[1] and int(symbol.group(1), 16) == section[0]:
            pointers.append((section[0], symbol.group(2)[len("_imp__"):]))
    return pointers


def read_word(image, address):
    """The 32-bit word at a virtual address of a PE32 file, or None outside its sections."""
    header = struct.unpack_from("<I", image, 0x3C)[0]
    sections = struct.unpack_from("<H", image, header + 6)[0]
    optional_size = struct.unpack_from("<H", image, header + 20)[0]
    image_base = struct.unpack_from("<I", image, header + 24 + 28)[0]
    table = header + 24 + optional_size
    rva = address - image_base
    for i in range(sections):
        virtual_size, virtual_address, raw_size, raw_offset = struct.unpack_from("<IIII", image, table + 40 * i + 8)
        if virtual_address <= rva < virtual_address + max(virtual_size, raw_size):
            return struct.unpack_from("<I", image, raw_offset + rva - virtual_address)[0]
    return None


def main():
    map_path, program = sys.argv[1], sys.argv[2]
    image = open(program, "rb").read()
    broken = [name for address, name in delayed_pointers(map_path) if not read_word(image, address)]
    for name in broken:
        print(f"{program}: the delay-loaded {name} is called only through a dllimport declaration, so "
              f"ld left its pointer 0; declare it without dllimport (cmake/DelayLoad.cmake)", file=sys.stderr)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
